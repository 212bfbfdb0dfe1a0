/*
 * Parses pinyin into toneless letters plus a tone number, and spells it back with marks or digits.
 * Text is first broken into letters that each carry a tone; a range of letters is then checked
 * against a fixed syllable inventory and reduced to one Syllable. The parsers for a single
 * syllable and for a whole reading both rest on these two steps. Inside the code ü is v and the
 * neutral tone is 5, and v turns back into ü only in the spelling with marks.
 */
#include "Pinyin.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace qjdata {
namespace utf8 = qj::utf8;
namespace {

// Every toneless syllable of standard Mandarin (ü as v), interjections included.
constexpr std::string_view kSyllables[] = {
    "a",      "ai",    "an",    "ang",   "ao",    "ba",    "bai",   "ban",   "bang",  "bao",    "bei",   "ben",
    "beng",   "bi",    "bian",  "biao",  "bie",   "bin",   "bing",  "bo",    "bu",    "ca",     "cai",   "can",
    "cang",   "cao",   "ce",    "cei",   "cen",   "ceng",  "cha",   "chai",  "chan",  "chang",  "chao",  "che",
    "chen",   "cheng", "chi",   "chong", "chou",  "chu",   "chua",  "chuai", "chuan", "chuang", "chui",  "chun",
    "chuo",   "ci",    "cong",  "cou",   "cu",    "cuan",  "cui",   "cun",   "cuo",   "da",     "dai",   "dan",
    "dang",   "dao",   "de",    "dei",   "den",   "deng",  "di",    "dia",   "dian",  "diao",   "die",   "ding",
    "diu",    "dong",  "dou",   "du",    "duan",  "dui",   "dun",   "duo",   "e",     "ei",     "en",    "eng",
    "er",     "fa",    "fan",   "fang",  "fei",   "fen",   "feng",  "fiao",  "fo",    "fou",    "fu",    "ga",
    "gai",    "gan",   "gang",  "gao",   "ge",    "gei",   "gen",   "geng",  "gong",  "gou",    "gu",    "gua",
    "guai",   "guan",  "guang", "gui",   "gun",   "guo",   "ha",    "hai",   "han",   "hang",   "hao",   "he",
    "hei",    "hen",   "heng",  "hm",    "hng",   "hong",  "hou",   "hu",    "hua",   "huai",   "huan",  "huang",
    "hui",    "hun",   "huo",   "ji",    "jia",   "jian",  "jiang", "jiao",  "jie",   "jin",    "jing",  "jiong",
    "jiu",    "ju",    "juan",  "jue",   "jun",   "ka",    "kai",   "kan",   "kang",  "kao",    "ke",    "kei",
    "ken",    "keng",  "kong",  "kou",   "ku",    "kua",   "kuai",  "kuan",  "kuang", "kui",    "kun",   "kuo",
    "la",     "lai",   "lan",   "lang",  "lao",   "le",    "lei",   "leng",  "li",    "lia",    "lian",  "liang",
    "liao",   "lie",   "lin",   "ling",  "liu",   "lo",    "long",  "lou",   "lu",    "luan",   "lun",   "luo",
    "lv",     "lve",   "m",     "ma",    "mai",   "man",   "mang",  "mao",   "me",    "mei",    "men",   "meng",
    "mi",     "mian",  "miao",  "mie",   "min",   "ming",  "miu",   "mo",    "mou",   "mu",     "n",     "na",
    "nai",    "nan",   "nang",  "nao",   "ne",    "nei",   "nen",   "neng",  "ng",    "ni",     "nian",  "niang",
    "niao",   "nie",   "nin",   "ning",  "niu",   "nong",  "nou",   "nu",    "nuan",  "nun",    "nuo",   "nv",
    "nve",    "o",     "ou",    "pa",    "pai",   "pan",   "pang",  "pao",   "pei",   "pen",    "peng",  "pi",
    "pian",   "piao",  "pie",   "pin",   "ping",  "po",    "pou",   "pu",    "qi",    "qia",    "qian",  "qiang",
    "qiao",   "qie",   "qin",   "qing",  "qiong", "qiu",   "qu",    "quan",  "que",   "qun",    "ran",   "rang",
    "rao",    "re",    "ren",   "reng",  "ri",    "rong",  "rou",   "ru",    "rua",   "ruan",   "rui",   "run",
    "ruo",    "sa",    "sai",   "san",   "sang",  "sao",   "se",    "sen",   "seng",  "sha",    "shai",  "shan",
    "shang",  "shao",  "she",   "shei",  "shen",  "sheng", "shi",   "shou",  "shu",   "shua",   "shuai", "shuan",
    "shuang", "shui",  "shun",  "shuo",  "si",    "song",  "sou",   "su",    "suan",  "sui",    "sun",   "suo",
    "ta",     "tai",   "tan",   "tang",  "tao",   "te",    "tei",   "teng",  "ti",    "tian",   "tiao",  "tie",
    "ting",   "tong",  "tou",   "tu",    "tuan",  "tui",   "tun",   "tuo",   "wa",    "wai",    "wan",   "wang",
    "wei",    "wen",   "weng",  "wo",    "wu",    "xi",    "xia",   "xian",  "xiang", "xiao",   "xie",   "xin",
    "xing",   "xiong", "xiu",   "xu",    "xuan",  "xue",   "xun",   "ya",    "yan",   "yang",   "yao",   "ye",
    "yi",     "yin",   "ying",  "yo",    "yong",  "you",   "yu",    "yuan",  "yue",   "yun",    "za",    "zai",
    "zan",    "zang",  "zao",   "ze",    "zei",   "zen",   "zeng",  "zha",   "zhai",  "zhan",   "zhang", "zhao",
    "zhe",    "zhei",  "zhen",  "zheng", "zhi",   "zhong", "zhou",  "zhu",   "zhua",  "zhuai",  "zhuan", "zhuang",
    "zhui",   "zhun",  "zhuo",  "zi",    "zong",  "zou",   "zu",    "zuan",  "zui",   "zun",    "zuo",
};

// Built on first use and kept for the rest of the run. The views in the set point at the table's
// string literals, which live as long as the program.
const std::unordered_set<std::string_view>& Inventory() {
    static const std::unordered_set<std::string_view> set(std::begin(kSyllables), std::end(kSyllables));
    return set;
}

// A precomposed character taken apart into its base letter and tone.
struct Mark {
    char32_t cp;
    char base;
    int tone;  // 0: no tone of its own
};

// Entries with tone 0 change only the letter: ü gives v and ê gives e, and a combining mark that
// follows can still set the tone.
constexpr Mark kMarks[] = {
    {U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1}, {U'é', 'e', 2}, {U'ě', 'e', 3},
    {U'è', 'e', 4}, {U'ī', 'i', 1}, {U'í', 'i', 2}, {U'ǐ', 'i', 3}, {U'ì', 'i', 4}, {U'ō', 'o', 1}, {U'ó', 'o', 2},
    {U'ǒ', 'o', 3}, {U'ò', 'o', 4}, {U'ū', 'u', 1}, {U'ú', 'u', 2}, {U'ǔ', 'u', 3}, {U'ù', 'u', 4}, {U'ǖ', 'v', 1},
    {U'ǘ', 'v', 2}, {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4}, {U'ü', 'v', 0}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4},
    {U'ḿ', 'm', 2}, {U'ê', 'e', 0}, {U'ế', 'e', 2}, {U'ề', 'e', 4}, {U'ɡ', 'g', 0}, {U'ɑ', 'a', 0},
};

