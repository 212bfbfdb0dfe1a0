/*
 * Turns a character's raw dictionary texts into clean lists of lines, a basic text and a detailed
 * one. The basic text has three makers: BasicFromDetail takes the structured record,
 * BasicFromXinhua the other source's words, BasicFromDetailText the detailed lines. Each ends in
 * CompleteLines, which mends broken lines from a MoreIndex, so the index must be built before any
 * of them runs. DetailFromXinhua needs no index; it writes senses as "(n)text", the shape that
 * AddReadingsFromDetail and BasicFromDetailText look for in their detail lines. The
 * ExplanationCounts passed through most of these functions is only added to, so one object can
 * total many characters.
 */
#include "Explanations.h"

#include "Strings.h"
#include "Texts.h"
#include "Unihan.h"
#include "platform/TextLines.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cctype>

namespace qjdata {
namespace utf8 = qj::utf8;

namespace {

bool IsCircledNumber(char32_t cp) { return cp >= 0x2460 && cp <= 0x2473; }  // ①..⑳

// True where the token is nothing but a number: "12.", "(12)", or one circled or full-stop
// numeral. Text after the number makes it false, so "(1)高" is a sense and "(1)" alone is a number
// that has lost its sense or has it on the next line.
bool IsSenseNumberToken(std::string_view t) {
    if (t.size() >= 2 && (t.back() == '.' || t.ends_with("．"))) {  // "4."
        const std::size_t digits = t.find_first_not_of("0123456789");
        // What follows the digits must be exactly the stop: "12." leaves "." and passes, while
        // "1.5." leaves ".5." and does not.
        if (digits > 0 && (t.substr(digits) == "." || t.substr(digits) == "．")) return true;
    }
    if (t.size() >= 3 && t.front() == '(' && t.back() == ')') {
        // "()" never gets here, as it is shorter than three bytes, so at least one character is
        // tested.
        for (std::size_t k = 1; k + 1 < t.size(); ++k)
            if (t[k] < '0' || t[k] > '9') return false;
        return true;
    }
    const auto cps = utf8::Decode(t);
    return cps.size() == 1 && (IsCircledNumber(cps[0]) || IsFullStopNumber(cps[0]));
}

// Unlike IsSenseNumberToken, this lets text follow the number: "1.古代" passes. The full-width stop
// takes three bytes in UTF-8, hence the compare over 3.
bool StartsWithNumber(std::string_view s) {  // "1." "12."
    std::size_t k = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    return k > 0 && k < s.size() && (s[k] == '.' || s.compare(k, 3, "．") == 0);
}

}  // namespace

// Marks quotations, by the "--" before their source, and lines on a character's origin.
// BasicFromDetail weighs a text by the share of such lines, AddReadingsFromDetail refuses them as
// senses, and BasicFromDetailText does not take them for headwords.
bool IsClassical(const std::string& s) {
    if (s.find("--") != std::string_view::npos || s.find("-- 《") != std::string_view::npos) return true;
    for (std::string_view e : {"(象形", "(指事", "(会意", "(形声", "（象形", "（指事", "（会意", "（形声", "又如"})
        if (s.starts_with(e)) return true;
    return false;
}

namespace {

// Replaces the phonetic letter ɡ by the ASCII g. The loop ends because the replacement does not
// contain the letter searched for. Callers do this before they parse readings or split the text
// into lines.
std::string FixG(std::string s) {
    for (std::size_t p; (p = s.find("ɡ")) != std::string::npos;) s.replace(p, std::string_view("ɡ").size(), "g");
    return s;
}

// The character's standard spelling of a reading line that is no reading of the character
// and differs from exactly one of them only in its tone (轮 written lǔn).
std::string ReadingLine(std::string_view text, const std::vector<Reading>& readings, const std::set<Syllable>& any,
                        ExplanationCounts& counts) {
    const std::string t = FixG(Trimmed(text));
    Reading r;
    // Text that does not parse comes back as it is; BasicFromDetail parses the result again and
    // drops it there.
    if (!ParseReading(t, r)) return t;
    if (std::find(readings.begin(), readings.end(), r) != readings.end()) return r.Marked();
    // Only a single syllable that is absent from both lists may be corrected. One found in the
    // wider set is left with its own tone, though the entry's readings lack it.
    if (r.syllables.size() != 1 || any.count(r.syllables.front())) return r.Marked();
    // Where several readings share the spelling there is no single one to choose, and the line
    // keeps its tone.
    if (const Reading* same = OnlyOneSpeltAs(readings, r)) {
        ++counts.readingLinesFixed;
        return same->Marked();
    }
    return r.Marked();
}

// Splits "幏jià 1.古代… 2.柱下石础。" at the numbers of its senses.
void SplitNumbered(std::string_view line, std::vector<std::string>& out) {
    std::size_t start = 0;
    // Starts at 1 because a number counts only after a space. For " 1.古代… 2.柱下石础。" the piece
    // before "1." is blank and is skipped, which leaves "1.古代…" and "2.柱下石础。", each with its
    // number.
    for (std::size_t p = 1; p + 1 < line.size(); ++p) {
        if (line[p - 1] != ' ' || !StartsWithNumber(line.substr(p))) continue;
        std::string part = Trimmed(line.substr(start, p - start));
        if (!part.empty()) out.push_back(std::move(part));
        start = p;
    }
    // The piece after the last number, or the whole line where no number was found.
    std::string part = Trimmed(line.substr(start));
    if (!part.empty()) out.push_back(std::move(part));
}

// A line that names the character and a reading ("中zhòng", "幏jià 1.…"): the reading stays.
// The bytes of the pinyin letters a text begins with.
std::size_t LeadingLetters(std::string_view text) {
    // The end moves only after a letter has been accepted, so it stays in front of the first
    // character that is no pinyin letter, though decoding has already stepped over that one.
    std::size_t end = 0, i = 0;
    while (i < text.size() && IsPinyinLetter(utf8::Next(text, i))) end = i;
    return end;
}

// Where the reading of a headline begins: "壬rén…", also after a space or a form in
// parentheses ("坻 dǐ地名用字", "帙（袠）zhì包书的套子"); npos for a line that is none.
std::size_t HeadlineReading(std::string_view ch, std::string_view line) {
    // The result is a byte offset into the line. "坻 dǐ地名用字" gives 4, three bytes for 坻 and one for
    // the space; "帙（袠）zhì包书的套子" gives 12.
    if (!line.starts_with(ch) || line.size() == ch.size()) return std::string_view::npos;
    std::size_t i = ch.size();
    // A letter directly after the character is enough here; the letters are not parsed. Callers
    // that need a true reading parse them themselves.
    if (IsPinyinLetter(utf8::Next(line, i))) return ch.size();
    std::size_t at = ch.size();
    if (line.substr(at).starts_with("（")) {
        const std::size_t close = line.find("）", at);
        if (close == std::string_view::npos) return std::string_view::npos;
        // The full-width parentheses are three bytes each, hence the 3s. Between them one to three
        // Han characters are allowed, so a remark in parentheses with any punctuation is not taken
        // for a form.
        const std::vector<char32_t> form = utf8::Decode(line.substr(at + 3, close - at - 3));
        if (form.empty() || form.size() > 3 || !std::all_of(form.begin(), form.end(), IsHan))
            return std::string_view::npos;
        at = close + 3;
    }
    while (line.substr(at).starts_with(" ")) ++at;
    if (line.substr(at).starts_with("\u3000")) at += 3;
    // Behind a space or a form the letters must parse as a reading, otherwise an ordinary Latin
    // word after the character would make the line a headline.
    const std::size_t end = LeadingLetters(line.substr(at));
    Reading r;
    return end > 0 && ParseReading(line.substr(at, end), r) ? at : std::string_view::npos;
}

bool IsHeadline(std::string_view ch, std::string_view line) {
    return HeadlineReading(ch, line) != std::string_view::npos;
}

// Where a line goes on with another character's headline and its forms (…一般没有不适感觉。
// 执（執）zhí…, 见“圹⒋”。拦（攔）lán…), or is one (反 fǎn in 氾's text), the source ran the next
// entry into this one: the byte where that entry begins, with any letters stuck before it
// (。jii剂（劑）jì); npos where there is none. The entry of a form of the character's own
// (凉（涼）for 涼, 柏 for 栢) is no other character's.
std::size_t ForeignHeadline(std::string_view ch, std::string_view line, const std::vector<std::string>& related) {
    const std::vector<char32_t> head = utf8::Decode(ch);
    // The character is compared as one code point below, so an entry whose name is longer is never
    // cut.
    if (head.size() != 1) return std::string_view::npos;
    const auto own = [&](std::string_view x) {
        return x == ch || std::find(related.begin(), related.end(), x) != related.end();
    };
    // A headline of its own: the character, a space at most, a reading with its tone.
    if (std::size_t i = 0; !line.empty() && IsHan(utf8::Next(line, i)) && !own(line.substr(0, i))) {
        const std::size_t at = line.substr(i).starts_with(" ") ? i + 1 : i;
        const std::size_t letters = LeadingLetters(line.substr(at));
        Reading r;
        // The tone limit, and the single syllable, keep a looser run of letters after a Han
        // character from counting as another entry. Offset 0 tells the caller that nothing of the
        // line belongs to this character.
        if (letters > 0 && ParseReading(line.substr(at, letters), r) && r.syllables.size() == 1 &&
            r.syllables[0].tone <= 4)
            return 0;
    }
    // Keeps the byte offset beside each code point: the search below steps forward and back by
    // characters, but the caller cuts by bytes.
    std::vector<std::pair<std::size_t, char32_t>> cps;  // byte offset, code point
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t at = i;
        cps.emplace_back(at, utf8::Next(line, i));
    }
    for (std::size_t i = 0; i + 3 < cps.size(); ++i) {
        if (!IsHan(cps[i].second) || cps[i + 1].second != U'（' ||
            own(line.substr(cps[i].first, cps[i + 1].first - cps[i].first)))
            continue;
        std::size_t j = i + 2;
        // Takes up to five code points, for instance three forms with 、 between them. It stops at
        // the entry's own character, and then the test for ） fails: a headline that lists this
        // character as its form is not foreign.
        while (j < cps.size() && j < i + 7 && (IsHan(cps[j].second) || cps[j].second == U'、') &&
               cps[j].second != head[0])
            ++j;
        if (j == i + 2 || j >= cps.size() || cps[j].second != U'）') continue;
        const std::size_t after = j + 1 < cps.size() ? cps[j + 1].first : line.size();
        const std::size_t letters = LeadingLetters(line.substr(after));
        Reading r;
        if (letters == 0 || !ParseReading(line.substr(after, letters), r)) continue;
        // Steps back over stray ASCII letters. In "。jii剂（劑）jì" the match is at 剂, k moves back to
        // the first j, and the cut falls right after the stop.
        std::size_t k = i;
        while (k > 0 && cps[k - 1].second < 0x80 && std::isalpha(static_cast<int>(cps[k - 1].second))) --k;
        // The headline must open the line or follow the end of a sentence; the same pattern in the
        // middle of a sentence is a mention and stays.
        if (k == 0 || std::u32string_view(U"。”）！？").find(cps[k - 1].second) != std::u32string_view::npos)
            return cps[k].first;
    }
    return std::string_view::npos;
}

// Lines of a basic text with the header, the stock lines, cut senses and empty numbers
// removed, and broken senses joined.
std::vector<std::string> CleanBasic(std::string_view ch, std::vector<std::string> lines, const MoreIndex& more,
                                    ExplanationCounts& counts, bool firstIsHeader,
                                    const std::vector<std::string>& related = {}) {
    // The raw header that opens a text may name another character (籍  jie in 藉's): it is
    // dropped, as the character's own is below, and is no entry run in.
    if (std::size_t i = 0; firstIsHeader && !lines.empty() && IsHan(utf8::Next(lines[0], i)) &&
                           lines[0].substr(0, i) != ch && i < lines[0].size() && lines[0][i] == ' ') {
        const std::string rest = Trimmed(std::string_view(lines[0]).substr(i));
        if (!rest.empty() && rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) {
            lines.erase(lines.begin());
            ++counts.headersDropped;
            firstIsHeader = false;
        }
    }
    // While the header is still in place it is left out of the search.
    for (std::size_t i = firstIsHeader ? 1 : 0; i < lines.size(); ++i) {
        const std::size_t cut = ForeignHeadline(ch, lines[i], related);
        if (cut == std::string_view::npos) continue;
        ++counts.foreignEntriesCut;
        lines[i] = Trimmed(std::string_view(lines[i]).substr(0, cut));
        // Everything after the cut belongs to the other entry, so the later lines go too. The cut
        // line stays only if something of this character's text is left in front.
        lines.resize(lines[i].empty() ? i : i + 1);
        break;
    }
    std::vector<std::string> kept;
    for (std::string& l : lines) {
        if (IsStockLine(l)) {
            ++counts.stockLinesDropped;
            continue;
        }
        kept.push_back(std::move(l));
    }
    lines = std::move(kept);
    kept.clear();
    // A headline such as "壬rén…" also begins with the character but carries a reading and senses,
    // so it is left for the loop below.
    if (firstIsHeader && !lines.empty() && lines[0].starts_with(ch) && !IsHeadline(ch, lines[0])) {
        std::string rest = Trimmed(std::string_view(lines[0]).substr(ch.size()));
        // Of a header with a mark in 〈〉 only the mark is kept, and what follows 〉 is discarded. An
        // unclosed mark leaves the rest as it is.
        if (rest.starts_with("〈")) {
            const std::size_t close = rest.find("〉");
            rest = close == std::string::npos ? rest : rest.substr(0, close + std::string_view("〉").size());
        }
        ++counts.headersDropped;
        if (rest.empty() || rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz ") == std::string::npos)
            lines.erase(lines.begin());
        else lines[0] = rest;
    }
    // The classical part, before the first reading's headline, is a cut-down copy of the
    // detailed text: a line cut short there is dropped, a line broken in two is joined.
    // Where the detailed text has every line of it, the basic text begins at the headline.
    const auto headline =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return IsHeadline(ch, l); });
    // One line that the index does not know, either whole or as a beginning, keeps the entire
    // part, because dropping it would lose text that the detailed text lacks.
    if (headline != lines.begin() && headline != lines.end() &&
        std::all_of(lines.begin(), headline,
                    [&](const std::string& l) { return more.IsWholeLine(l) || more.IsCutLine(l); })) {
        counts.classicalCopiesDropped += static_cast<int>(headline - lines.begin());
        lines.erase(lines.begin(), headline);
    }
    bool classical = true;
    // The flag starts true and falls at the first headline. In a text without a headline it stays
    // true, so cut lines are treated this way to the end.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i];
        if (IsHeadline(ch, l)) classical = false;
        if (classical && more.IsCutLine(l)) {
            std::size_t j = i;
            std::string joined = l;
            // Adds following lines as long as the result is still the beginning of a known line.
            // It stops before a headline, so a quotation cannot swallow the next reading.
            while (j + 1 < lines.size() && more.IsCutLine(joined) && !IsHeadline(ch, lines[j + 1])) {
                joined += lines[++j];
                if (more.IsWholeLine(joined)) break;
            }
            if (more.IsWholeLine(joined)) {
                counts.splitLinesJoined += static_cast<int>(j - i);
                kept.push_back(joined);
                i = j;
                continue;
            }
            // Only this line is dropped. The index i has not moved, so the lines tried in the join
            // are examined again on their own.
            ++counts.cutLinesDropped;
            continue;
        }
        if (IsHeadline(ch, l)) {
            // The head and its form are the entry's own head and 繁体 line.
            std::string_view rest = std::string_view(l).substr(HeadlineReading(ch, l));
            // The headline's reading goes on a line of its own, as the text's other readings stand.
            const std::size_t end = LeadingLetters(rest);
            Reading reading;
            // With nothing behind the reading, the headline falls through to SplitNumbered, which
            // writes it as a single line. The letters must parse, since HeadlineReading accepts an
            // attached letter unparsed.
            if (end < rest.size() && ParseReading(rest.substr(0, end), reading)) {
                kept.emplace_back(rest.substr(0, end));
                rest = rest.substr(end);
                ++counts.headlineReadingsApart;
            }
            SplitNumbered(rest, kept);
            continue;
        }
        kept.push_back(std::move(l));
    }
    // Sense numbers with nothing after them; one with sub-senses takes the first of them.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!IsSenseNumberToken(kept[i])) {
            // Drops a line equal to the one just written. Repeats further apart are kept here;
            // BasicFromXinhua removes those across the whole text.
            if (out.empty() || out.back() != kept[i]) out.push_back(kept[i]);
            continue;
        }
        // "4." followed by "①甲" becomes "4.①甲", and the extra step skips the joined line. Before a
        // plain sense the number is dropped and the sense is written by the next round.
        if (i + 1 < kept.size() && !IsSenseNumberToken(kept[i + 1])) {
            std::size_t k = 0;
            const char32_t first = utf8::Next(kept[i + 1], k);
            if (IsCircledNumber(first)) {
                out.push_back(kept[i] + kept[i + 1]);
                ++i;
                continue;
            }
        }
        ++counts.emptyNumbersDropped;
    }
    return CompleteLines(std::move(out), more, counts);
}

