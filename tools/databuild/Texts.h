#pragma once
// Repairs of dictionary texts (UTF-8) where a sure rule exists.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qjdata {

// A Chinese character: the unified ideographs, their extensions and the compatibility block.
bool IsHan(char32_t cp);

// Box-drawing characters that stand for other marks in the sources: ╝ after a zhuyin
// letter is the fourth-tone mark ˋ; ╠ is a dash, written "--" before a citation (as the
// sources write every other citation) and "—" elsewhere (dates, ranges, formulas).
// Returns how many were replaced.
int MapBoxDrawing(std::string& text);

// Punctuation the sources wrote in ASCII or as look-alikes, where a sure rule says what was
// meant: ASCII , ; ! touching Chinese text become ，；！, a ? after a clause that asks ？
// (elsewhere it stays: as often it is a character the source lost); ASCII double quotes that
// pair up around Chinese text become “ ”, single ones ‘ ’, and a double quote whose partner
// was lost takes the side the marks around it show; ɑ (the typesetter's a) becomes a;
// "～ ～", a reduplication with a blank inside, becomes "～～", and so do other blanks a
// typesetter left beside Chinese marks. Returns how many marks were changed.
int MendPunctuation(std::string& line);
// Drops the blanks a typesetter left beside Chinese marks ("平～ 。", "写作 “镫”"), as
// MendPunctuation does; for the marks put in after it.
int DropDebrisBlanks(std::string& line);
// A quotation the source broke over two lines ("颈痈俗称"对" / "口疮"。"): its ASCII quotes,
// double or single, the last of a line with an odd number of them and the first of the
// next, made Chinese.
int PairQuotesAcrossLines(std::vector<std::string>& lines);
// What MendPunctuation mends, still in the line (for the build's report).
bool HasAsciiPunctuation(std::string_view line);
// Drops each line that repeats the line before it; returns how many were dropped.
int DropRepeatedLines(std::vector<std::string>& lines);

// A symbol of GBK's row A1 (from A1C0 on: ⊥ ♂ ◇ ∮ …) between two Chinese characters is, in
// the sources, a lost "。" plus the character of row BA with the same second byte (⊥ A1CD
// for 。和 BACD): a byte pair lost in the middle joined the two. Both sources mostly share the
// damage; where one has the sentence whole it confirms the rule. A symbol after a closing
// quote or parenthesis and before a Chinese character is one too ("主人”◇成为" for 主人”。后成为). Symbols that also
// stand in formulas (× ≠ → …) are restored only there, or where the character and the one after begin a modern word.
class LostStopIndex {
public:
    void Add(std::string_view text);      // a text of the sources
    void AddWord(std::string_view word);  // a modern word, or a head of the detailed texts
    void AddWordsOf(const LostStopIndex& other) {
        wordStarts_.insert(other.wordStarts_.begin(), other.wordStarts_.end());
    }
    struct Counts {
        int confirmed = 0;  // the other source has the sentence whole
        int byRule = 0;     // no copy either way: the rule alone
        int left = 0;       // contradicted, or a formula's sign
    };
    // Restores the symbols of the line; returns how many. A ～ of the line stands for the
    // entry's character `head` (UTF-8), which the other source may write out. `entry` is all
    // the entry's text: a sign whose character and the one after it are written there
    // elsewhere is a lost stop too (白胡阑 … 环→阑 for 环。胡阑).
    int Mend(std::string& line, std::string_view head, Counts& counts, std::string_view entry = {}) const;
    // How many such symbols stand between Chinese characters in the line.
    static int Count(std::string_view line);

private:
    std::unordered_set<std::string> windows_;     // two characters, "。", two characters
    std::unordered_set<std::string> wordStarts_;  // the first two characters of known words
};

// The detailed text's leftovers: first lines that are debris (a bare number, an unlabelled
// list like "早；", a style sheet's line) are dropped, and a homograph's heading "刷2" becomes
// "刷（二）". `head` is the entry's character (UTF-8). Returns how many lines it changed.
int TidyDetail(std::vector<std::string>& lines, std::string_view head);
// What TidyDetail mends, still in the text (for the build's report).
bool HasDetailLeftovers(const std::vector<std::string>& lines, std::string_view head);

