#pragma once
// The modern basic explanation that ends each detailed text of xinhua/word.json, one block
// per reading ("长1", "cháng　ㄔㄤˊ", "(1)", "两端的距离～度。", …, "郑码…"), the word list
// of modern words, and what the 简介 is made of.
#include "Explanations.h"
#include "Pinyin.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qjdata {

struct ModernBlock {
    Reading reading;
    std::vector<std::string> senses;  // "(1)两端的距离～度。" or an unnumbered "〔～白〕色白…"
};

// The blocks of the character's detailed texts, one per reading (the first copy of each).
std::vector<ModernBlock> ModernBlocks(std::string_view ch, const std::vector<const XinhuaWord*>& words);

// Modern words: pinyin-pro's list with reading and frequency, and the words the detailed
// texts explain, which only serve to recognise a word.
class WordList {
public:
    void Add(std::string_view word, std::string_view reading, double frequency);
    void AddKnown(std::string_view word);
    // The word heads of a detailed text (a line of Chinese characters over a line of pinyin):
    // those whose pinyin is spelt syllable by syllable become known words; all are returned.
    std::vector<std::string> AddHeadsOf(std::string_view more);
    bool Knows(std::string_view word) const { return known_.count(std::string(word)) > 0; }
    // The idioms of the idiom lists: an example may be one ("正对着～腰截断" is 拦腰截断).
    void AddIdiom(std::string_view idiom) { idioms_.insert(std::string(idiom)); }
    bool KnowsIdiom(std::string_view idiom) const { return idioms_.count(std::string(idiom)) > 0; }
    // Is it one of pinyin-pro's modern words (not only a head of the detailed texts)?
    bool HasWord(const std::string& word) const { return frequency_.count(word) > 0; }
    // The list's frequency of a word; 0 for a word it does not list.
    double FrequencyOf(const std::string& word) const {
        const auto it = frequency_.find(word);
        return it == frequency_.end() ? 0.0 : it->second;
    }
    // Up to n words of the list with the character (itself alone not among them), the most
    // frequent first, each with its reading in citation tones: {"长期", "chángqī"}.
    std::vector<std::pair<std::string, std::string>> WordsWith(char32_t cp, std::size_t n,
                                                               bool (*fits)(const std::string&)) const;

private:
    struct Entry {
        std::string word, reading;
        double frequency;
    };
    std::vector<Entry> entries_;
    std::unordered_map<char32_t, std::vector<std::size_t>> byChar_;
    std::unordered_set<std::string> known_, idioms_;
    std::unordered_map<std::string, double> frequency_;
};

// The clauses the sources write between two marks, two to sixteen characters long: witnesses
// of where a definition ends and an example begins.
class ClauseIndex {
public:
    void Add(std::string_view text);
    bool Has(std::string_view clause) const { return clauses_.count(std::string(clause)) > 0; }

private:
    std::unordered_set<std::string> clauses_;
};

// The lines of the other source's detailed text of one character (those without ～: its
// examples written out), to find where a glued sense's example begins: a sentence written
// there too, from the start of a clause, is one.
class ExampleWitness {
public:
    explicit ExampleWitness(const std::vector<std::string>& texts);
    // Does a line write `example` (marks left out) from the start of a clause, where the two
    // characters before it are not those the definition ends with (a quotation that began
    // earlier, "夫也不良，歌以讯之" for 歌以～之)?
    bool Begins(std::u32string_view example, std::u32string_view before) const;
    // Does a line write `clause` whole, `previous` (when given) whole in the same line, and
    // not go on with `next` before its English gloss, its stop or its examples (水边；沿河的
    // 高地 goes on with 高地)? Then the clause ends a definition there.
    bool EndsDefinition(std::u32string_view clause, std::u32string_view previous, std::u32string_view next) const;

private:
    struct Line {
        std::u32string text;              // without its marks
        std::vector<std::size_t> starts;  // where a clause begins in it
        std::u32string before;            // the previous line's last two characters
    };
    std::vector<Line> lines_;
    std::vector<std::u32string> raw_;  // the lines as written
};
// A character the witness compares: marks, spaces and ASCII signs are left out.
bool WitnessKeeps(char32_t cp);