// A detail text's first line after its header ("…总笔画 9 重"): what follows the header.
std::string AfterDetailHeader(std::string_view ch, std::string_view line) {
    // Call it only for a line that IsDetailHeaderLine accepts: the label is taken as present and
    // the result of the search is not tested. For 重, "…总笔画 9 重" loses the digits and then the
    // character itself, so the result is empty and the caller drops the line.
    const std::size_t at = line.find("总笔画");
    std::size_t i = at + std::string_view("总笔画").size();
    while (i < line.size() && (line[i] == ' ' || (line[i] >= '0' && line[i] <= '9'))) ++i;
    std::string rest = Trimmed(line.substr(i));
    if (rest.starts_with(ch)) rest = Trimmed(std::string_view(rest).substr(ch.size()));
    return rest;
}

// Removes the lookup codes (郑码…gbk, 笔画数…笔顺编号) from a line; returns how many.
int WithoutCodes(std::string& line) {
    // Each round takes out one block with its label, so the loop comes to an end. A 郑码 block is
    // handled first, and 笔画数 is looked for once no 郑码 is left.
    int removed = 0;
    for (;;) {
        std::size_t at = line.find("郑码"), end = std::string::npos;
        if (at != std::string::npos) {
            const std::size_t gbk = line.find("gbk", at);
            if (gbk == std::string::npos) {
                // Without a closing gbk there is no telling where the code ends, so the rest of
                // the line goes with it.
                end = line.size();
            } else {
                end = gbk + 3;
                while (end < line.size() && std::isxdigit(static_cast<unsigned char>(line[end]))) ++end;
            }
        } else if ((at = line.find("笔画数")) != std::string::npos && line.find("笔顺编号", at) != std::string::npos) {
            end = line.find("笔顺编号", at) + std::string_view("笔顺编号").size();
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
        } else {
            break;
        }
        // The text on both sides of the block is kept and joined by one space; the second trim
        // clears the space where nothing stood in front.
        line = Trimmed(line.substr(0, at)) + (end < line.size() ? " " + Trimmed(line.substr(end)) : std::string());
        line = Trimmed(line);
        ++removed;
    }
    return removed;
}

}  // namespace