// Letters with their tones: one entry per letter, tone 0 where the letter carries none.
struct Letter {
    char c;
    int tone;
};

// Refuses the whole text at the first code point it does not know, blanks, digits and apostrophes
// among them, and refuses empty text. After a refusal out may hold the letters read so far.
bool Letters(std::string_view text, std::vector<Letter>& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = utf8::Next(text, i);
        if (cp >= 'A' && cp <= 'Z') cp = cp - 'A' + 'a';
        if (cp >= 'a' && cp <= 'z') {
            out.push_back({static_cast<char>(cp), 0});
            continue;
        }
        // A combining mark belongs to the letter before it, so it cannot open the text. A second
        // tone mark on the same letter replaces the first.
        if (cp == 0x0304 || cp == 0x0301 || cp == 0x030C || cp == 0x0300) {  // combining marks
            if (out.empty()) return false;
            out.back().tone = cp == 0x0304 ? 1 : cp == 0x0301 ? 2 : cp == 0x030C ? 3 : 4;
            continue;
        }
        // Only the letter changes and its tone stays, so u + caron + diaeresis and u + diaeresis +
        // caron both end as v with tone 3.
        if (cp == 0x0308) {  // combining diaeresis: u + ̈ is ü
            if (out.empty() || out.back().c != 'u') return false;
            out.back().c = 'v';
            continue;
        }
        const Mark* m = std::find_if(std::begin(kMarks), std::end(kMarks), [cp](const Mark& k) { return k.cp == cp; });
        if (m == std::end(kMarks)) return false;
        out.push_back({m->base, m->tone});
    }
    return !out.empty();
}

