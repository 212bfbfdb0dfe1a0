#pragma once
// Pinyin in its spellings: tone marks (as the sources write it), toneless (ü written v)
// and tone numbers (zhong1; 5 for the neutral tone), checked against the syllables of
// Mandarin.
#include <string>
#include <string_view>
#include <vector>

namespace qjdata {

struct Syllable {
    std::string toneless;        // a-z only, ü as v
    int tone = 5;                // 1-4, 5 neutral
    std::string Marked() const;  // the standard placement of the tone mark
    std::string Numbered() const { return toneless + std::to_string(tone); }
    bool operator==(const Syllable& o) const { return toneless == o.toneless && tone == o.tone; }
    bool operator<(const Syllable& o) const { return toneless != o.toneless ? toneless < o.toneless : tone < o.tone; }
};

// One reading of a character: one syllable, or a few for a unit character (瓩 qiānwǎ).
struct Reading {
    std::vector<Syllable> syllables;
    std::string Toneless() const;
    std::string Marked() const;
    std::string Numbered() const;  // jia1lun2
    bool operator==(const Reading& o) const { return syllables == o.syllables; }
};

// The one reading of `readings` spelt as `r` is without its tones (轮 lún for a source's lǔn);
// null when none or several are.
const Reading* OnlyOneSpeltAs(const std::vector<Reading>& readings, const Reading& r);

// A toneless spelling that Mandarin has as a syllable.
bool IsSyllable(std::string_view toneless);

// One syllable in tone-mark spelling (marks precomposed or combining, "ɡ" for g, any case).
// False when the text is not one syllable of Mandarin.
bool ParseSyllable(std::string_view text, Syllable& out);

// A reading as a source writes it. A run of letters that is not one syllable is taken as a
// unit reading only when it splits into syllables that each carry their own tone mark
// (千瓦 qiānwǎ), so that corrupt spellings ("bbpi", "guoguo", "diu1") are refused.
bool ParseReading(std::string_view text, Reading& out);

// Splits on blanks (also the full-width space) and keeps what parses as syllables.
std::vector<Syllable> ParseSyllables(std::string_view text);

// "zhōng,zhòng" or "zhong1,zhong4": readings joined by commas.
std::string JoinMarked(const std::vector<Reading>& r);
std::string JoinNumbered(const std::vector<Reading>& r);

}  // namespace qjdata