// Collects the strings at any depth in document order, which the ordered JSON type preserves.
// Keys, numbers and nulls add nothing, and blank strings are skipped.
void FlattenStrings(const nlohmann::ordered_json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        std::string t = Trimmed(j.get<std::string>());
        if (!t.empty()) out.push_back(std::move(t));
    } else if (j.is_array()) {
        for (const auto& x : j) FlattenStrings(x, out);
    } else if (j.is_object()) {
        for (const auto& [k, v] : j.items()) FlattenStrings(v, out);
    }
}

// Makes the key by which lines of the two texts are compared, so that spacing, glosses and the
// width of punctuation do not matter: "(1) 高,大 [tall]" becomes "（1）高，大". An unclosed "[" drops the
// rest of the text. The result is for comparison and not for display.
std::string Normalised(std::string_view text) {
    std::string out;
    bool bracket = false;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = utf8::Next(text, i);
        if (cp == '[') {
            bracket = true;
            continue;
        }
        if (bracket) {
            bracket = cp != ']';
            continue;
        }
        if (cp == ' ' || cp == 0x3000 || cp == '\t') continue;
        switch (cp) {
            case ',': out += "，"; break;
            case ';': out += "；"; break;
            case ':': out += "："; break;
            case '(': out += "（"; break;
            case ')': out += "）"; break;
            case '!': out += "！"; break;
            case '?': out += "？"; break;
            default: utf8::Append(out, cp);
        }
    }
    return out;
}

