#pragma once
// What a reader keeps across starts: the entries seen (history) and the word book. Kept in
// memory as GBK, stored as UTF-8 lines beside the settings file, written whole and atomically.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qj::learn {

enum class EntryKind { Character, Idiom };

struct Seen {
    EntryKind kind = EntryKind::Character;
    std::string word;  // GBK
    bool operator==(const Seen&) const = default;
};

// The entries shown, oldest first, with a place to go back and forward from. Going back
// or forward adds nothing; a new entry goes at the end and the place with it.
class THistory {
public:
    static constexpr std::size_t Max = 500;
    void Add(const Seen& s);
    const Seen* Back();
    const Seen* Forward();
    bool CanGoBack() const { return pos_ > 0; }
    bool CanGoForward() const { return pos_ + 1 < seen_.size(); }
    // The newest n, newest first.
    std::vector<Seen> Newest(std::size_t n) const;
    const std::vector<Seen>& All() const { return seen_; }

    std::string Serialize() const;  // UTF-8
    // Nothing when the text is not such a file.
    static std::optional<THistory> Parse(std::string_view utf8);

private:
    std::vector<Seen> seen_;
    std::size_t pos_ = 0;
};

struct WordEntry {
    EntryKind kind = EntryKind::Character;
    std::string word, reading, sense;  // GBK
    std::string added;                 // YYYY-MM-DD
};

class TWordBook {
public:
    const std::vector<WordEntry>& Entries() const { return entries_; }
    bool Contains(EntryKind kind, const std::string& word) const;
    // Adds the entry, or removes it when it is in the book already; true when it was added.
    bool Toggle(const WordEntry& e);
    void Remove(std::size_t i);

    std::string Serialize() const;  // UTF-8
    static std::optional<TWordBook> Parse(std::string_view utf8);
    // For flash cards and spreadsheets: UTF-8 with a byte-order mark, CR LF, a header line
    // 字词,拼音,释义, fields quoted as RFC 4180 has it.
    std::string Csv() const;

private:
    std::vector<WordEntry> entries_;
};

// Loads a kept file. A missing file is an empty one; a file that cannot be read or is no such
// file is moved aside to PATH.damaged, so that nothing is lost, and the returned text says so
// (GBK); T starts afresh then.
template <typename T>
struct Loaded {
    T value;
    std::string problem;
};
Loaded<THistory> LoadHistory(const std::string& path);
Loaded<TWordBook> LoadWordBook(const std::string& path);
// Throws qj::FileError naming the file and the cause; the file is left as it was.
void SaveHistory(const std::string& path, const THistory& h);
void SaveWordBook(const std::string& path, const TWordBook& b);

// The first sense of an entry's explanation (GBK, lines apart by CR LF): the first line
// that holds more than a reading, without its sense number.
std::string FirstSense(const std::string& gbk);

}  // namespace qj::learn
