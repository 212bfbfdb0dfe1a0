#pragma once
// Which readings a character's entry and index record carry.
#include "Pinyin.h"
#include "Unihan.h"

#include <set>
#include <string>
#include <vector>

namespace qjdata {

struct ReadingChoice {
    enum Tier { Standard, Modern, Historical, None } tier = None;
    std::vector<Reading> readings;  // distinct, the customary one first
    int sourceRefused = 0;          // source readings that are no syllable of Mandarin
};

// The 2013 standard dictionary's readings (kTGHZ2013) where it has the character, with
// kMandarin's customary reading put first. Elsewhere kMandarin, then the source's readings
// that are real syllables, then the 1983 modern dictionary's (kXHC1983); kHanyuPinyin,
// which records many historical readings, only for a character none of these know.
ReadingChoice ChooseReadings(const UnihanEntry* u, const std::vector<std::string>& sourceReadings);

// Every syllable any reading field of Unihan gives the character, tones included.
std::set<Syllable> AnyReading(const UnihanEntry* u);

// Toneless, distinct, joined by commas within the width (cut between readings).
std::string IndexReadings(const std::vector<Reading>& readings, std::size_t maxBytes, bool& cut);

}  // namespace qjdata
