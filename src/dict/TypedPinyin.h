#pragma once
// Pinyin as people type it: capitals (Zhong), ü written ü, v or u: (lü, lv, lu:), a tone mark
// (zhōng) or a tone number after the syllable (zhong1, zhong 5, 0 for the neutral tone).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qj::dict {

struct TypedPinyin {
    std::string toneless;  // lower case, ü as v: what the index records hold
    int tone = 0;          // 1-4, 5 the neutral tone; 0 none given
};

// Nothing when the text (GBK) is not pinyin so typed: the search then takes it as before.
std::optional<TypedPinyin> ParseTypedPinyin(std::string_view gbk);

// Whether readings with tone numbers ("zhong1,zhong4") hold the syllable with the tone.
bool HasTonedReading(std::string_view numbered, const TypedPinyin& typed);

// The tone table of the dat folder: each character record's readings with tone numbers,
// a line a record. Loaded whole; what is wrong is said in words (GBK), empty when sound.
class TToneTable {
public:
    std::string Load(const std::string& path, std::size_t records);
    bool Loaded() const { return !lines_.empty(); }
    // Record n, counted from 1; empty past the table.
    std::string_view Readings(int n) const;

private:
    std::string text_;
    std::vector<std::string_view> lines_;
};

}  // namespace qj::dict
