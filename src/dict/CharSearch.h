#pragma once
// The record tests of the character searches.
#include "dict/Records.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qj::dict {

// Total strokes equal the count.
bool MatchBiHua(const RavOdiRecord& rec, int strokes);

// The typed pinyin begins the first reading or everything after the first comma.
bool MatchPinYin(std::string_view readings, std::string_view pinyin);

// The record's character occurs in the typed text on a character boundary.
bool MatchHanZi(std::string_view character, std::string_view typed);

// Radical equals; remaining strokes 0 = any, negative = none, else k + r = total.
bool MatchBuShou(const RavOdiRecord& rec, std::string_view radical, int radicalStrokes, int remaining);

// Keywords separated by spaces (runs of spaces as one); only byte 32 separates.
std::vector<std::string> SplitKeywords(std::string_view keywords);

// Where the meaning condition looks: the choice list's 不使用, 小范围, 大范围.
enum class MeaningScope { Off = 0, Jijie = 1, Both = 2 };
// The choice list's position as a scope; anything else is off.
inline MeaningScope MeaningScopeAt(int listIndex) {
    return listIndex == 1 ? MeaningScope::Jijie : listIndex == 2 ? MeaningScope::Both : MeaningScope::Off;
}

struct CombinedQuery {
    std::string initial;  // one byte, or empty
    std::string radical;  // one two-byte character, or empty
    int minStrokes = 0;   // 0 = off
    std::vector<std::string> keywords;
    MeaningScope scope = MeaningScope::Off;  // the short explanation, or it and the detailed one
};

// Whether the explanations of a record hold one of the query's keywords under its scope
// (the detail database); may throw.
using MeaningTest = std::function<bool(int recordNumber)>;

bool MatchInitial(std::string_view readings, std::string_view initial);

// All conditions joined by "and". The meaning test runs for every record while the scope
// is on, also for records already turned away.
bool MatchCombined(const RavOdiRecord& rec, int recordNumber, const CombinedQuery& q, const MeaningTest& meaning);

}  // namespace qj::dict
