/*
 * Keeps the history and the word book in memory and turns them into tab-separated UTF-8 lines and
 * back. Serialize writes a head line, then one line per entry with its text passed through Field;
 * Parse checks the head with Body, splits each line and refuses the whole text at the first line
 * that does not fit. Load wraps Parse for both kinds of file and turns a refusal into a fresh
 * start with a message, while saving goes through WriteFileAtomic. FirstSense stands apart and
 * picks a short sense out of an explanation.
 */
#include "learn/Journal.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qj::learn {
namespace {

constexpr char kHistoryHead[] = "qingjian history 1";
constexpr char kWordBookHead[] = "qingjian word book 1";

char KindLetter(EntryKind k) { return k == EntryKind::Idiom ? 'i' : 'c'; }

// Keeps empty pieces, so n separators give n + 1 pieces and an empty text gives one empty piece.
// The field counts checked in Parse rest on this: an entry with no reading still has five fields.
std::vector<std::string> Split(std::string_view s, char by) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(by, from)) != std::string_view::npos; from = at + 1)
        out.emplace_back(s.substr(from, at - from));
    out.emplace_back(s.substr(from));
    return out;
}

// A field of a kept line: UTF-8 out, tabs and line ends as spaces.
std::string Field(const std::string& gbk) {
    std::string u = codec::GbkToUtf8(gbk);
    // A tab left in a sense would make a sixth field, and a line feed a second line; either way
    // Parse would refuse the whole file later.
    std::replace_if(
        u.begin(), u.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return u;
}

// A kept field back to GBK; nothing when it holds what GBK cannot.
std::optional<std::string> FromField(const std::string& utf8) {
    bool whole = true;
    std::string g = codec::Utf8ToGbk(utf8, &whole);
    if (!whole) return std::nullopt;
    return g;
}

std::optional<EntryKind> KindOf(const std::string& s) {
    if (s == "c") return EntryKind::Character;
    if (s == "i") return EntryKind::Idiom;
    return std::nullopt;
}

// The lines after the head line, or nothing when the head is not the one wanted.
std::optional<std::vector<std::string>> Body(std::string_view utf8, std::string_view head) {
    std::vector<std::string> lines = Split(utf8, '\n');
    // Serialize ends each line with a line feed, so the split leaves one empty piece at the end.
    // Only that one goes; an empty line anywhere else makes Parse fail.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || lines[0] != head) return std::nullopt;
    lines.erase(lines.begin());
    return lines;
}

// True for a line such as "zhong1 guo2": letters, digits, spaces, commas and apostrophes only,
// with at least one letter, so "12" alone is no reading. After a lead byte A8 the second byte is
// skipped unchecked. A full stop or bracket makes it false, which keeps numbered senses out.
bool IsPinyinLine(std::string_view gbk) {
    bool any = false;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (c == 0xA8 && i + 1 < gbk.size()) {  // ā á … ü in GBK
            ++i;
            any = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            any = true;
        } else if (!(c == ' ' || c == ',' || c == '\'' || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return any;
}

template <typename T>
Loaded<T> Load(const std::string& path, std::optional<T> (*parse)(std::string_view), const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // No file yet is no problem: an empty value goes back without a message and nothing is
        // renamed.
        if (errno == ENOENT) return {};
    } else {
        std::stringstream ss;
        ss << in.rdbuf();
        if (!in.bad())
            if (std::optional<T> v = parse(ss.str())) return {std::move(*v), {}};
    }
    // Kept aside, never overwritten: the reader may want it back.
    const std::string aside = path + ".damaged";
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    return {T{}, std::string(what) + " " + GbkPath(path) + " 无法读取" +
                     (moved ? "，已改名为 " + GbkPath(aside) + " 保存，现重新开始。" : "，现重新开始，不改写该文件。")};
}

}  // namespace

// Only a repeat of the newest entry is folded; an older one is added again. Entries ahead of the
// current place are kept, and the place moves to the end in either case. Past Max the oldest go,
// so the 501st entry pushes out the first.
void THistory::Add(const Seen& s) {
    if (s.word.empty()) return;
    if (!seen_.empty() && seen_.back() == s) {
        pos_ = seen_.size() - 1;
        return;
    }
    seen_.push_back(s);
    if (seen_.size() > Max) seen_.erase(seen_.begin(), seen_.begin() + static_cast<long>(seen_.size() - Max));
    pos_ = seen_.size() - 1;
}

const Seen* THistory::Back() {
    if (!CanGoBack()) return nullptr;
    // Points into seen_, so it holds only until the history next changes; copy the entry before
    // calling Add.
    return &seen_[--pos_];
}

const Seen* THistory::Forward() {
    if (!CanGoForward()) return nullptr;
    return &seen_[++pos_];
}

std::vector<Seen> THistory::Newest(std::size_t n) const {
    std::vector<Seen> out;
    for (auto it = seen_.rbegin(); it != seen_.rend() && out.size() < n; ++it) out.push_back(*it);
    return out;
}

std::string THistory::Serialize() const {
    std::string out = std::string(kHistoryHead) + "\n";
    for (const Seen& s : seen_) out += std::string(1, KindLetter(s.kind)) + "\t" + Field(s.word) + "\n";
    return out;
}

std::optional<THistory> THistory::Parse(std::string_view utf8) {
    const auto lines = Body(utf8, kHistoryHead);
    if (!lines) return std::nullopt;
    THistory h;
    for (const std::string& line : *lines) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 2) return std::nullopt;
        const auto kind = KindOf(f[0]);
        auto word = FromField(f[1]);
        if (!kind || !word || word->empty()) return std::nullopt;
        // Going through Add applies Max to the file as well and leaves the place at the newest
        // entry.
        h.Add({*kind, std::move(*word)});
    }
    return h;
}