// A sense whose examples lost the "" before them ("人类生长活动的所在～球。～心说。"). Where
// the first example, its ～ read as the character, is a word the list knows, the colon goes
// before it (the longest such word: "底子质～" is 底子：质地); where the definition is one word
// or one character, before the ～; where no word is known but every later example begins
// with ～, before the first ～; where exactly one place in the clause of the first ～ leaves a
// definition clause and an example clause that are each a word or a clause the sources write
// elsewhere ("这指说话的同时～时候" is 同时：～时候), there; in a measure word's sense, before the
// number its first example begins with ("东西两～帽子"); after a definition that ends with 的
// ("在后的～卷"), with a gloss in parentheses ("排泄（大小便）～屎") or with a quoted term it names or
// is set against ("与“纵”相对～贯东西"); after one-character synonyms or synonyms of a word each
// ("丢失，遗失清查一下～了"), where the first example has a later one's shape, or where the other
// source's detailed text writes the example out ("他办事麻利，真成"), or before a pronoun the
// example sentence begins with ("能干她真～"), after an attribute and its degree ("程度深～色"), or
// where only one later example's length fits the first ("体裁长干～。兵车～").
// Otherwise the sense stays as it is.
enum class ColonRepair {
    NotGlued,
    ByWord,
    ByDefinition,
    ByTilde,
    ByClause,
    ByNumber,
    AfterOf,
    AfterGloss,
    AfterTerm,
    AfterSynonyms,
    ByLaterExample,
    AfterWordSynonyms,
    ByWitness,
    BeforePronoun,
    AfterAttribute,
    ByLaterLength,
    ByPairedExamples,
    ByPairAmongExamples,
    BeforeTildeWord,
    BeforeBa,
    ByTildeAfterClause,
    AfterNamedTerm,
    ByWitnessedDefinition,
    ByHand,  // set by ApplyReviewedColon, not by the rules
    Left
};
ColonRepair RestoreExampleColon(std::string& sense, std::string_view ch, const WordList& words,
                                const ClauseIndex* clauses = nullptr, const ExampleWitness* witness = nullptr);
// Glued senses of the commonest characters read by hand where no rule is sure: puts the
// colon where the table says and returns true; false for any other line.
bool ApplyReviewedColon(std::string& sense, std::string_view ch);
// A sense with ～ examples and no colon (the bracketed word "〔～白〕…" needs none).
bool IsGluedSense(std::string_view sense);
// One whose colon is lost: not one whose examples a 如 brings in (（a.表禁止，如～了”), which
// needs none. What the build's report counts.
bool LacksExampleColon(std::string_view sense);

// Is char_common_detail's record the character's own modern text? Every reading it explains
// is one of the character's modern readings, its senses are numbered modern senses (no
// quotations, no word origins) that write the character or ～, and, where the detailed text
// has a modern block, the two share an example.
bool DetailRecordFits(const nlohmann::ordered_json& entry, std::string_view ch, const std::set<Syllable>& modern,
                      const std::vector<ModernBlock>& blocks);

// The blocks as 简介 lines: each reading on its line, then its senses.
std::vector<std::string> BasicFromModern(const std::vector<ModernBlock>& blocks);

// char_common_detail numbers a word's senses from 1 again inside a reading's ("5.正，端正",
// "1.讲正直的话。", "2.使人吃惊的话", "7.星宿名": the heading 【危言】 was lost): such a run is
// dropped, up to the next number that goes on from the reading's own. Returns how many lines.
int DropRestartedRuns(std::vector<std::string>& lines);

// For each reading the entry carries that the 简介 does not explain, the other source's senses
// of it (a reading line and its senses), where they read as a modern text: no quotation, word
// origin or word class, and one that writes the character or ～ (车 jū, 血 xiě, 调 tiáo).
// Returns how many readings were added.
int AddMissingReadings(std::vector<std::string>& lines, const std::vector<std::string>& other,
                       const std::vector<Reading>& carried, std::string_view ch);

// A reading line that differs from one reading of the entry only in its tone (嫉 written jī,
// the entry's jí), where no other line gives that reading, is given the entry's spelling.
// Returns how many.
int RelabelTones(std::vector<std::string>& lines, const std::vector<Reading>& carried);

// A 简介 of reading lines and their senses, in the order of `carried` (the entry's readings,
// the commonest first); the senses of a reading the entry does not carry are dropped, and
// lines before the first reading stay first. Returns how many readings were dropped.
int OrderReadingGroups(std::vector<std::string>& lines, const std::vector<Reading>& carried);

}  // namespace qjdata