// Stores pairs of a normalised key and the text to show. A line with a gloss can give two: "(1) 高
// [tall] 与低相对" gives "（1）高与低相对" and "（1）高", so a basic text that stops at the definition counts as
// whole and not as cut.
MoreIndex::MoreIndex(const std::vector<const XinhuaWord*>& words) {
    for (const XinhuaWord* w : words)
        for (const std::string& raw : qj::SplitLines(w->more)) {
            const std::string l = Trimmed(raw);
            std::string n = Normalised(l);
            if (!n.empty()) lines_.push_back({std::move(n), WithoutGlosses(l)});
            // The basic text gives a sense's definition without what follows its gloss.
            if (const std::size_t gloss = l.find(" ["); gloss != std::string::npos) {
                const std::string d = Trimmed(std::string_view(l).substr(0, gloss));
                std::string nd = Normalised(d);
                if (!nd.empty()) lines_.push_back({std::move(nd), d});
            }
        }
    // The lookups use binary search and rely on this order. Sorting also brings equal keys
    // together, so that unique leaves one pair for each key.
    std::sort(lines_.begin(), lines_.end());
    lines_.erase(
        std::unique(lines_.begin(), lines_.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
        lines_.end());
}

bool MoreIndex::IsWholeLine(std::string_view line) const {
    const std::string n = Normalised(line);
    const auto it = std::lower_bound(lines_.begin(), lines_.end(), n,
                                     [](const auto& e, const std::string& k) { return e.first < k; });
    return it != lines_.end() && it->first == n;
}

// True for a proper beginning of a known line. Strings that begin with n sort directly from n
// onwards, so looking at the first key not less than n is enough.
bool MoreIndex::IsCutLine(std::string_view line) const {
    const std::string n = Normalised(line);
    // One or two characters begin too many lines by chance to be called a cut.
    if (utf8::Decode(n).size() < 3) return false;
    const auto it = std::lower_bound(lines_.begin(), lines_.end(), n,
                                     [](const auto& e, const std::string& k) { return e.first < k; });
    if (it != lines_.end() && it->first == n) return false;
    return it != lines_.end() && it->first.starts_with(n);
}

// Gives the full text for a line that breaks off, or an empty string where there is no sure
// answer: no key begins so, the line is already whole, or more than one key begins so. The text
// returned has its glosses removed but keeps its own punctuation.
std::string MoreIndex::Completion(std::string_view line) const {
    const std::string n = Normalised(line);
    const auto it = std::lower_bound(lines_.begin(), lines_.end(), n,
                                     [](const auto& e, const std::string& k) { return e.first < k; });
    if (it == lines_.end() || !it->first.starts_with(n) || it->first == n) return {};
    // Keys with the same beginning are neighbours, so the next one alone shows whether the match
    // is unique.
    const auto next = std::next(it);
    if (next != lines_.end() && next->first.starts_with(n)) return {};  // two lines begin so: no sure one
    return it->second;
}

// Removes "[…]" together with one space before it: "高 [tall] 大" becomes "高 大". An unclosed bracket
// is kept with all that follows, where Normalised drops it.
std::string WithoutGlosses(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t open = line.find(" [", i), open2 = line.find('[', i);
        // The first search finds the space and the second the bracket, so the smaller position
        // takes the space along if there is one. When neither is found both are npos, and so is
        // the minimum.
        const std::size_t at = std::min(open, open2);
        if (at == std::string_view::npos) {
            out.append(line.substr(i));
            break;
        }
        const std::size_t close = line.find(']', at);
        if (close == std::string_view::npos) {
            out.append(line.substr(i));
            break;
        }
        out.append(line.substr(i, at - i));
        i = close + 1;
    }
    return Trimmed(out);
}