bool TWordBook::Contains(EntryKind kind, const std::string& word) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const WordEntry& e) { return e.kind == kind && e.word == word; });
}

// Kind and word alone identify an entry, so one with another reading, sense or date still removes
// the stored one.
bool TWordBook::Toggle(const WordEntry& e) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const WordEntry& x) { return x.kind == e.kind && x.word == e.word; });
    if (it != entries_.end()) {
        entries_.erase(it);
        return false;
    }
    entries_.push_back(e);
    return true;
}

void TWordBook::Remove(std::size_t i) {
    // i counts as in Entries(), and each removal moves the later entries down by one; an index
    // past the end is ignored.
    if (i < entries_.size()) entries_.erase(entries_.begin() + static_cast<long>(i));
}

std::string TWordBook::Serialize() const {
    std::string out = std::string(kWordBookHead) + "\n";
    for (const WordEntry& e : entries_)
        out += std::string(1, KindLetter(e.kind)) + "\t" + Field(e.word) + "\t" + Field(e.reading) + "\t" +
               Field(e.sense) + "\t" + Field(e.added) + "\n";
    return out;
}

std::optional<TWordBook> TWordBook::Parse(std::string_view utf8) {
    const auto lines = Body(utf8, kWordBookHead);
    if (!lines) return std::nullopt;
    TWordBook b;
    for (const std::string& line : *lines) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 5) return std::nullopt;
        const auto kind = KindOf(f[0]);
        auto word = FromField(f[1]), reading = FromField(f[2]), sense = FromField(f[3]);
        if (!kind || !word || word->empty() || !reading || !sense) return std::nullopt;
        // Appended directly, since Toggle would remove an entry that occurs twice. Reading and
        // sense may be empty, the word may not; the date's form is not checked.
        b.entries_.push_back({*kind, std::move(*word), std::move(*reading), std::move(*sense), f[4]});
    }
    return b;
}

std::string TWordBook::Csv() const {
    // Quotes only where needed, doubling inner quotes: a "b" becomes "a ""b""". Line ends inside a
    // sense stay, unlike in Field.
    auto quoted = [](const std::string& gbk) {
        const std::string u = codec::GbkToUtf8(gbk);
        if (u.find_first_of(",\"\r\n") == std::string::npos) return u;
        std::string q = "\"";
        for (char c : u) q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    };
    // The mark is already UTF-8, so it is added as bytes and kept out of the GBK conversion.
    std::string out = "\xEF\xBB\xBF";
    out += codec::GbkToUtf8("字词,拼音,释义") + "\r\n";
    for (const WordEntry& e : entries_)
        out += quoted(e.word) + "," + quoted(e.reading) + "," + quoted(e.sense) + "\r\n";
    return out;
}

Loaded<THistory> LoadHistory(const std::string& path) { return Load<THistory>(path, &THistory::Parse, "历史记录文件"); }

Loaded<TWordBook> LoadWordBook(const std::string& path) {
    return Load<TWordBook>(path, &TWordBook::Parse, "生词本文件");
}

void SaveHistory(const std::string& path, const THistory& h) {
    // 0600 lets only the owner read a newly made file; one that exists passes on its own mode.
    WriteFileAtomic(path, h.Serialize(), "无法写入历史记录文件", 0600);
}

void SaveWordBook(const std::string& path, const TWordBook& b) {
    WriteFileAtomic(path, b.Serialize(), "无法写入生词本文件", 0600);
}

std::string FirstSense(const std::string& gbk) {
    for (std::string line : Split(gbk, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = gbk::Trim(line);
        if (line.empty() || IsPinyinLine(line)) continue;
        // "1." or "(1)" before the sense.
        std::size_t n = 0;
        if (line[0] == '(') {
            const std::size_t close = line.find(')');
            // One to three digits count as a number: "(12)" has close at 3 and n becomes 4, while
            // "()" has close at 1 and stays in the text.
            if (close != std::string::npos && close > 1 && close < 5 &&
                std::all_of(line.begin() + 1, line.begin() + static_cast<long>(close),
                            [](char c) { return c >= '0' && c <= '9'; }))
                n = close + 1;
        } else {
            while (n < line.size() && line[n] >= '0' && line[n] <= '9') ++n;
            // "1.abc" gives n = 2 and leaves "abc"; "3 abc" has no full stop after the digits, so
            // n goes back to 0 and the digit stays.
            n = n > 0 && n < line.size() && line[n] == '.' ? n + 1 : 0;
        }
        line = gbk::Trim(line.substr(n));
        // A line holding only a sense number is empty by now, so the search goes on to the next
        // line.
        if (!line.empty()) return line;
    }
    return {};
}

}  // namespace qj::learn
