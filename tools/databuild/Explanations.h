#pragma once
// The two explanations of a character entry: 简介 (jijie), the basic senses, and 详解
// (xiangjie), the detailed text. UTF-8 lines; the caller joins them with "<br>".
#include "Pinyin.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qjdata {

// One entry of xinhua/word.json (a character has one per reading).
struct XinhuaWord {
    std::string explanation, more;
};

struct ExplanationCounts {
    int basicFromDetail = 0;      // the senses per reading of char_common_detail
    int basicDetailContents = 0;  // char_common_detail without senses: its general text
    int basicFromXinhua = 0;
    int basicFromDetailText = 0;
    int readingLinesFixed = 0;       // a reading line set to the character's standard reading
    int readingLinesDropped = 0;     // a reading line that is no pinyin
    int headersDropped = 0;          // the raw header line "长  chang"
    int classicalCopiesDropped = 0;  // lines before the headline that the detailed text has whole
    int headlineReadingsApart = 0;   // "壬rén天干第九位": the reading on a line of its own
    int emptyNumbersDropped = 0;     // "⒒" with nothing after it
    int cutLinesDropped = 0;         // a sense the source cut in the middle
    int cutLinesCompleted = 0;       // ... whose whole text the detailed text has
    int splitLinesJoined = 0;        // a sense the source broke over two lines
    int stockLinesDropped = 0;       // 搜索与“X”有关的… and the like
    int detailHeadersDropped = 0;    // "中 zhong 部首 丨 部首笔画 01 总笔画 04  中"
    int englishLinesDropped = 0;
    int codeLinesDropped = 0;   // 郑码… and 笔画数…笔顺编号… lines
    int numbersJoined = 0;      // "(1)" and its text on one line
    int traditionalLines = 0;   // the traditional form numbered as if it were a sense
    int traditionalFixed = 0;   // a wrong traditional form (长 shown as 閘)
    int variantLines = 0;       // "异体：墬": forms that are variants, not traditional forms
    int formsLeftOut = 0;       // forms Unihan does not know (弙 for 廣), or the character itself
    int foreignEntriesCut = 0;  // another character's entry run into the text (痣 …执（執）zhí)
};

// A detailed text's lines, normalised for telling a cut line from a whole one.
class MoreIndex {
public:
    explicit MoreIndex(const std::vector<const XinhuaWord*>& words);
    bool IsWholeLine(std::string_view line) const;
    bool IsCutLine(std::string_view line) const;  // a proper beginning of a line, not a line
    // The one whole line (without its glosses) that a cut line begins; empty if none or several.
    std::string Completion(std::string_view line) const;

private:
    std::vector<std::pair<std::string, std::string>> lines_;  // normalised, as written; sorted
};

// Every string of a JSON value, trimmed, the empty ones left out, in order.
void FlattenStrings(const nlohmann::ordered_json& j, std::vector<std::string>& out);

// A quotation ("…--《说文》"), a word origin ("(形声。…)") or a "又如" line.
bool IsClassical(const std::string& line);

// A line without its English glosses in brackets.
std::string WithoutGlosses(std::string_view line);

// Lines with their box-drawing characters mapped and their cut senses completed or dropped.
std::vector<std::string> CompleteLines(std::vector<std::string> lines, const MoreIndex& more,
                                       ExplanationCounts& counts);
bool EndsWithStop(std::string_view line);
// Ends inside a parenthesis or a title, or with a citation mark that names nothing.
bool IsBrokenOff(std::string_view line);

// Normal form for comparing texts of the two sources: no blanks, no English glosses in
// brackets, ASCII punctuation as its full-width form.
std::string Normalised(std::string_view text);

// The senses per reading of char_common_detail.json: the reading, then its senses, one a
// line; empty when the entry has none.
// any: every reading Unihan knows for the character, to tell a wrong tone on a reading line.
std::vector<std::string> BasicFromDetail(const nlohmann::ordered_json& entry, std::string_view ch,
                                         const std::vector<Reading>& readings, const std::set<Syllable>& any,
                                         const MoreIndex& more, ExplanationCounts& counts);

// The senses of the detailed text's first block, for a character whose sources give no
// basic text of their own (the basic texts are cut-down copies of it).
// A reading the entry carries that the basic text does not explain, with the detailed text's
// definitions of it: its numbered senses that carry an English gloss ("(1)老，年高 [old]"), the
// gloss, the quotations and the word origin left out (长 zhǎng). Returns the readings added.
int AddReadingsFromDetail(std::vector<std::string>& basic, const std::vector<std::string>& detail,
                          const std::vector<Reading>& carried);

std::vector<std::string> BasicFromDetailText(const std::vector<std::string>& detailLines, const MoreIndex& more,
                                             ExplanationCounts& counts);

// The basic explanations of xinhua/word.json with their debris removed, and without another
// character's entry run into them (`related`: the character's other forms, whose entries are not).
std::vector<std::string> BasicFromXinhua(std::string_view ch, const std::vector<const XinhuaWord*>& words,
                                         const MoreIndex& more, ExplanationCounts& counts,
                                         const std::vector<std::string>& related = {});

// The detailed texts of xinhua/word.json without the raw header, English gloss and code
// lines, each sense number on the line of its text. traditional and variants: the
// character's traditional and other variant forms (Unihan); a form that is neither is
// replaced by the traditional form when there is exactly one.
std::vector<std::string> DetailFromXinhua(std::string_view ch, const std::vector<const XinhuaWord*>& words,
                                          const std::vector<std::string>& traditional,
                                          const std::vector<std::string>& variants, ExplanationCounts& counts);

// The lines of basic texts as the sources give them (lines trimmed, empty ones dropped),
// to measure what the repairs change.
std::vector<std::string> RawLines(std::string_view text);

// Defects a reader sees, as the checks on the built folder count them.
bool IsRawHeaderLine(std::string_view ch, std::string_view line);
bool IsDetailHeaderLine(std::string_view line);
bool IsEnglishGlossLine(std::string_view line);
bool IsCodeLine(std::string_view line);
bool IsEmptySenseNumber(std::string_view line);
// "僥" or "僥、儌": the forms a block of the detailed text begins with.
bool IsFormList(std::string_view line);
// Does line i number the block's forms as sense (1) ("(1)" "僥、儌" "jiǎo", or "(1)僥、儌" "jiǎo")?
bool NumbersAForm(const std::vector<std::string>& lines, std::size_t i);
bool IsStockLine(std::string_view line);
bool EndsInsideParenthesis(std::string_view line);

}  // namespace qjdata