// The last step of the basic texts: each line is passed on, replaced by its whole form or dropped.
// The order of the lines stays the same.
std::vector<std::string> CompleteLines(std::vector<std::string> lines, const MoreIndex& more,
                                       ExplanationCounts& counts) {
    std::vector<std::string> out;
    for (std::string& l : lines) {
        MapBoxDrawing(l);
        Reading reading;
        // A reading has no closing stop and could look like a cut line, so it passes before the
        // tests.
        if (ParseReading(l, reading)) {
            out.push_back(std::move(l));
            continue;
        }
        // Two grades of doubt: a broken line shows its damage by itself, while a line that merely
        // lacks a stop needs the index to show that more should follow. The second kind is kept
        // when no completion is found.
        const bool broken = IsBrokenOff(l);
        // A sense that breaks off: the whole one where the detailed text has it.
        if (broken || (!EndsWithStop(l) && more.IsCutLine(l))) {
            if (std::string whole = more.Completion(l); !whole.empty() && !IsBrokenOff(whole)) {
                ++counts.cutLinesCompleted;
                out.push_back(std::move(whole));
                continue;
            }
        }
        // Kept where only a parenthesis was never closed; dropped where it breaks off.
        if (broken && !EndsWithStop(l)) {
            ++counts.cutLinesDropped;
            continue;
        }
        out.push_back(std::move(l));
    }
    return out;
}

// Looks for signs of a cut inside the line alone: an open parenthesis, a "--" with no source after
// it, or a last 《 that is never closed.
bool IsBrokenOff(std::string_view l) {
    if (EndsInsideParenthesis(l)) return true;
    if (l.ends_with("--") || l.ends_with("-- ")) return true;
    const std::size_t open = l.rfind("《");
    return open != std::string_view::npos && l.find("》", open) == std::string_view::npos;
}

// Closing quotes, parentheses, ； and … count as ends as well; ， and 、 do not, since a clause goes
// on after them.
bool EndsWithStop(std::string_view l) {
    for (std::string_view e : {"。", "！", "？", "”", "’", "）", ")", "」", "；", "…"})
        if (l.ends_with(e)) return true;
    return false;
}

std::vector<std::string> RawLines(std::string_view text) {
    std::vector<std::string> out;
    for (const std::string& l : qj::SplitLines(text)) {
        std::string t = Trimmed(l);
        if (!t.empty()) out.push_back(std::move(t));
    }
    return out;
}