// Joins the letters from `from` up to, but not including, `to` and checks them as one syllable.
// out is overwritten even when the answer is false. With no mark in the range the tone stays at
// the default 5.
bool FromLetters(const std::vector<Letter>& letters, std::size_t from, std::size_t to, Syllable& out) {
    out = Syllable{};
    int marks = 0;
    for (std::size_t k = from; k < to; ++k) {
        out.toneless += letters[k].c;
        if (letters[k].tone) {
            out.tone = letters[k].tone;
            ++marks;
        }
    }
    // Sources write lü as lu now and then; ju, qu, xu, yu are always u, so a ü written
    // there (jǜ) is the same syllable.
    if (out.toneless.size() >= 2 && std::strchr("jqxy", out.toneless[0]) && out.toneless[1] == 'v')
        out.toneless[1] = 'u';
    // Checked after the ü rewrite: jǜ arrives as jv, which the inventory lacks, and passes as ju
    // with tone 4, while nǚ stays nv.
    if (!IsSyllable(out.toneless)) return false;
    // Two marks mean two syllables run together: xīān has the letters of xian, yet must not pass
    // as that one syllable.
    return marks <= 1;
}

// Spells one letter in UTF-8, marked when the tone is 1 to 4 and bare otherwise.
std::string WithMark(char base, int tone) {
    static const char32_t table[][4] = {
        {U'ā', U'á', U'ǎ', U'à'}, {U'ē', U'é', U'ě', U'è'}, {U'ī', U'í', U'ǐ', U'ì'},
        {U'ō', U'ó', U'ǒ', U'ò'}, {U'ū', U'ú', U'ǔ', U'ù'}, {U'ǖ', U'ǘ', U'ǚ', U'ǜ'},
    };
    // The order here is the row order of the table: v is at position 5, so v with tone 3 reads row
    // 5, column 2, which is ǚ.
    const char* bases = "aeiouv";
    const char* at = std::strchr(bases, base);
    // Must come before the lookups, since tone - 1 is an array index there.
    if (tone < 1 || tone > 4) return base == 'v' ? "ü" : std::string(1, base);
    if (at) return utf8::Encode(table[at - bases][tone - 1]);
    // m and n standing alone
    static const char32_t combining[] = {0x0304, 0x0301, 0x030C, 0x0300};
    if (base == 'n' && tone == 2) return "ń";
    if (base == 'n' && tone == 3) return "ň";
    if (base == 'n' && tone == 4) return "ǹ";
    if (base == 'm' && tone == 2) return "ḿ";
    // What is not handled above, such as m with tone 4, becomes the letter followed by its
    // combining mark.
    return std::string(1, base) + utf8::Encode(combining[tone - 1]);
}

}  // namespace

bool IsSyllable(std::string_view toneless) { return Inventory().count(toneless) > 0; }

// Picks the one letter that bears the mark, then spells letter by letter. A neutral tone leaves
// `at` as npos, which no position equals, so no letter is marked.
std::string Syllable::Marked() const {
    const std::string& t = toneless;
    std::size_t at = std::string::npos;
    if (tone >= 1 && tone <= 4) {
        // The choice is a, then e, then the o of ou, then the last of i, o, u, v: gui marks i, liu
        // marks u, xiong marks o. ou needs its own case because the last vowel of zhou would be u.
        if ((at = t.find('a')) == std::string::npos && (at = t.find('e')) == std::string::npos) {
            const std::size_t ou = t.find("ou");
            if (ou != std::string::npos) at = ou;
            else at = t.find_last_of("iouv");
        }
        // Syllables without a vowel carry the mark on the first m or n, as hng does on its n.
        if (at == std::string::npos) at = t.find_first_of("mn");
    }
    std::string out;
    for (std::size_t k = 0; k < t.size(); ++k) out += WithMark(t[k], k == at ? tone : 0);
    return out;
}