// A source's lost bytes that no rule can see, mended by hand in the text of one word: 方's
// "90°的四边形或六个面" read one byte off after the degree sign and back in step after six
// characters (暗乃谋咝位蛄), the 六 whose second byte was lost being the only C1 character
// that fits (a cube's six faces); its next "。" and line break lost (～舟?(2)). Or a passage
// of another idiom run into one's source, which the other source has whole (画蛇添足's 子安能
// 为之足), or a slip both sources share where another copy and the title have it right (越王
// 勾践反国 in 卧薪尝胆). An erratum without a word mends every text. Returns how many it mended.
int MendByHand(std::string_view word, std::string& text);

// An element's symbol the source lower-cased ("金属元素。符号mn"), written as chemistry writes
// it (Mn); only after 元素 and 符号, and only a symbol of the periodic table. Returns how many.
int CapitaliseElementSymbols(std::string& line);
// A degree sign the source wrote as the single byte B0 of Latin-1 after a number: with the
// letter after it, read as one GBK character (37癱, 60癴, 0皉), it is ℃, ℉ or °R; before other
// GBK text it shifted every byte after it into nonsense up to the ? where the text falls back
// into step (90暗亩劢?重心): the degree sign and one lost character □ stand for that run, as
// nothing says which of its characters survived. Returns how many were mended.
int MendDegreeSigns(std::string& line);
// A Latin-1 letter or sign the source kept as its one byte, which with the ASCII character
// after it reads as one GBK character (fiancé] as fianc閉, a÷b as a鱞): the two again,
// after an ASCII letter, where GBK can hold the letter. Returns how many.
int MendLatinBytes(std::string& line);

// An idiom's source "孙犁《画的梦》千家万户的年画……。”" that lost the "：“" between the
// title (and its chapter: 第六十一回, 卷三十八, or an issue: 1983.1.6, 1996年第17期) and the
// passage: restored when the passage
// closes with ” and nothing opens it. A passage that begins with two numerals or more is
// left, since it cannot be told from a bare chapter (七四). Returns whether it mended.
bool RestoreTitleColon(std::string& source);
// A commentary's quotation after a citation that lost its "：“" (勇胆猛戾。--《荀子·脩身》。注有胆气也。”
// → 注：“有胆气也。”; 》。师古曰…”, 》。索隐…”); true when mended.
bool RestoreCommentaryQuote(std::string& line);
// A speech quoted in a citation line that lost its "：“" (子曰见贤思齐焉。”--《论语·里仁》 → 子曰：“见贤思齐焉。”);
// true when mended.
bool RestoreSpeechQuote(std::string& line);

// An orphan ” that closes the name of an idiom ("同杞人忧天”", "亦作同心协济”", "，无伤大雅”")
// gets back its “ before the name: the longest idiom of four characters or more that ends at
// the ” and follows 同, 作, 说, 称, 即, 见, 为 or a pause. Returns how many.
int QuoteNamedIdioms(std::string& text, const std::function<bool(const std::string&)>& isIdiom);

// The same in a character's texts: an orphan ” that closes a word of the modern list after
// 同, 作, 称, 即, 见, 为, 与, 叫, 指, 通 or a stop (亦称“狸子”, 见“逶迤”), or a single character
// after 同, 通, 作 or 即 where that and the character are no word (通“叚”; not 相当于即使”, which
// is 即使), or after 与 before a comparison (与“近”相对; not 吾谁与归”). Returns how many.
int QuoteNamedWords(std::string& text, const std::function<bool(const std::string&)>& isWord);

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

// How often each pair of adjacent Chinese characters stands in the sources' texts.
class BigramCounts {
public:
    void Add(std::string_view text);
    unsigned Count(char32_t a, char32_t b) const;

private:
    std::unordered_map<std::uint64_t, unsigned> counts_;
};

// A text that lost a byte in the source, so that from there its GBK pairs are read one byte
// off ("任肷钕嗵疽" for 任昉深相叹异): a run of four characters or more, each of whose second
// bytes could be the first byte of a character (B0..F7), whose pairs the sources hardly
// have anywhere else (at most twice: the idiom's two copies), and which, read one byte off,
// gives three pairs or more in a row that the sources do have. gbk: the text in GBK.
bool HasShiftedGbk(std::string_view utf8Text, std::string_view gbk, const BigramCounts& bigrams);

// Lines joined as the databases keep them, "<br>" between.
std::string JoinBr(const std::vector<std::string>& lines);

}  // namespace qjdata