// Builds the basic text from a structured entry. The senses under its readings are gathered first;
// the entry's general text is used if there are none, or if they are mostly quotations and the
// general text is not.
std::vector<std::string> BasicFromDetail(const nlohmann::ordered_json& entry, std::string_view ch,
                                         const std::vector<Reading>& readings, const std::set<Syllable>& any,
                                         const MoreIndex& more, ExplanationCounts& counts) {
    std::vector<std::string> out;
    std::size_t lines = 0, classical = 0;
    if (entry.contains("pronunciations") && entry["pronunciations"].is_array()) {
        for (const auto& p : entry["pronunciations"]) {
            if (!p.is_object() || !p.contains("pinyin") || !p["pinyin"].is_string()) continue;
            std::vector<std::string> senses;
            if (p.contains("explanations")) FlattenStrings(p["explanations"], senses);
            std::vector<std::string> distinct;
            for (std::string& s : senses) {
                if (IsStockLine(s)) continue;
                // A linear search keeps the first copy of a sense in its place, so the order of
                // the source is preserved.
                if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(std::move(s));
            }
            // Tested before the reading is written, so that a reading without senses leaves no
            // lone line behind.
            if (distinct.empty()) continue;
            // A reading line that is no pinyin at all ("ron", left of "pron.") is left out.
            Reading r;
            const std::string line = ReadingLine(p["pinyin"].get<std::string>(), readings, any, counts);
            if (ParseReading(line, r)) out.push_back(line);
            else ++counts.readingLinesDropped;
            for (std::string& d : distinct) {
                if (IsSenseNumberToken(d)) {
                    ++counts.emptyNumbersDropped;
                    continue;
                }
                // A second block's headline of the same reading ("厨（弉）chú做饭作菜的地方～房。")
                // keeps only its sense.
                if (const std::size_t at = HeadlineReading(ch, d); at != std::string::npos) {
                    const std::string_view rest = std::string_view(d).substr(at);
                    const std::size_t end = LeadingLetters(rest);
                    Reading own;
                    // Only a headline of the block's own reading is stripped. One with a different
                    // reading says something the line above does not, and stays whole.
                    if (ParseReading(rest.substr(0, end), own) && own == r) {
                        ++counts.headlineReadingsApart;
                        if (end == rest.size()) continue;
                        d = std::string(rest.substr(end));
                    }
                }
                classical += IsClassical(d);
                ++lines;
                out.push_back(std::move(d));
            }
        }
    }
    std::vector<std::string> general;
    if (entry.contains("explanations")) FlattenStrings(entry["explanations"], general);
    const bool modernGeneral = !general.empty() && std::none_of(general.begin(), general.end(), IsClassical);
    // Readings whose texts are mostly quotations, where the general text gives the modern senses (长).
    if (!out.empty() && !(modernGeneral && classical * 2 >= lines)) {
        ++counts.basicFromDetail;
        return CompleteLines(std::move(out), more, counts);
    }
    // An empty general text gets here only if the first part found nothing either, so no senses
    // are lost.
    if (general.empty()) return {};
    ++counts.basicDetailContents;
    return CleanBasic(ch, std::move(general), more, counts, true);
}

// Joins the texts of several words in the order given. A line already written is skipped, so the
// first word's copy keeps its place. The related forms go on to ForeignHeadline, which would
// otherwise cut the entry at a headline of the character's own variant.
std::vector<std::string> BasicFromXinhua(std::string_view ch, const std::vector<const XinhuaWord*>& words,
                                         const MoreIndex& more, ExplanationCounts& counts,
                                         const std::vector<std::string>& related) {
    std::vector<std::string> out;
    for (const XinhuaWord* w : words) {
        for (std::string& l : CleanBasic(ch, RawLines(FixG(w->explanation)), more, counts, true, related))
            if (std::find(out.begin(), out.end(), l) == out.end()) out.push_back(std::move(l));
    }
    if (!out.empty()) ++counts.basicFromXinhua;
    return out;
}

// "僥" or "僥、儌": the forms a block of the detailed text begins with.
bool IsFormList(std::string_view line) {
    const std::vector<char32_t> cps = utf8::Decode(line);
    // Five code points are at most three forms with two 、 between them. Since both ends must be
    // Han and the kinds alternate, a list of even length fails.
    if (cps.empty() || cps.size() > 5 || !IsHan(cps.front()) || !IsHan(cps.back())) return false;
    for (std::size_t i = 0; i < cps.size(); ++i)
        if (i % 2 == 0 ? !IsHan(cps[i]) : cps[i] != U'、') return false;
    return true;
}

// Recognises a form counted as a sense in both layouts: number, forms and reading on three lines,
// or "(1)僥、儌" on one with the reading after it. The reading is required because a sense may itself
// be a single character. The index i must lie inside the list.
bool NumbersAForm(const std::vector<std::string>& lines, std::size_t i) {
    Reading r;
    if (lines[i] == "(1)") return i + 2 < lines.size() && IsFormList(lines[i + 1]) && ParseReading(lines[i + 2], r);
    return lines[i].starts_with("(1)") && IsFormList(std::string_view(lines[i]).substr(3)) && i + 1 < lines.size() &&
           ParseReading(lines[i + 1], r);
}

// The forms a block of the detailed text begins with ("僥、儌"), named as what they are: the
// traditional forms "繁体：", the other variants Unihan knows "异体：". A form it does not know is
// often one read one byte off (弙 for 廣): the character's one traditional form where it has
// one and the block names one form, else left out; so is the character itself.
std::vector<std::string> FormLines(std::string_view ch, std::string_view list,
                                   const std::vector<std::string>& traditional,
                                   const std::vector<std::string>& variants, ExplanationCounts& counts) {
    const auto has = [](const std::vector<std::string>& v, const std::string& f) {
        return std::find(v.begin(), v.end(), f) != v.end();
    };
    std::string trad, other;
    const std::vector<char32_t> cps = utf8::Decode(list);
    std::size_t forms = 0, unknown = 0;
    for (char32_t cp : cps) {
        if (cp == U'、') continue;
        // Counted before the character itself is skipped, so a block naming the character and one
        // unknown form has two forms, and no correction is made.
        ++forms;
        const std::string f = utf8::Encode(cp);
        if (f == ch) continue;
        std::string* into = has(traditional, f) ? &trad : has(variants, f) ? &other : nullptr;
        // Looking for the form inside the joined list prevents writing it twice.
        if (!into) ++unknown;
        else if (into->find(f) == std::string::npos) *into += (into->empty() ? "" : "、") + f;
    }
    if (unknown == 1 && forms == 1 && traditional.size() == 1 && traditional.front() != ch) {
        trad = traditional.front();
        ++counts.traditionalFixed;
        // The form has been replaced and not left out, so it must not be counted below as well.
        unknown = 0;
    }
    counts.formsLeftOut += static_cast<int>(unknown);
    std::vector<std::string> out;
    if (!trad.empty()) out.push_back("繁体：" + trad);
    if (!other.empty()) out.push_back("异体：" + other);
    counts.traditionalLines += !trad.empty();
    counts.variantLines += !other.empty();
    return out;
}

