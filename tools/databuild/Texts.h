#pragma once
// Repairs of dictionary texts (UTF-8) where a sure rule exists.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qjdata {

// Box-drawing characters that stand for other marks in the sources: ╝ after a zhuyin
// letter is the fourth-tone mark ˋ; ╠ is a dash, written "--" before a citation (as the
// sources write every other citation) and "—" elsewhere (dates, ranges, formulas).
// Returns how many were replaced.
int MapBoxDrawing(std::string& text);

// Punctuation the sources wrote in ASCII or as look-alikes, where a sure rule says what was
// meant: ASCII , ; ! between Chinese characters become ，；！ (a ? stays: as often it is a
// character the source lost); ASCII double quotes that
// pair up around Chinese text become “ ”; ɑ (the typesetter's a) becomes a; "～ ～", a
// reduplication with a blank inside, becomes "～～". Returns how many marks were changed.
int MendPunctuation(std::string& line);
// What MendPunctuation mends, still in the line (for the build's report).
bool HasAsciiPunctuation(std::string_view line);
// Drops each line that repeats the line before it; returns how many were dropped.
int DropRepeatedLines(std::vector<std::string>& lines);

// Byte offsets of the closing quotes ” that close no opening “ on their line.
std::vector<std::size_t> OrphanCloses(std::string_view text);

// The opening quotes of another source's texts, to mend a text that lost its own: a
// quotation “Q” there, with the two characters before it, restores “ (or "：“" where that
// was lost) before the same Q with the same two characters here. Applied only where
// exactly one place fits.
class QuoteIndex {
public:
    void Add(std::string_view text);
    // Mends the orphan closing quotes of text; returns how many were mended.
    int Mend(std::string& text) const;
    // How many orphans Mend would mend, without changing the text.
    int Mendable(const std::string& text) const;

private:
    struct Quote {
        std::string quote;   // Q, without its marks
        std::string before;  // the two characters before the opening mark(s)
        bool colon = false;  // the opening was "：“"
    };
    bool FindOne(std::string_view text, std::size_t close, std::size_t& at, std::string& insert) const;
    std::unordered_map<std::string, std::vector<Quote>> byTail_;  // key: Q's last (up to) six characters
};

// Unbalanced 《》: a doubled 》 where the text has more 》 than 《 loses one.
int BalanceTitleMarks(std::string& text);

// A run of two or more "?" (characters lost in a source).
bool HasLostCharacters(std::string_view text);

// Lines joined as the databases keep them, "<br>" between.
std::string JoinBr(const std::vector<std::string>& lines);

}  // namespace qjdata