// Nothing stands between the syllables, so xi + an and xian give the same string, and comparisons
// by this spelling treat them as equal.
std::string Reading::Toneless() const {
    std::string s;
    for (const Syllable& y : syllables) s += y.toneless;
    return s;
}
std::string Reading::Marked() const {
    std::string s;
    for (const Syllable& y : syllables) s += y.Marked();
    return s;
}
// The digit closes each syllable, so xi1an1 and xian1 stay apart here.
std::string Reading::Numbered() const {
    std::string s;
    for (const Syllable& y : syllables) s += y.Numbered();
    return s;
}

// The text must be one syllable from end to end, without blanks. A syllable without a mark is
// accepted with tone 5.
bool ParseSyllable(std::string_view text, Syllable& out) {
    std::vector<Letter> letters;
    return Letters(text, letters) && FromLetters(letters, 0, letters.size(), out);
}

// Tries three forms in turn: syllables parted by blanks, one syllable, and a marked run to be
// split. out is emptied first and filled only on success, so a refusal leaves a reading with no
// syllables.
bool ParseReading(std::string_view text, Reading& out) {
    out = Reading{};
    std::vector<Syllable> parts = ParseSyllables(text);
    std::size_t words = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = utf8::Next(text, i);
        // Counts word starts, at the beginning of the text or after a space. Comparing this with
        // the parts shows what ParseSyllables dropped or split at a comma: jiā,lún gives two parts
        // but one word, so it is not taken as one reading.
        if (cp != ' ' && cp != 0x3000 && cp != '\t' && (at == 0 || text[at - 1] == ' ')) ++words;
    }
    if (parts.size() > 1 && parts.size() == words) {  // "jiā lún": one reading of two syllables
        for (const Syllable& s : parts)
            if (s.tone == 5) return false;
        out.syllables = parts;
        return true;
    }
    std::vector<Letter> letters;
    // Text that still has a blank in it ends here, since Letters knows no blanks.
    if (!Letters(text, letters)) return false;
    Syllable one;
    if (FromLetters(letters, 0, letters.size(), one)) {
        out.syllables = {one};
        return true;
    }
    // A unit reading run together: split where each part is a syllable with its own mark.
    std::vector<Syllable> split;
    std::size_t from = 0;
    while (from < letters.size()) {
        std::size_t best = 0;
        Syllable s;
        // Takes the longest marked syllable from this point and does not go back on it. For qiānwǎ
        // six letters fail, then five, and four give qian with tone 1; the rest is wa with tone 3.
        // For xīān the double mark rules out xian and xia, which leaves xī and ān.
        for (std::size_t to = letters.size(); to > from; --to) {
            Syllable t;
            if (FromLetters(letters, from, to, t) && t.tone != 5) {
                best = to;
                s = t;
                break;
            }
        }
        // An end is at least from + 1, so 0 can stand for no match. guoguo stops here because its
        // parts carry no mark.
        if (!best) return false;
        split.push_back(s);
        from = best;
    }
    if (split.size() < 2) return false;
    out.syllables = split;
    return true;
}

// Words that do not parse are dropped silently, so the list can be shorter than the text's words;
// callers that need a match compare counts.
std::vector<Syllable> ParseSyllables(std::string_view text) {
    std::vector<Syllable> list;
    std::string word;
    auto flush = [&] {
        Syllable s;
        if (!word.empty() && ParseSyllable(word, s)) list.push_back(s);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = utf8::Next(text, i);
        if (cp == ' ' || cp == '\t' || cp == 0x3000 || cp == ',') flush();
        else word.append(text.substr(at, i - at));
    }
    // The last word has no separator after it to flush it.
    flush();
    return list;
}

std::string JoinMarked(const std::vector<Reading>& r) {
    std::string out;
    for (const Reading& x : r) out += (out.empty() ? "" : ",") + x.Marked();
    return out;
}

std::string JoinNumbered(const std::vector<Reading>& r) {
    std::string out;
    for (const Reading& x : r) out += (out.empty() ? "" : ",") + x.Numbered();
    return out;
}

// Gives up at a second match, so zhōng and zhòng together yield null. The pointer refers into the
// caller's vector and holds only while that vector is unchanged.
const Reading* OnlyOneSpeltAs(const std::vector<Reading>& readings, const Reading& r) {
    const Reading* same = nullptr;
    for (const Reading& x : readings)
        if (x.Toneless() == r.Toneless()) {
            if (same) return nullptr;
            same = &x;
        }
    return same;
}

}  // namespace qjdata