// Works on each word in two passes: the first clears lines that are no part of the explanation,
// the second puts sense numbers and forms in order. The second looks up to two lines ahead, so the
// unwanted lines have to be gone before it starts.
std::vector<std::string> DetailFromXinhua(std::string_view ch, const std::vector<const XinhuaWord*>& words,
                                          const std::vector<std::string>& traditional,
                                          const std::vector<std::string>& variants, ExplanationCounts& counts) {
    std::vector<std::string> out;
    for (const XinhuaWord* w : words) {
        std::vector<std::string> lines = RawLines(FixG(w->more));
        std::vector<std::string> kept;
        for (std::string& l : lines) {
            if (IsStockLine(l)) {
                ++counts.stockLinesDropped;
                continue;
            }
            if (IsDetailHeaderLine(l)) {
                ++counts.detailHeadersDropped;
                // What remains goes through the tests below, because a gloss or codes may follow
                // the header on the same line. An empty rest is dropped at the end of the pass.
                l = AfterDetailHeader(ch, l);  // some texts are one line, the header first
            }
            if (IsEnglishGlossLine(l)) {
                ++counts.englishLinesDropped;
                continue;
            }
            counts.codeLinesDropped += WithoutCodes(l);
            if (!l.empty()) kept.push_back(std::move(l));
        }
        // "(1)" before the traditional form and the reading numbers them as a sense: the
        // form leads the block unnumbered and the senses after it count from 1.
        int shift = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            std::string l = kept[i];
            if (IsSenseNumberToken(l) && l.front() == '(') {
                const int n = std::stoi(l.substr(1));
                // Each "(1)" opens a new block with its own numbering, so the shift of the block
                // before ends here.
                if (n == 1) shift = 0;
                Reading reading;
                const bool form =
                    n == 1 && i + 2 < kept.size() && IsFormList(kept[i + 1]) && ParseReading(kept[i + 2], reading);
                if (form) {
                    for (std::string& f : FormLines(ch, kept[i + 1], traditional, variants, counts))
                        out.push_back(std::move(f));
                    shift = 1;
                    // Together with the loop's own step this passes over the number and the forms;
                    // the reading is handled next as an ordinary line. "(1)", "僥", the reading,
                    // "(2)", "甲" thus end as the form's line, the reading and "(1)甲".
                    ++i;
                    continue;
                }
                if (i + 1 < kept.size() && !IsSenseNumberToken(kept[i + 1])) {
                    // The number and its sense stand on separate lines in the source. They are
                    // written as one, which is what the readers of the detailed lines expect.
                    out.push_back("(" + std::to_string(n - shift) + ")" + kept[i + 1]);
                    ++counts.numbersJoined;
                    ++i;
                    continue;
                }
                ++counts.emptyNumbersDropped;  // nothing follows it
                continue;
            }
            // "（長）" before a reading line: the same form in the second dictionary's block.
            if (const auto cps = utf8::Decode(l); cps.size() == 3 && (cps[0] == U'（' || cps[0] == '(') &&
                                                  (cps[2] == U'）' || cps[2] == ')') && IsHan(cps[1])) {
                const std::string t = utf8::Encode(cps[1]);
                const bool known = t == ch ||
                                   std::find(traditional.begin(), traditional.end(), t) != traditional.end() ||
                                   std::find(variants.begin(), variants.end(), t) != variants.end();
                // An unknown form is replaced only if the character has exactly one traditional
                // form; with several there is nothing to choose by, and the line stays. The
                // brackets keep their width.
                if (!known && traditional.size() == 1) {
                    l = utf8::Encode(cps[0]) + traditional.front() + utf8::Encode(cps[2]);
                    ++counts.traditionalFixed;
                }
            }
            out.push_back(std::move(l));
        }
    }
    for (std::string& l : out) MapBoxDrawing(l);
    return out;
}

