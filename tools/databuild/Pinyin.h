#pragma once
// Pinyin in its three spellings: with tone marks (as the sources write it), toneless
// (ü written v) and with tone numbers (zhong1; 5 for the neutral tone).
#include <string>
#include <string_view>
#include <vector>

namespace qjdata {

struct Syllable {
    std::string marked;    // normalised tone-mark spelling (UTF-8), "ɡ" made "g"
    std::string toneless;  // a-z only
    int tone = 5;
    std::string Numbered() const { return toneless + std::to_string(tone); }
};

// False when the text is not one pinyin syllable.
bool ParseSyllable(std::string_view text, Syllable& out);

// Splits on blanks (also the full-width space) and keeps what parses.
std::vector<Syllable> ParseSyllables(std::string_view text);

}  // namespace qjdata
