#pragma once
// The data build in stages: read the sources, choose the characters, their readings,
// radicals and explanations, choose the idioms, write the dat folder.
#include "Characters.h"
#include "Explanations.h"
#include "Idioms.h"
#include "Modern.h"
#include "Strokes.h"

#include <cstdio>
#include <string>

namespace qjdata {

struct Options {
    std::string sources, unihan, wubi, settings, out;
};

// Defects of the texts a reader sees, over the 3,500 common characters.
struct TextDefects {
    int orphanMendable = 0;  // an orphan ” the other source could mend
    int orphanAny = 0;       // any orphan ” (most have no sure repair)
    int rawHeader = 0;       // jijie beginning "长  chang"
    int detailHeader = 0;    // xiangjie with "… 部首 … 部首笔画 … 总笔画 …"
    int englishGloss = 0;
    int codeLines = 0;  // 郑码…
    int emptyNumbers = 0;
    int cutSenses = 0;  // a line cut short, or a text ending inside a parenthesis
    int boxDrawing = 0;
    int lostCharacters = 0;      // runs of "?"
    int asciiPunctuation = 0;    // ASCII , ; ! ? or quotes between Chinese, ɑ, "～ ～"
    int repeatedLines = 0;       // a line that repeats the one before
    int lostStops = 0;           // a symbol of row A1 between Chinese characters (⊥ for 。和)
    int detailLeftovers = 0;     // a debris first line of xiangjie, or a heading "刷2"
    int numberedForms = 0;       // "(1)僥、儌" before the reading: the form counted as a sense
    int elementSymbols = 0;      // "金属元素。符号mn"
    long long medianLength = 0;  // of jijie, in characters
};

struct Coverage {
    int basic = 0, detailed = 0, pointer = 0, english = 0, nothing = 0;
    int pointerReadings = 0;  // pointers under the readings the two forms share
};

struct BuildReport {
    CharacterCounts chars;
    ExplanationCounts texts;
    IdiomCounts idioms;
    StrokeCounts strokes;
    TextDefects before, after;
    Coverage coverage;
    // Of the 3,500: characters that kHanyuPinyin gave historical readings to when the
    // readings were not yet chosen by tier (the report's before figure).
    int commonWithHistoricalReadings = 0;
    int quotesMendedBasic = 0, quotesMendedDetail = 0, readingsCut = 0, mendedByHand = 0;
    int punctuationMended = 0, repeatedLinesDropped = 0, detailLinesTidied = 0, elementSymbols = 0;
    int degreeSigns = 0;                    // 37癱 for 37℃, 90暗亩劢? for 90° and a shifted run
    int latinBytes = 0;                     // fianc閉 for fiancé]
    int detailColons = 0, detailGlued = 0;  // the detailed texts' copies of the modern senses
    LostStopIndex::Counts stops;
    int firstReadingByUse = 0;  // entries whose first reading the word list's use changed
    // The 3,500 common characters' 简介: char_common_detail's record where it is the
    // character's own, else the detailed text's modern block.
    struct Basic {
        int fromRecord = 0, fromModern = 0, other = 0;
        int notOwnBefore = 0;  // records that fail their checks, shown before
        int gluedRecords = 0;  // records glued where the modern block is not, the block taken instead
        int noReadingBefore = 0, noReadingAfter = 0;  // no reading line
        int foreignBefore = 0, foreignAfter = 0;      // explains a reading the entry lacks
        int gluedBefore = 0, gluedAfter = 0;          // entries with a sense glued to its examples
        int colonsByWord = 0, colonsByTilde = 0, colonsByDefinition = 0, colonsByClause = 0, colonsByNumber = 0,
            colonsAfterOf = 0, colonsAfterGloss = 0, colonsAfterTerm = 0, colonsAfterSynonyms = 0,
            colonsByLaterExample = 0, colonsByWitness = 0, colonsAfterWordSynonyms = 0, colonsBeforePronoun = 0,
            colonsAfterAttribute = 0, colonsByLaterLength = 0, colonsByPairedExamples = 0,
            colonsByPairAmongExamples = 0, colonsBeforeTildeWord = 0, colonsBeforeBa = 0, colonsByTildeAfterClause = 0,
            colonsAfterNamedTerm = 0, colonsByWitnessedDefinition = 0, colonsByHand = 0;
        int restartedLines = 0;  // a lost word's senses, numbered from 1 inside a reading's
        int readingsAdded = 0;   // a reading the chosen text lacks, from the other source
        int readingsFromDetail = 0, readingsFromDetailCommon = 0;  // ... from the detailed text's definitions
        int missingReadingsBefore = 0, missingReadingsAfter = 0;   // lack a kXHC1983 reading
    } basic;
    int readingsDroppedFromBasic = 0;  // all entries
    int withTraditional = 0, withWords = 0;
    int simplifiedCharacters = 0;  // lines of the table of single characters
    int wordsQuoted = 0;           // 亦称狸子” given back its “
    int commentaryQuotes = 0;      // 》。注有胆气也。” given back its ：“
    int speechQuotes = 0;          // 子曰见贤思齐焉。”--《论语》 given back its ：“
    std::size_t idiomCount = 0, fullList = 0, miniList = 0;
    std::string firstIdiom, lastIdiom;
    int idiomSyllablesOutsideBefore = 0, idiomStarsBefore = 0, idiomPrivateUseBefore = 0;
    double seconds = 0;
};

// Everything read from the data sets and Debian's files.
struct SourceSet {
    UnihanMap unihan;
    std::map<std::string, char32_t> radicals;
    std::unordered_map<std::string, std::string> wubi;  // character to its full codes
    nlohmann::json charBase, words, xinhuaIdioms;
    nlohmann::ordered_json charDetail;
    std::vector<std::vector<std::string>> bysyk;
    std::vector<std::string> thuocl;
    std::unordered_map<std::string, std::string> wordReadings;  // pinyin-pro: idiom to reading
    ReadingUse readingUse;  // pinyin-pro's modern words: how much each reading is used
    WordList wordList;      // the same words, and the words the detailed texts explain
    ClauseIndex clauses;    // every text's clauses, for where a definition ends
    // derived
    std::unordered_map<std::string, std::vector<XinhuaWord>> xinhuaTexts;  // by character
    std::unordered_map<std::string, const nlohmann::ordered_json*> detailOf;
    QuoteIndex quotes;     // the intact quotations of both character sources
    LostStopIndex stops;   // their sentences around each "。"
    BigramCounts bigrams;  // the pairs of characters of every text, to tell a text read one byte off
    int mendedByHand = 0;  // texts with lost bytes mended by hand
};
SourceSet LoadSources(const Options& o);

BuildReport BuildDat(const Options& o);
// The other source's words of a character (UTF-8), the character itself first.
std::vector<const XinhuaWord*> WordsOf(const SourceSet& s, const std::string& ch);

std::vector<std::string> SplitBr(std::string_view text);

}  // namespace qjdata
