#pragma once
// The idioms: both sources merged by text, their readings checked against the characters'
// readings, their texts repaired, and the 13000 of the idiom dictionary chosen.
#include "Pinyin.h"
#include "Texts.h"

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace qjdata {

struct IdiomTexts {
    std::string explanation, source, example;  // UTF-8; "无" already emptied
};

struct Idiom {
    std::string utf8, gbk;
    bool fromBysyk = false, fromXinhua = false;
    IdiomTexts bysyk, xinhua;
    std::string bysykPinyin, xinhuaPinyin;
    // built
    std::vector<Syllable> syllables;
    IdiomTexts texts;
    bool usable = true;  // no private-use character and no ★ that could not be repaired
    std::string sortToneless, sortNumbered;
};

struct IdiomCounts {
    int readingsFromOtherSource = 0;  // the first source's syllable count did not match
    int readingsDerived = 0;          // no source had one syllable per character
    int syllablesOk = 0;
    int syllablesFromOtherSource = 0;            // the other idiom source's syllable, a reading of the character
    int syllablesFromWordList = 0;               // taken from the word-reading list
    int syllablesOnlyReading = 0;                // the character's only reading
    int syllablesTieBroken = 0;                  // the two sources disagreed; the word list decided
    int syllablesFromWordListAgainstSource = 0;  // the list's modern reading over the source's
    int syllablesReviewed = 0;                   // set by the table of readings checked by hand
    int syllablesUnsettled = 0;                  // outside the character's readings, no rule settled it
    int authorMarks = 0;                         // "★author《work》" made "（author《work》）"
    int authorMarksLeft = 0;                     // a ★ that stands for a lost character
    int privateUseMended = 0;
    int privateUseMarked = 0;  // characters neither source has: "□", the mark of a lost character
    int quotesMended = 0;
    int titleColonsRestored = 0;  // 出处 "《画的梦》千家万户……”" given back its "：“"
    int sourcesLostOpenBefore = 0, sourcesLostOpenAfter = 0;  // 出处 with a ” and no “ before it
    int garbledReplaced = 0, garbledEmptied = 0;              // a text read one byte off: the other source's, or none
    int idiomNamesQuoted = 0;                                 // 同杞人忧天” given back its “
    LostStopIndex::Counts lostStops;                          // ⊥ for 。和 and the like
    int titleMarksBalanced = 0;
    int punctuationMended = 0;  // ASCII marks between Chinese text (死离生别,一似～)
    int leadingStops = 0;
    int unusable = 0;
};

// The frequency above which an idiom of the word list is in everyday use.
inline constexpr double kEverydayIdiom = 1e-11;

// What the idiom build needs to know of characters.
struct CharReadingsLookup {
    std::function<const std::set<Syllable>&(char32_t)> any;  // every reading Unihan gives
    std::function<std::vector<Reading>(char32_t)> chosen;    // the entry's readings
    // The readings of the 2013 standard dictionary (kTGHZ2013), else of the 1983 one.
    std::function<const std::set<Syllable>&(char32_t)> standard;
    // How often the word list's modern words use the idiom (a share of its corpus); 0 when
    // it does not list it.
    std::function<double(const std::string&)> frequency;
};

class IdiomSet {
public:
    // gbkOf: the GBK bytes of a UTF-8 text, empty when it is not all GBK.
    explicit IdiomSet(std::function<std::string(const std::string&)> gbkOf) : gbkOf_(std::move(gbkOf)) {}

    // Adds or finds an idiom; nullptr when its text cannot be an index record.
    Idiom* Find(const std::string& utf8);
    std::vector<Idiom>& All() { return idioms_; }
    std::size_t IndexOf(const std::string& utf8) const { return pos_.at(utf8); }
    bool Has(const std::string& utf8) const { return pos_.count(utf8) > 0; }

    void AddBysyk(const std::vector<std::vector<std::string>>& rows);
    void AddXinhua(const std::string& word, const std::string& pinyin, const IdiomTexts& texts);

    // Readings, then texts (the opening quotes restored from the curated set's quotations).
    void Build(const CharReadingsLookup& chars, const std::unordered_map<std::string, std::string>& wordReadings,
               IdiomCounts& counts, const LostStopIndex* modernWords = nullptr, const BigramCounts* bigrams = nullptr);

    const std::vector<std::string>& BysykOrder() const { return bysykOrder_; }
    const std::vector<std::string>& XinhuaOrder() const { return xinhuaOrder_; }

private:
    void BuildReading(Idiom& id, const CharReadingsLookup& chars,
                      const std::unordered_map<std::string, std::string>& wordReadings, IdiomCounts& counts);
    void BuildTexts(Idiom& id, const QuoteIndex& quotes, const LostStopIndex& stops, const BigramCounts* bigrams,
                    IdiomCounts& counts);

    std::function<std::string(const std::string&)> gbkOf_;
    std::vector<Idiom> idioms_;
    std::unordered_map<std::string, std::size_t> pos_;
    std::vector<std::string> bysykOrder_, xinhuaOrder_;
};

// An idiom's characters, without the comma that joins two clauses.
std::vector<char32_t> IdiomCharacters(const std::string& utf8);

// The spoken tone sandhi of 一 and 不 undone (the word list writes yì, yí, bú).
Syllable CitationTone(char32_t ch, Syllable s);

// The source's "★author《work》" as the curated set writes it, "（author《work》）"; false
// when a ★ remains (it stood for a lost character).
bool RepairAuthorMark(std::string& text, bool& changed);

bool HasPrivateUse(const std::string& utf8);

// Each private-use character, a character the source could not write, made "□", the mark of
// a lost character; a run of them ending the text is dropped. Returns the number marked.
int MarkLostCharacters(std::string& text);

}  // namespace qjdata
