#pragma once
// Traditional and variant forms to the simplified forms the dictionary is built on (長 → 长,
// 千鈞一髮 → 千钧一发), through OpenCC's t2s conversion, loaded once. A search takes the text
// as typed and, where it differs, as converted.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qj::variant {

class TSimplifier {
public:
    // The one converter of the process, opened at the first use that needs it.
    static TSimplifier& Shared();
    ~TSimplifier();
    TSimplifier(const TSimplifier&) = delete;
    TSimplifier& operator=(const TSimplifier&) = delete;

    // GBK in and out. The text itself when nothing changes, or when it cannot be converted
    // (no converter, or a form GBK lacks).
    std::string Simplify(std::string_view gbk);
    // The converter's answer, never the table's: what the data build writes the table from.
    std::string SimplifyByConverter(std::string_view gbk);
    // Why there is no converter (GBK); empty when there is one.
    const std::string& Problem();

    // Single characters from then on come from the table the data build wrote with the same
    // converter, so that a look-up of one character does not load the converter's
    // dictionaries (a millisecond). A missing table changes nothing; one not as written is
    // not used, and the answer says why (GBK).
    std::string UseCharacterTable(const std::string& path);

private:
    TSimplifier();
    void Open();
    struct Library;
    std::unique_ptr<Library> lib_;
    bool opened_ = false;
    void* cc_ = nullptr;
    std::string problem_;
    bool tableInUse_ = false;
    std::string table_;                 // the table's lines as written
    std::vector<std::uint32_t> lines_;  // where each begins, in the order of their characters' bytes
};

// The text followed by its simplified form when that differs: a search for the characters
// of a text then finds both (長 finds 長 and 长).
std::string WithSimplified(const std::string& gbk);

// The table's lines: the two GBK bytes of a character, a tab, its simplified form, for each
// character of GBK that the converter changes.
std::string CharacterTable(TSimplifier& s);

}  // namespace qj::variant
