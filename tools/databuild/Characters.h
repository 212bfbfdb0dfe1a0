#pragma once
// The characters of the dictionary: which 20823, in which order, with which radical,
// stroke count and readings.
#include "Pinyin.h"
#include "Readings.h"
#include "Unihan.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace qjdata {

struct CharInfo {
    int index = 0, frequency = 0, sourceStrokes = 0;
    std::string utf8, gbk, sourceRadical;
    std::vector<std::string> sourcePinyin;
    char32_t cp = 0;
    // built
    ReadingChoice readings;
    std::string radicalGbk;
    int strokes = 0;
    std::vector<std::string> jijie, xiangjie;  // lines
    std::string pointer;      // 同“X”。 or an English gloss, for a character without Chinese text
    std::string traditional;  // "長", "為、爲": the traditional forms
    std::string words;        // "长期(chángqī)、增长(zēngzhǎng)": the commonest words with it
};

struct CharacterCounts {
    std::size_t gbkCharacters = 0;
    int radicalsMapped = 0, strokesFromUnihan = 0;
    int standardReadings = 0, modernReadings = 0, historicalReadings = 0, noReadings = 0;
    int sourceReadingsRefused = 0;
};

// char_base.json's characters that are one two-byte GBK character, the rarest dropped down
// to `count`, in the source's order. gbkOf as in IdiomSet. Throws SourceError.
std::vector<CharInfo> ChooseCharacters(const nlohmann::json& charBase, std::size_t count,
                                       const std::function<std::string(const std::string&)>& gbkOf,
                                       CharacterCounts& counts);

// Radical of the table, stroke count and readings. Throws SourceError naming the characters
// for which no radical of the table is found.
void AssignRadicalsStrokesReadings(std::vector<CharInfo>& chars, const UnihanMap& unihan,
                                   const std::map<std::string, char32_t>& radicals,
                                   const std::function<std::string(const std::string&)>& gbkOf,
                                   const std::function<bool(const std::string&)>& isRadical, CharacterCounts& counts);

}  // namespace qjdata