// Appends to the basic text, in place, the readings the entry carries but the text does not
// explain, each with senses from the detailed lines. Returns how many were added; a reading
// without a usable sense adds nothing.
int AddReadingsFromDetail(std::vector<std::string>& basic, const std::vector<std::string>& detail,
                          const std::vector<Reading>& carried) {
    std::vector<Reading> explained;
    Reading r;
    for (const std::string& l : basic)
        if (ParseReading(l, r)) explained.push_back(r);
    // A text that names no reading (its senses could be any reading's), or none the entry carries
    // (a rare character's text of readings Unihan's modern fields lack: it stands as it is).
    if (std::none_of(explained.begin(), explained.end(),
                     [&](const Reading& e) { return std::find(carried.begin(), carried.end(), e) != carried.end(); }))
        return 0;
    int added = 0;
    for (const Reading& want : carried) {
        // Readings of several syllables are passed over. Those added below join the explained
        // list, so a repeat among the carried ones is not added twice.
        if (want.syllables.size() != 1 || std::find(explained.begin(), explained.end(), want) != explained.end())
            continue;
        std::vector<std::string> senses;
        bool in = false;
        for (const std::string& l : detail) {
            // Each reading line switches collecting on or off, so a reading that occurs in several
            // blocks gathers senses from all of them.
            if (ParseReading(l, r)) {
                in = r == want;
                continue;
            }
            if (!in || !l.starts_with("(")) continue;
            const std::size_t close = l.find(')');
            // Wants at least one digit between the parentheses and nothing else: "()" has close at
            // 1 and is skipped, as is a line that opens with a remark in parentheses.
            if (close == std::string::npos || close < 2 ||
                l.substr(1, close - 1).find_first_not_of("0123456789") != std::string::npos)
                continue;
            std::string_view rest = std::string_view(l).substr(close + 1);
            std::string sense;
            if (rest.starts_with("[")) {  // "[whereabouts]∶事情有归宿"
                const std::size_t end = rest.find(']');
                if (end == std::string_view::npos) continue;
                rest = rest.substr(end + 1);
                if (rest.starts_with("∶")) rest.remove_prefix(std::string_view("∶").size());
                // Stops at a second gloss. "(1)[whereabouts]∶事情有归宿" has none, so the sense is
                // "事情有归宿".
                sense = Trimmed(rest.substr(0, rest.find('[')));
            } else {
                const std::size_t gloss = rest.find('[');
                if (gloss == std::string_view::npos) continue;  // a quotation, a 又如 line, the origin
                sense = Trimmed(rest.substr(0, gloss));
            }
            // "同本义" points back to a sense above it, which the basic text would not show, so it
            // explains nothing here.
            if (sense.empty() || sense.starts_with("同本义") || IsClassical(sense) ||
                std::find(senses.begin(), senses.end(), sense) != senses.end())
                continue;
            senses.push_back(std::move(sense));
        }
        if (senses.empty()) continue;
        basic.push_back(want.Marked());
        // Numbers from 1 again, since senses may have been skipped or come from several blocks.
        for (std::size_t i = 0; i < senses.size(); ++i) basic.push_back("(" + std::to_string(i + 1) + ")" + senses[i]);
        explained.push_back(want);
        ++added;
    }
    return added;
}

// Takes the senses of the first block alone, without their numbers and glosses, after at most one
// reading line. Returns nothing if no sense is found.
std::vector<std::string> BasicFromDetailText(const std::vector<std::string>& detail, const MoreIndex& more,
                                             ExplanationCounts& counts) {
    std::vector<std::string> out;
    bool senses = false;
    for (const std::string& l : detail) {
        Reading r;
        if (!senses && out.empty() && ParseReading(l, r)) {
            out.push_back(r.Marked());
            continue;
        }
        if (!l.starts_with("(")) {
            // Applies only after the first sense. Quotations, lines with 。 or a comma, and single
            // characters are passed over; a short line without them ends the block, and so does
            // the next reading line.
            if (senses && utf8::Decode(l).size() >= 2 && !IsClassical(l) && l.find("。") == std::string::npos &&
                l.find("，") == std::string::npos && l.find(',') == std::string::npos)
                break;  // a compound word's headword: the first block has ended
            continue;
        }
        const std::size_t close = l.find(')');
        if (close == std::string::npos) continue;
        const std::string number = l.substr(1, close - 1);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        // A second "(1)" means that the numbering has started again.
        if (number == "1" && senses) break;  // the next block
        std::string sense = WithoutGlosses(std::string_view(l).substr(close + 1));
        // A sense that was nothing but a gloss does not count, so the block has not yet begun for
        // the tests above.
        if (sense.empty()) continue;
        senses = true;
        out.push_back(std::move(sense));
    }
    // A reading without senses would be no explanation, so it is not returned by itself.
    if (!senses) return {};
    ++counts.basicFromDetailText;
    return CompleteLines(std::move(out), more, counts);
}

// Accepts "长  chang", or the character alone. Toned vowels are outside the letters listed, so
// "壬rén" is not a raw header.
bool IsRawHeaderLine(std::string_view ch, std::string_view line) {
    if (!line.starts_with(ch)) return false;
    const std::string rest = Trimmed(line.substr(ch.size()));
    return rest.empty() || rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz ") == std::string::npos;
}

// Both labels are required, as a sentence may well mention one of them.
bool IsDetailHeaderLine(std::string_view line) {
    return line.find("部首笔画") != std::string_view::npos && line.find("总笔画") != std::string_view::npos;
}

// Requires a ；, at least one Latin letter and no Han character. Beyond ASCII only a few full-width
// marks and ’ are allowed, so a line with toned pinyin is not taken for English.
bool IsEnglishGlossLine(std::string_view line) {
    if (line.find("；") == std::string_view::npos) return false;
    bool letter = false;
    for (std::size_t i = 0; i < line.size();) {
        const char32_t cp = utf8::Next(line, i);
        if (IsHan(cp)) return false;
        if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) letter = true;
        else if (cp >= 0x80 && cp != U'；' && cp != U'’' && cp != U'，' && cp != U'（' && cp != U'）') return false;
    }
    return letter;
}

// Looks at the beginning of the line only, whereas WithoutCodes also finds codes behind other
// text.
bool IsCodeLine(std::string_view line) {
    return line.starts_with("郑码") || (line.starts_with("笔画数") && line.find("笔顺编号") != std::string_view::npos);
}

bool IsEmptySenseNumber(std::string_view line) { return IsSenseNumberToken(Trimmed(line)); }

bool IsStockLine(std::string_view line) {
    return (line.starts_with("搜索与“") && line.find("有关的") != std::string_view::npos) ||
           line.starts_with("查找以“");
}

// Half-width and full-width parentheses count as the same kind, so "（甲)" is closed.
bool EndsInsideParenthesis(std::string_view line) {
    int depth = 0;
    for (std::size_t i = 0; i < line.size();) {
        const char32_t cp = utf8::Next(line, i);
        if (cp == '(' || cp == U'（') ++depth;
        else if ((cp == ')' || cp == U'）') && depth > 0) --depth;
    }
    return depth > 0;
}

}  // namespace qjdata
