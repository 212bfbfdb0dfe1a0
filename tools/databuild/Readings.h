#pragma once
// Which readings a character's entry and index record carry.
#include "Pinyin.h"
#include "Unihan.h"

#include <map>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

namespace qjdata {

struct ReadingChoice {
    enum Tier { Standard, Modern, Historical, None } tier = None;
    std::vector<Reading> readings;  // distinct, the customary one first; then the most used first
    // The order the index record keeps: the pinyin search tries a record's first reading and
    // what follows the first comma, so this order decides what a typed prefix finds.
    std::vector<Reading> searchOrder;
    int sourceRefused = 0;  // source readings that are no syllable of Mandarin
};

// The 2013 standard dictionary's readings (kTGHZ2013) where it has the character, with
// kMandarin's customary reading put first, and the 1983 modern dictionary's (kXHC1983) after. Elsewhere kMandarin, then
// the source's readings that are real syllables, then the 1983 modern dictionary's (kXHC1983); kHanyuPinyin, which
// records many historical readings, only for a character none of these know.
ReadingChoice ChooseReadings(const UnihanEntry* u, const std::vector<std::string>& sourceReadings);

// Every syllable any reading field of Unihan gives the character, tones included.
std::set<Syllable> AnyReading(const UnihanEntry* u);

// A word's reading syllable by syllable, with the citation tones of 一 and 不 where the word
// list writes them as spoken ("yì xīn yí yì" for 一心一意 is yī xīn yī yì); empty when the
// reading does not go character by character.
std::vector<Syllable> CitationTones(std::string_view wordUtf8, std::string_view reading);

// How much each reading of a character is used: the frequencies of the words it stands in
// (itself alone among them), summed over a word list, character by character. The list
// writes 一 and 不 as spoken (yí, bú before a fourth tone); they count as their citation
// tones yī and bù.
class ReadingUse {
public:
    void Add(std::string_view wordUtf8, std::string_view reading, double frequency);
    const std::map<Syllable, double>* Of(char32_t cp) const;

private:
    std::unordered_map<char32_t, std::map<Syllable, double>> use_;
};

// The most used reading first, then the others by use; readings no word shows keep their
// order after them. A reading of several syllables (瓩 qiānwǎ) counts as unused.
void OrderByUse(std::vector<Reading>& readings, const std::map<Syllable, double>* use);

// The dictionary's first reading (the modern block's) goes first again unless the word list
// uses the reading now first at least this many times as much: the particles (了 le, 的 de,
// 着 zhe, 还 hái, 都 dōu) are used tens of times more than the dictionary's first reading,
// while where the list's evidence is weaker the dictionary's judgement stands (为 wéi, used a
// third as much as wèi, mostly because the list reads 为 standing alone as wèi).
inline constexpr double kUseOverDictionary = 4.0;
void KeepDictionaryFirst(std::vector<Reading>& readings, const Reading& first, const std::map<Syllable, double>* use);

// Toneless, distinct, joined by commas within the width (cut between readings).
std::string IndexReadings(const std::vector<Reading>& readings, std::size_t maxBytes, bool& cut);

}  // namespace qjdata
