#include "Texts.h"

#include "platform/GbkCodec.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cctype>

namespace qjdata {
namespace utf8 = qj::utf8;
using namespace std::literals;
namespace {

constexpr std::string_view kOpen = "“", kClose = "”", kColon = "：";

bool IsZhuyin(char32_t cp) { return (cp >= 0x3105 && cp <= 0x312F) || (cp >= 0x31A0 && cp <= 0x31BF); }

// The last n code points before byte offset end (fewer at the start of the text).
std::string_view LastChars(std::string_view s, std::size_t end, std::size_t n) {
    std::size_t b = end;
    for (std::size_t k = 0; k < n && b > 0; ++k) {
        --b;
        while (b > 0 && (static_cast<unsigned char>(s[b]) & 0xC0) == 0x80) --b;
    }
    return s.substr(b, end - b);
}

std::size_t CountChars(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// What may stand on either side of a Chinese comma: a character, or Chinese punctuation.
bool IsChineseSide(char32_t cp) {
    return IsHan(cp) || cp == U'～' || cp == U'“' || cp == U'”' || cp == U'‘' || cp == U'’' || cp == U'）' ||
           cp == U'（' || cp == U'》' || cp == U'《' || cp == U'」' || cp == U'「';
}

char32_t FullWidth(char32_t c) {
    switch (c) {
        case ',': return U'，';
        case ';': return U'；';
        case '!': return U'！';
        default: return 0;  // a ? between characters is as often a character the source lost
    }
}

char32_t NormalForm(char32_t c) {
    switch (c) {
        case U'﹐': return U'，';
        case U'﹑': return U'、';
        case U'﹒': return U'．';
        case U'﹔': return U'；';
        case U'﹕': return U'：';
        case U'﹖': return U'？';
        case U'﹗': return U'！';
        default: return 0;
    }
}

bool IsLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A Chinese character or mark, of the kind a sentence's punctuation stands beside.
bool IsChineseText(char32_t c) {
    return IsChineseSide(c) || std::u32string_view(U"，。、；：！？…—").find(c) != std::u32string_view::npos;
}
bool IsAsciiAlnum(char32_t c) { return IsLatin(c) || (c >= '0' && c <= '9'); }

// A mark a quotation ends before, or a place one begins after.
bool IsStop(char32_t c) { return std::u32string_view(U"。！？…").find(c) != std::u32string_view::npos; }
bool EndsQuoteBefore(char32_t c) {
    return std::u32string_view(U"，。、；：！？）》」 ").find(c) != std::u32string_view::npos;
}
bool BeginsQuoteAfter(char32_t c) {
    return std::u32string_view(U"，、；：（《「“‘ ").find(c) != std::u32string_view::npos || c == U'》';
}

// The places of ASCII quotes (mark " or ') that pair up around Chinese text: an even number
// of them on the line, and every pair holding a Chinese character and no ASCII letter. Single
// quotes also stand outside any letter or digit (a' and 23°7' are a prime, d'état an
// apostrophe), and may hold a symbol named in a Chinese sentence ('×'形符号).
std::vector<std::size_t> QuotePairs(const std::vector<char32_t>& cps, char32_t mark) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < cps.size(); ++i)
        if (cps[i] == mark) at.push_back(i);
    if (at.empty() || at.size() % 2 != 0) return {};
    const bool single = mark == '\'';
    for (std::size_t k = 0; k < at.size(); k += 2) {
        const std::size_t a = at[k], b = at[k + 1];
        if (single && ((a > 0 && IsAsciiAlnum(cps[a - 1])) || (b + 1 < cps.size() && IsAsciiAlnum(cps[b + 1]))))
            return {};
        const auto from = cps.begin() + static_cast<std::ptrdiff_t>(a) + 1,
                   to = cps.begin() + static_cast<std::ptrdiff_t>(b);
        const bool named = single && std::none_of(from, to, IsAsciiAlnum) && b + 1 < cps.size() && IsHan(cps[b + 1]);
        if ((std::none_of(from, to, IsHan) && !named) || std::any_of(from, to, IsLatin)) return {};
    }
    return at;
}

// An ASCII double quote left beside Chinese text once the pairs are made: the source lost its
// partner (《书．顾命》"四人綦弁……夹两阶戺。"孔传"堂廉曰戺). Which of “ ” it is, the marks around it
// say: one after a stop or before a closing mark ends a quotation, one after an opening mark
// or at the line's start begins one; between two characters it ends the quotation the line
// has open, else begins one. Quotes with Latin text on both sides stay.
int MendLoneQuotes(std::vector<char32_t>& cps) {
    int changed = 0;
    bool open = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'“') open = true;
        if (cps[i] == U'”') open = false;
        if (cps[i] != '"') continue;
        const char32_t before = i > 0 ? cps[i - 1] : U' ', after = i + 1 < cps.size() ? cps[i + 1] : U' ';
        if (!IsChineseText(before) && !IsChineseText(after)) continue;
        bool closes = open;
        if (IsStop(before) || (EndsQuoteBefore(after) && !BeginsQuoteAfter(before))) closes = true;
        else if (BeginsQuoteAfter(before) || i == 0) closes = false;
        cps[i] = closes ? U'”' : U'“';
        open = !closes;
        ++changed;
    }
    return changed;
}

// A blank beside a Chinese mark or a ～, with Chinese text or a mark on its other side
// ("～ 火", "平～ 。", "（公元1767年） 冬"), or ideographic blanks between two characters
// ("被　毁"), are left by a typesetter; a blank between two characters may part two names
// (韩愈 孟郊) and stays, as do those beside letters, digits and pinyin.
bool BlankIsDebris(char32_t before, const std::vector<char32_t>& cps, std::size_t i) {
    static constexpr std::u32string_view kMarks = U"，。；：、！？（）《》〈〉“”‘’【】〔〕［］…—～∶";
    bool ideographic = true;
    std::size_t j = i;
    for (; j < cps.size() && (cps[j] == ' ' || cps[j] == 0x3000); ++j) ideographic &= cps[j] == 0x3000;
    if (j == cps.size()) return false;
    const char32_t after = cps[j];
    const auto mark = [](char32_t c) { return kMarks.find(c) != std::u32string_view::npos; };
    // One ideographic blank before the stop may hold a lost character's place (张崾　。).
    if (ideographic && j == i + 1 && IsHan(before) && after == U'。') return false;
    return (mark(before) && (IsHan(after) || mark(after))) || (IsHan(before) && mark(after)) ||
           (ideographic && IsHan(before) && IsHan(after));
}

}  // namespace

int DropDebrisBlanks(std::string& line) {
    if (line.find(' ') == std::string::npos && line.find("\u3000") == std::string::npos) return 0;
    const std::vector<char32_t> cps = utf8::Decode(line);
    std::vector<char32_t> out;
    int dropped = 0;
    for (std::size_t i = 0; i < cps.size(); ++i)
        if ((cps[i] == ' ' || cps[i] == 0x3000) && !out.empty() && BlankIsDebris(out.back(), cps, i)) ++dropped;
        else out.push_back(cps[i]);
    if (dropped) line = utf8::Encode(out);
    return dropped;
}

int MendPunctuation(std::string& line) {
    std::vector<char32_t> cps = utf8::Decode(line);
    int changed = 0;
    // The small forms of the marks first (参见“行望”﹑“道行”): the rules below read the marks.
    for (char32_t& c : cps)
        if (const char32_t normal = NormalForm(c)) {
            c = normal;
            ++changed;
        }
    // A book's title and its chapter lost the dot between them to "??" (《论语??子路》).
    for (std::size_t i = 1; i + 2 < cps.size(); ++i) {
        if (cps[i] != '?' || cps[i + 1] != '?' || !IsHan(cps[i - 1]) || !IsHan(cps[i + 2])) continue;
        const auto at = cps.begin() + static_cast<std::ptrdiff_t>(i);
        const auto open = std::find(std::make_reverse_iterator(at), cps.rend(), U'《');
        const auto shut = std::find(std::make_reverse_iterator(at), cps.rend(), U'》');
        const auto close = std::find(at, cps.end(), U'》');
        if (open == cps.rend() || (shut != cps.rend() && shut < open) || close == cps.end() ||
            std::find(at, close, U'《') != close)
            continue;
        cps[i] = U'·';
        cps.erase(at + 1);
        ++changed;
    }
    // Then the quotes: a comma after a quotation stands between ” and a character then.
    const std::vector<std::size_t> quotes = QuotePairs(cps, '"');
    for (std::size_t k = 0; k < quotes.size(); ++k) cps[quotes[k]] = k % 2 == 0 ? U'“' : U'”';
    changed += static_cast<int>(quotes.size());
    const std::vector<std::size_t> singles = QuotePairs(cps, '\'');
    for (std::size_t k = 0; k < singles.size(); ++k) cps[singles[k]] = k % 2 == 0 ? U'‘' : U'’';
    changed += static_cast<int>(singles.size());
    // Parentheses around Chinese text are Chinese ones (天颜(皇帝之面);天表 → 天颜（皇帝之面）；天表);
    // a sense number's "(1)", Latin "(rubia cordifolia)" and parentheses that do not pair stay.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '(') open.push_back(i);
        if (cps[i] != ')' || open.empty()) continue;
        const std::size_t j = open.back();
        open.pop_back();
        if (std::any_of(cps.begin() + static_cast<std::ptrdiff_t>(j) + 1, cps.begin() + static_cast<std::ptrdiff_t>(i),
                        IsHan)) {
            cps[j] = U'（';
            cps[i] = U'）';
            changed += 2;
        }
    }
    // A mark touching Chinese text on one side is the sentence's own, whatever stands on the
    // other: a formula (气体co,燃烧时), a dash before a citation (不复返,--唐), the line's end.
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t f = FullWidth(cps[i]);
        if (f && ((i > 0 && IsChineseText(cps[i - 1])) || (i + 1 < cps.size() && IsChineseText(cps[i + 1])))) {
            cps[i] = f;
            ++changed;
        }
    }
    // A ? after Chinese text that asks is a question mark (谁谓河广?曾不容刀, 狩者何?田狩也):
    // the clause before it has a question word, or ends with a particle that asks. Elsewhere
    // it may stand for a lost character (大?谓之鰬, 弹筝搏?而歌) and stays.
    static constexpr std::u32string_view kAsks[] = {U"多少", U"什么", U"多久", U"几时"};
    for (std::size_t i = 1; i < cps.size(); ++i) {
        if (cps[i] != '?' || !IsHan(cps[i - 1]) || (i + 1 < cps.size() && cps[i + 1] == '?')) continue;
        std::size_t b = i;
        while (b > 0 && (IsHan(cps[b - 1]) || cps[b - 1] == U'～')) --b;
        const std::u32string clause(cps.begin() + static_cast<std::ptrdiff_t>(b),
                                    cps.begin() + static_cast<std::ptrdiff_t>(i));
        if (std::u32string_view(U"乎耶吗呢哉欤邪么否吧罢诸与啊").find(clause.back()) != std::u32string_view::npos ||
            clause.find_first_of(U"谁何孰哪怎岂") != std::u32string::npos ||
            std::any_of(std::begin(kAsks), std::end(kAsks),
                        [&](std::u32string_view w) { return clause.find(w) != std::u32string::npos; })) {
            cps[i] = U'？';
            ++changed;
        }
    }
    changed += MendLoneQuotes(cps);
    std::vector<char32_t> out;
    out.reserve(cps.size());
    bool closes = false;  // a 』 later in the line
    for (std::size_t i = cps.size(); i-- > 0;) closes |= cps[i] == U'』';
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'ɑ') {
            out.push_back('a');
            ++changed;
        } else if (cps[i] == U'『' && !closes) {
            // A1BA, "。" and 汉 (BABA) read as one symbol when a byte was lost: 博学多才『末大乱.
            out.push_back(U'。');
            out.push_back(U'汉');
            ++changed;
        } else if ((cps[i] == ' ' || cps[i] == 0x3000) && !out.empty() && BlankIsDebris(out.back(), cps, i)) {
            ++changed;  // "～ ～", "平～ 。", "被　毁　：": the blank goes
        } else {
            out.push_back(cps[i]);
        }
    }
    if (changed) line = utf8::Encode(out);
    return changed;
}

int PairQuotesAcrossLines(std::vector<std::string>& lines) {
    int paired = 0;
    struct Mark {
        char ascii;
        std::string_view open, close;
    };
    for (const Mark m : {Mark{'"', "“", "”"}, Mark{'\'', "‘", "’"}}) {
        const auto quotes = [&](const std::string& l) { return std::count(l.begin(), l.end(), m.ascii); };
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            std::string &a = lines[i], &b = lines[i + 1];
            if (quotes(a) % 2 == 0 || quotes(b) % 2 == 0) continue;
            const std::size_t open = a.rfind(m.ascii), close = b.find(m.ascii);
            const std::vector<char32_t> inside = utf8::Decode(a.substr(open + 1) + b.substr(0, close));
            const bool chinese =
                std::any_of(inside.begin(), inside.end(), IsHan) && std::none_of(inside.begin(), inside.end(), IsLatin);
            // A single quote beside a letter or digit is an apostrophe or a prime.
            const bool apart =
                m.ascii == '"' || ((open == 0 || !IsAsciiAlnum(static_cast<unsigned char>(a[open - 1]))) &&
                                   (close + 1 >= b.size() || !IsAsciiAlnum(static_cast<unsigned char>(b[close + 1]))));
            if (!chinese || !apart) continue;
            a.replace(open, 1, m.open);
            b.replace(close, 1, m.close);
            ++paired;
        }
    }
    return paired;
}

bool HasAsciiPunctuation(std::string_view line) {
    std::string copy(line);
    return MendPunctuation(copy) > 0;
}

namespace {

// The character of row BA that a symbol of row A1 stands for, or 0 when it is no such symbol.
char32_t LostCharacterOf(char32_t symbol) {
    if (symbol < 0x80 || IsHan(symbol)) return 0;  // most of what stands between characters
    const std::string gbk = qj::codec::Utf8ToGbk(utf8::Encode(symbol));
    // Row A1 below C0 is the sources' own punctuation, but for ‖ (。含: 贬意‖有, 意～‖～) and
    // the brackets they never use as marks (」〖〗 for 。汗, 。杭, 。航: 衬～」～, ～县〖～).
    static constexpr std::u32string_view kAlsoLost = U"‖」〖〗";
    if (gbk.size() != 2 || static_cast<unsigned char>(gbk[0]) != 0xA1 ||
        (static_cast<unsigned char>(gbk[1]) < 0xC0 && kAlsoLost.find(symbol) == std::u32string_view::npos))
        return 0;
    const std::vector<char32_t> cps = utf8::Decode(qj::codec::GbkToUtf8(std::string("\xBA") + gbk[1]));
    return cps.size() == 1 ? cps[0] : 0;
}

bool IsChineseNumeral(char32_t cp) {
    return std::u32string_view(U"〇零一二三四五六七八九十百千万").find(cp) != std::u32string_view::npos;
}

// Is the bracket at i one of a pair (〖…〗)? Then it is a mark, not a lost stop.
bool PairedBracket(const std::vector<char32_t>& cps, std::size_t i) {
    const auto has = [&](char32_t mate, bool after) {
        return after ? std::find(cps.begin() + static_cast<std::ptrdiff_t>(i), cps.end(), mate) != cps.end()
                     : std::find(cps.begin(), cps.begin() + static_cast<std::ptrdiff_t>(i), mate) !=
                           cps.begin() + static_cast<std::ptrdiff_t>(i);
    };
    switch (cps[i]) {
        case U'〖': return has(U'〗', true);
        case U'〗': return has(U'〖', false);
        case U'」': return has(U'「', false);
        default: return false;
    }
}

// Is the symbol at i one that stands between two Chinese characters (○ between numerals is
// the numeral zero, as in 一九○五)?
bool StandsBetweenChinese(const std::vector<char32_t>& cps, std::size_t i) {
    // A ～ stands for the entry's character.
    auto chinese = [](char32_t cp) { return IsHan(cp) || cp == U'～'; };
    if (i == 0 || i + 1 >= cps.size() || !chinese(cps[i - 1]) || !chinese(cps[i + 1])) return false;
    if (PairedBracket(cps, i)) return false;
    if (cps[i] == U'○' && (IsChineseNumeral(cps[i - 1]) || IsChineseNumeral(cps[i + 1]))) return false;
    return LostCharacterOf(cps[i]) != 0;
}

// Or one after a closing quote, parenthesis or title mark or a …, before a Chinese character,
// ～ or 、 ("为先生”◇成为" for 为先生”。后成为, "～解（jiě）⊥～" for ～解（jiě）。和～); ∶ is
// the sources' own mark there ("(1)∶表示小"), and stays.
bool StandsAfterAClose(const std::vector<char32_t>& cps, std::size_t i) {
    if (i == 0 || i + 1 >= cps.size() || cps[i] == U'∶' ||
        !(IsHan(cps[i + 1]) || cps[i + 1] == U'～' || cps[i + 1] == U'、'))
        return false;
    return std::u32string_view(U"”）)]》…").find(cps[i - 1]) != std::u32string_view::npos &&
           LostCharacterOf(cps[i]) != 0 && !PairedBracket(cps, i);
}

std::string Window(const std::vector<char32_t>& cps, std::size_t before, std::size_t stop, std::size_t after) {
    std::string w;
    for (std::size_t i = before; i < stop; ++i) w += utf8::Encode(cps[i]);
    w += "。";
    for (std::size_t i = stop + 1; i <= after && i < cps.size(); ++i) w += utf8::Encode(cps[i]);
    return w;
}

}  // namespace

void LostStopIndex::Add(std::string_view text) {
    const std::vector<char32_t> cps = utf8::Decode(text);
    for (std::size_t i = 2; i + 2 < cps.size(); ++i)
        if (cps[i] == U'。') windows_.insert(Window(cps, i - 2, i, i + 2));
}

void LostStopIndex::AddWord(std::string_view word) {
    const std::vector<char32_t> cps = utf8::Decode(word);
    if (cps.size() >= 2) wordStarts_.insert(utf8::Encode(std::vector<char32_t>{cps[0], cps[1]}));
}

int LostStopIndex::Mend(std::string& line, std::string_view head, Counts& counts, std::string_view entry) const {
    std::vector<char32_t> cps = utf8::Decode(line);
    const std::vector<char32_t> headCps = utf8::Decode(head);
    const char32_t h = headCps.size() == 1 ? headCps[0] : 0;
    int mended = 0;
    for (std::size_t i = 1; i + 1 < cps.size(); ++i) {
        if (!StandsBetweenChinese(cps, i) && !StandsAfterAClose(cps, i)) continue;
        const char32_t x = LostCharacterOf(cps[i]);
        bool confirmed = false;
        if (i >= 2)
            for (const char32_t written : {char32_t{0}, h}) {  // as the line has it, and with ～ written out
                std::vector<char32_t> around = {cps[i - 2], cps[i - 1], cps[i + 1]};
                if (written) std::replace(around.begin(), around.end(), U'～', written);
                const std::vector<char32_t> whole = {around[0], around[1], U'。', x, around[2]};
                confirmed = confirmed || windows_.count(Window(whole, 0, 2, 4)) > 0;
            }
        static constexpr std::u32string_view formulaSigns = U"×÷±≠≈≤≥→←↑↓°′″℃‰§№＄";
        const bool sign = formulaSigns.find(cps[i]) != std::u32string_view::npos;
        // The ～ after it is the entry's character (～致±～ is 豪兴).
        const char32_t next = cps[i + 1] == U'～' && h ? h : cps[i + 1];
        const bool beginsWord = wordStarts_.count(utf8::Encode(std::vector<char32_t>{x, next})) > 0;
        // ≤ stands for 。很, and 很 for the adjective after it, which no word list holds (。很短,
        // 。很轻, 。很少): every ≤ between two characters of the sources is one.
        const bool very = cps[i] == U'≤';
        const bool attested =
            IsHan(next) && entry.find(utf8::Encode(std::vector<char32_t>{x, next})) != std::string_view::npos;
        if (!confirmed && sign && !beginsWord && !very && !attested) {
            ++counts.left;
            continue;
        }
        ++(confirmed ? counts.confirmed : counts.byRule);
        cps[i] = x;
        cps.insert(cps.begin() + static_cast<std::ptrdiff_t>(i), U'。');
        ++i;
        ++mended;
    }
    if (mended) line = utf8::Encode(cps);
    return mended;
}

int LostStopIndex::Count(std::string_view line) {
    const std::vector<char32_t> cps = utf8::Decode(line);
    int n = 0;
    for (std::size_t i = 1; i + 1 < cps.size(); ++i) n += StandsBetweenChinese(cps, i);
    return n;
}

namespace {

bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "早；" or "己；我；": characters each closed by "；", nothing else.
bool IsBareList(std::string_view line) {
    const std::vector<char32_t> cps = utf8::Decode(line);
    if (cps.size() < 2 || cps.back() != U'；') return false;
    for (std::size_t i = 0; i < cps.size(); ++i)
        if (!(IsHan(cps[i]) || (cps[i] == U'；' && i > 0 && IsHan(cps[i - 1])))) return false;
    return true;
}

bool IsDebrisFirstLine(std::string_view line) {
    return IsDigits(line) || IsBareList(line) || line.find("font-family") != std::string_view::npos;
}

// "刷2" for the head 刷: the homograph's number, else 0.
int HomographNumber(std::string_view line, std::string_view head) {
    if (head.empty() || !line.starts_with(head)) return 0;
    const std::string_view n = line.substr(head.size());
    if (!IsDigits(n) || n.size() > 1 || n == "0") return 0;
    return n[0] - '0';
}

}  // namespace

int TidyDetail(std::vector<std::string>& lines, std::string_view head) {
    int changed = 0;
    while (!lines.empty() && IsDebrisFirstLine(lines.front())) {
        lines.erase(lines.begin());
        ++changed;
    }
    static constexpr std::string_view numerals[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (std::string& l : lines)
        if (const int n = HomographNumber(l, head)) {
            l = std::string(head) + "（" + std::string(numerals[n]) + "）";
            ++changed;
        }
    return changed;
}

bool HasDetailLeftovers(const std::vector<std::string>& lines, std::string_view head) {
    if (!lines.empty() && IsDebrisFirstLine(lines.front())) return true;
    return std::any_of(lines.begin(), lines.end(),
                       [head](const std::string& l) { return HomographNumber(l, head) != 0; });
}

namespace {

// Walks the characters of a line that follow a byte `after` accepts, with their two GBK
// bytes; where `mend` gives what to write instead (and the byte to go on from, the
// character's end unless it moves it), that is written.
template <typename After, typename Mend>
int MendByGbkBytes(std::string& line, After after, Mend mend) {
    int changed = 0;
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t at = i;
        const char32_t cp = utf8::Next(line, i);
        const std::string gbk = at > 0 && after(static_cast<unsigned char>(line[at - 1])) && cp >= 0x80
                                    ? qj::codec::Utf8ToGbk(line.substr(at, i - at))
                                    : "";
        std::string instead;
        std::size_t next = i;
        if (gbk.size() == 2 &&
            mend(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1]), next, instead)) {
            out += instead;
            i = next;
            ++changed;
            continue;
        }
        out.append(line, at, i - at);
    }
    if (changed) line = std::move(out);
    return changed;
}

}  // namespace

int MendByHand(std::string_view word, std::string& text) {
    struct Erratum {
        std::string_view word, wrong, right;
    };
    static constexpr Erratum kErrata[] = {
        {"方", "四个角都是90暗乃谋咝位蛄个面", "四个角都是90°的四边形或六个面"},
        {"方", "～舟?(2)\n", "～舟。\n(2)\n"},
        // Another idiom's passage run in (画脂镂冰's, from 《盐铁论》); word.json has it whole.
        {"画蛇添足", "子安能，而外学其文，虽有贤师良友，若画脂镂冰，费日损功。", "子安能为之足？"},
        // A slip of both idiom sources in 《史记·越王勾践世家》's sentence, in every idiom that
        // quotes it but 苦身焦思, whose copy and the title itself write 勾践.
        {"", "越王勾路反国", "越王勾践反国"},
        // ～ (A1AB) read as ‰ (A1EB), one bit off, and the colon before it lost.
        {"抚", "轻轻地按着‰摩", "轻轻地按着：～摩"},
        // Lost stops the rule leaves to a formula's sign, whose character begins a name the
        // entry means: 。红 (红其拉甫, 红鬃烈马, 红蓼), 。狐 (狐肷), 。郝 (郝懿行).
        {"喀", "冰川区§其拉甫", "冰川区。红其拉甫"},
        {"鬃", "～刷§～烈马", "～刷。红～烈马"},
        {"荭", "荭草§蓼", "荭草。红蓼"},
        {"肷", "～窝↑～", "～窝。狐～"},
        {"苬", "讹字÷懿行", "讹字。郝懿行"},
        {"骨", "脊惟动物", "脊椎动物"},        // 惟 for 椎
        {"停", "～止～住。", "～止。～住。"},  // 停止 and 停住, two examples
    };
    int mended = 0;
    for (const Erratum& e : kErrata) {
        if (!e.word.empty() && e.word != word) continue;
        if (const std::size_t at = text.find(e.wrong); at != std::string::npos) {
            text.replace(at, e.wrong.size(), e.right);
            ++mended;
        }
    }
    return mended;
}

int MendDegreeSigns(std::string& line) {
    const std::string& text = line;
    return MendByGbkBytes(
        line, [](unsigned char c) { return c >= '0' && c <= '9'; },
        [&](unsigned char lead, unsigned char trail, std::size_t& next, std::string& instead) {
            if (lead != 0xB0) return false;
            if (trail < 0x80) {
                const char letter = static_cast<char>(std::toupper(trail));
                instead = letter == 'C' ? "℃" : letter == 'F' ? "℉" : letter == 'R' ? "°R" : "";
                return !instead.empty();
            }
            // The shifted run: non-ASCII up to a ?, within a sentence's length.
            std::size_t end = next;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80 && end - next < 58) ++end;
            if (end >= text.size() || text[end] != '?') return false;
            instead = "°□";
            next = end + 1;
            return true;
        });
}

int MendLatinBytes(std::string& line) {
    // Inside a word: after its letters (a character before letters is a headline's, 閤hé).
    return MendByGbkBytes(
        line, [](unsigned char c) { return std::isalpha(c) != 0; },
        [](unsigned char lead, unsigned char trail, std::size_t&, std::string& instead) {
            // Latin-1's letters and × ÷, then a printable ASCII character.
            if (lead < 0xC0 || trail < 0x20 || trail >= 0x7F) return false;
            const std::string letter = utf8::Encode(lead);
            bool lossless = false;
            qj::codec::Utf8ToGbk(letter, &lossless);
            if (!lossless) return false;
            instead = letter + static_cast<char>(trail);
            return true;
        });
}

int CapitaliseElementSymbols(std::string& line) {
    static constexpr std::string_view kElements[] = {
        "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
        "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se",
        "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb",
        "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er",
        "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At",
        "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No",
        "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
    const std::size_t element = line.find("元素");
    if (element == std::string::npos) return 0;
    int changed = 0;
    const auto isLetter = [](char c) { return IsLatin(static_cast<unsigned char>(c)); };
    for (std::size_t at = line.find("符号", element); at != std::string::npos; at = line.find("符号", at + 1)) {
        std::size_t b = at + std::string_view("符号").size();
        for (const std::string_view joint : {"为", "是", "：", ":", " "})  // 符号为mn, 符号：mn
            if (line.compare(b, joint.size(), joint) == 0) b += joint.size();
        std::size_t e = b;
        while (e < line.size() && isLetter(line[e])) ++e;
        if (e == b || e - b > 2) continue;
        std::string token = line.substr(b, e - b);
        for (const std::string_view el : kElements) {
            if (el.size() != token.size()) continue;
            bool same = true;
            for (std::size_t k = 0; k < el.size(); ++k) same = same && (el[k] | 0x20) == (token[k] | 0x20);
            if (same && token != el) {
                line.replace(b, token.size(), el);
                ++changed;
            }
        }
    }
    return changed;
}

namespace {

// The text with "：“" before position `at`, resumed from `resume` (past a colon that stayed).
std::string WithColonQuote(const std::vector<char32_t>& cps, std::size_t at, std::size_t resume) {
    std::vector<char32_t> out(cps.begin(), cps.begin() + static_cast<std::ptrdiff_t>(at));
    out.push_back(U'：');
    out.push_back(U'“');
    out.insert(out.end(), cps.begin() + static_cast<std::ptrdiff_t>(resume), cps.end());
    return utf8::Encode(out);
}

}  // namespace

bool RestoreTitleColon(std::string& source) {
    const std::vector<char32_t> cps = utf8::Decode(source);
    const auto close = std::find(cps.begin(), cps.end(), U'”');
    if (close == cps.end() || std::find(cps.begin(), cps.end(), U'“') != cps.end()) return false;
    const auto title = std::find(cps.begin(), close, U'》');
    if (title == close) return false;
    static constexpr std::u32string_view numerals = U"〇零一二三四五六七八九十百千0123456789";
    static constexpr std::u32string_view units = U"回章场卷节幕部集篇折出首则段";
    auto numeral = [](char32_t c) { return numerals.find(c) != std::u32string_view::npos; };
    auto p = title + 1;
    // The chapter: 第六十一回, 第六章二, 卷三十八; numerals alone are no sure chapter.
    auto q = p;
    const bool volume = q != close && *q == U'卷';
    if (q != close && (*q == U'第' || volume)) ++q;
    const auto digits = q;
    while (q != close && numeral(*q)) ++q;
    if (q != digits && ((q != close && units.find(*q) != std::u32string_view::npos) || volume)) {
        if (q != close && units.find(*q) != std::u32string_view::npos) ++q;
        while (q != close && numeral(*q)) ++q;
        p = q;
    }
    // A paper's or a journal's issue: 1983.1.6, 1996年第17期, 1988年12月31日.
    if (p == title + 1) {
        const auto ascii = [](char32_t c) { return c >= U'0' && c <= U'9'; };
        auto d = p;
        auto run = [&] {
            const auto from = d;
            while (d != close && ascii(*d)) ++d;
            return d - from;
        };
        bool issue = false;
        if (run() == 4 && d != close) {
            if (*d == U'.' && (++d, run() > 0)) {
                issue = d == close || *d != U'.' || (++d, run() > 0);
            } else if (*d == U'年') {
                ++d;
                if (d != close && *d == U'第') issue = (++d, run() > 0) && d != close && *d++ == U'期';
                else issue = run() > 0 && d != close && *d++ == U'月' && run() > 0 && d != close && *d++ == U'日';
            }
        }
        if (issue && d != close && IsHan(*d)) p = d;
    }
    // Two numerals or more where the passage would begin may be a bare chapter (七四). A
    // modern writer's work, the writer's name alone before the title (老舍《四世同堂》七四,
    // 沙汀《记贺龙》十一), numbers its chapters so: the chapter ends before the passage, where no
    // counted word follows it (二十四新郎…, not 三十年前). A classical text's numerals may begin
    // its passage (《论语》十五而志于学).
    auto r = p;
    while (r != close && U"〇零一二三四五六七八九十0123456789"sv.find(*r) != std::u32string_view::npos) ++r;
    if (p != close && r - p >= 2 && r - p <= 3 && p == title + 1 && r != close && IsHan(*r) &&
        U"年月日天个人岁里块次回多万千百亿分点斤元两位只件条张本句遍倍家口层片名"sv.find(*r) ==
            std::u32string_view::npos) {
        const auto open = std::find(cps.begin(), title, U'《');
        const auto name = static_cast<std::size_t>(open - cps.begin());
        if (open != title && name >= 2 && name <= 4 && std::all_of(cps.begin(), open, IsHan)) p = r;
    }
    if (p == close || r - p >= 2) return false;
    const auto at = static_cast<std::size_t>(p - cps.begin());
    source = WithColonQuote(cps, at, *p == U'：' ? at + 1 : at);  // the colon stayed, the quote went
    return true;
}

bool RestoreCommentaryQuote(std::string& line) {
    const std::vector<char32_t> cps = utf8::Decode(line);
    if (cps.empty() || cps.back() != U'”' || std::find(cps.begin(), cps.end(), U'“') != cps.end()) return false;
    // The citation's end, then the commentator's name (up to four characters) and the kind of
    // note: 》。注, 》。段玉裁注, 》。毛传, 》。师古曰, 》。索隐, 》。释文.
    static constexpr std::u32string_view kinds[] = {U"注",   U"疏",   U"笺",   U"传", U"索隐", U"正义",
                                                    U"集解", U"释文", U"解诂", U"曰", U"云"};
    for (std::size_t i = 1; i + 1 < cps.size(); ++i) {
        if (cps[i - 1] != U'》' || cps[i] != U'。') continue;
        for (std::size_t name = 0; name <= 4; ++name) {
            const std::size_t k = i + 1 + name;
            if (k >= cps.size()) break;
            // A name may carry its dynasty (唐·李贤注).
            if (name > 0 && !IsHan(cps[k - 1]) && !(cps[k - 1] == U'·' && name >= 2)) break;
            for (const std::u32string_view kind : kinds) {
                // 曰 and 云 after a name only (师古曰, 颜师古云), not after a note's own kind (传论难曰语
                // is 传：“论难曰语”).
                if ((kind == U"曰" || kind == U"云") &&
                    (name == 0 || std::any_of(cps.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                              cps.begin() + static_cast<std::ptrdiff_t>(k), [](char32_t c) {
                                                  return U"传注疏笺"sv.find(c) != std::u32string_view::npos;
                                              })))
                    continue;
                const std::size_t body = k + kind.size();
                if (body >= cps.size() - 1 || std::u32string_view(cps.data() + k, kind.size()) != kind) continue;
                // The note begins with its text, not with whom it quotes (集解引服虔…) or a mark.
                if (cps[body] == U'引' || !IsHan(cps[body])) return false;
                if (std::find(cps.begin() + static_cast<std::ptrdiff_t>(body), cps.end() - 1, U'”') != cps.end() - 1)
                    return false;
                line = WithColonQuote(cps, body, body);
                return true;
            }
        }
    }
    return false;
}

bool RestoreSpeechQuote(std::string& line) {
    const std::vector<char32_t> cps = utf8::Decode(line);
    if (std::find(cps.begin(), cps.end(), U'“') != cps.end()) return false;
    // The quotation ends at the first ”, right before the citation's dash.
    const auto close = std::find(cps.begin(), cps.end(), U'”');
    if (close == cps.end() || close + 1 == cps.end() || *(close + 1) != U'-') return false;
    // The speech begins after the first 曰, or after a book's 云 (《纂要》云日在午曰亭…), or,
    // in a novel, after the first verb of speaking and 道 (湘云笑道这倒别致。” is 笑道：“这倒别致。”).
    auto say = cps.begin();
    for (; say != close; ++say)
        if (*say == U'曰' || (*say == U'云' && say != cps.begin() && *(say - 1) == U'》')) break;
    if (say == close)
        for (say = cps.begin() + 1; say < close; ++say)
            if (*say == U'道' && std::u32string_view(U"笑说问叹骂喝叫答喊嚷怒哭应劝念回想").find(*(say - 1)) !=
                                     std::u32string_view::npos)
                break;
    if (say > close) say = close;
    if (say == close || close - say < 4 || !IsHan(*(say + 1))) return false;
    const auto at = static_cast<std::size_t>(say + 1 - cps.begin());
    line = WithColonQuote(cps, at, at);
    return true;
}

int DropRepeatedLines(std::vector<std::string>& lines) {
    const std::size_t before = lines.size();
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return static_cast<int>(before - lines.size());
}

bool IsHan(char32_t cp) { return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || cp >= 0x20000; }

int MapBoxDrawing(std::string& text) {
    int changed = 0;
    std::string out;
    out.reserve(text.size());
    char32_t prev = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = utf8::Next(text, i);
        if (cp == U'╝' && IsZhuyin(prev)) {
            out += "ˋ";
            ++changed;
        } else if (cp == U'╠') {
            // A citation follows when 《 comes before the sentence or the line ends.
            bool citation = false;
            std::size_t j = i;
            for (int k = 0; k < 16 && j < text.size(); ++k) {
                const char32_t c = utf8::Next(text, j);
                if (c == U'《') {
                    citation = true;
                    break;
                }
                if (c == U'。' || c == U'，' || c == U'；' || c == '\n' || c == U'！' || c == U'？' || c == ',') break;
            }
            out += citation ? "--" : "—";
            ++changed;
        } else {
            out.append(text, at, i - at);
        }
        prev = cp;
    }
    text = std::move(out);
    return changed;
}

std::vector<std::size_t> OrphanCloses(std::string_view text) {
    std::vector<std::size_t> out;
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, kOpen.size(), kOpen) == 0) {
            ++depth;
            i += kOpen.size();
        } else if (text.compare(i, kClose.size(), kClose) == 0) {
            if (depth > 0) --depth;
            else out.push_back(i);
            i += kClose.size();
        } else {
            if (text[i] == '\n' || text.compare(i, 4, "<br>") == 0) depth = 0;
            ++i;
        }
    }
    return out;
}

namespace {

// Puts back the “ of each orphan ”, where `opened` says how many of the characters before the
// ” it opened (0: none is sure). From the last orphan, so that the offsets before it stay.
int QuoteBeforeOrphans(
    std::string& text,
    const std::function<std::size_t(const std::vector<char32_t>& before, std::string_view after)>& opened) {
    const std::vector<std::size_t> orphans = OrphanCloses(text);
    int mended = 0;
    for (auto it = orphans.rbegin(); it != orphans.rend(); ++it) {
        const std::vector<char32_t> before = utf8::Decode(std::string_view(text).substr(0, *it));
        const std::size_t n = opened(before, std::string_view(text).substr(*it + kClose.size()));
        if (n == 0) continue;
        const auto from = before.end() - static_cast<std::ptrdiff_t>(n);
        text.insert(*it - utf8::Encode(std::vector<char32_t>(from, before.end())).size(), kOpen);
        ++mended;
    }
    return mended;
}

struct Name {
    bool found = false;      // a name the list knows ends the text
    std::size_t quoted = 0;  // its characters, where what stands before it may open a quotation
};

// The longest name of `fewest` to `most` Chinese characters that ends `before`.
Name NameAtEnd(const std::vector<char32_t>& before, std::size_t fewest, std::size_t most,
               const std::function<bool(const std::string&)>& isName, std::u32string_view openers) {
    for (std::size_t n = std::min(most, before.size()); n >= fewest; --n) {
        const std::size_t from = before.size() - n;
        const std::vector<char32_t> name(before.begin() + static_cast<std::ptrdiff_t>(from), before.end());
        if (!std::all_of(name.begin(), name.end(), IsHan) || !isName(utf8::Encode(name))) continue;
        const bool opens = from == 0 || openers.find(before[from - 1]) != std::u32string_view::npos;
        return {true, opens ? n : 0};
    }
    return {};
}

}  // namespace

int QuoteNamedIdioms(std::string& text, const std::function<bool(const std::string&)>& isIdiom) {
    return QuoteBeforeOrphans(text, [&](const std::vector<char32_t>& before, std::string_view) {
        return NameAtEnd(before, 4, 12, isIdiom, U"同作说称即见为，、：。；（").quoted;
    });
}

// Phrases after which a name is given.
constexpr std::u32string_view kNaming[] = {
    U"亦称", U"也称", U"又称", U"俗称",   U"简称", U"通称", U"统称",   U"合称", U"总称", U"省称", U"全称",
    U"古称", U"旧称", U"今称", U"亦作",   U"也作", U"又作", U"或作",   U"写作", U"读作", U"也叫", U"又叫",
    U"叫做", U"叫作", U"称为", U"称作",   U"亦名", U"又名", U"假借为", U"古同", U"本作", U"今作", U"简作",
    U"旧作", U"也说", U"又说", U"相当于", U"特指", U"专指", U"泛指",   U"称做"};

// What follows “X” after 与 when it names a character: a relation, not the end of a passage.
constexpr std::string_view kRelations[] = {"相", "、", "或", "有关", "连用", "通", "常常", "会合", "等"};

// The first item of a list of quoted ones, which lost its “ (有小麦”、“大麦” is 有“小麦”、“大麦”,
// 相当于那”、“那个” is 相当于“那”、“那个”): as many characters as the next item has, where a
// mark or a phrase that leads to a list stands before them, else the one run after such a
// phrase. 0 where nothing shows where it begins (五行中丙”、“丁”, 常跟后面的说”、“看”).
std::size_t FirstListItem(const std::vector<char32_t>& before, std::string_view after) {
    constexpr std::string_view kNext = "、“";
    if (!after.starts_with(kNext)) return 0;
    const std::size_t close = after.find("”", kNext.size());
    if (close == std::string_view::npos) return 0;
    const std::vector<char32_t> next = utf8::Decode(after.substr(kNext.size(), close - kNext.size()));
    if (next.empty() || !std::all_of(next.begin(), next.end(), IsHan)) return 0;
    const std::size_t n = before.size();
    std::size_t run = 0;
    while (run < n && run < 8 && IsHan(before[n - 1 - run])) ++run;
    static constexpr std::u32string_view kMarks = U"，。、；：（）［］“”‘’《》〈〉 ·";
    static constexpr std::u32string_view kLeads[] = {U"相当于", U"用于", U"加在", U"亦称",   U"也称",   U"又称",
                                                     U"俗称",   U"特指", U"泛指", U"又名",   U"也叫",   U"又叫",
                                                     U"也说",   U"例如", U"包括", U"可译为", U"意译为", U"含有",
                                                     U"史称",   U"简称", U"称为", U"分为",   U"如同",   U"通称"};
    // 如, 有, 分 and 指 lead only after a mark (，有小麦”), not inside a word (用在人”, 分别表示).
    static constexpr std::u32string_view kLeadsAfterMark = U"如有分指";
    const auto leads = [&](std::size_t k, bool mark) {
        if (k == 0 || k > run) return false;
        const std::u32string_view head(before.data(), n - k);
        if (head.empty() || kMarks.find(head.back()) != std::u32string_view::npos) return mark;
        if (std::any_of(std::begin(kLeads), std::end(kLeads), [&](std::u32string_view l) { return head.ends_with(l); }))
            return true;
        return kLeadsAfterMark.find(head.back()) != std::u32string_view::npos &&
               (head.size() == 1 || kMarks.find(head[head.size() - 2]) != std::u32string_view::npos);
    };
    // Where the item of the next one's length begins with such a word, the word leads to it
    // (，指色欲”、“形貌欲”, 。通称下巴”、“下巴颏儿”).
    const auto beginsWithLead = [&](std::size_t k) {
        const std::u32string_view item(before.data() + (n - k), k);
        return std::u32string_view(U"如有分指与同即称").find(item.front()) != std::u32string_view::npos ||
               std::any_of(std::begin(kLeads), std::end(kLeads),
                           [&](std::u32string_view l) { return item.starts_with(l); });
    };
    std::size_t k = leads(next.size(), true) && !beginsWithLead(next.size()) ? next.size() : 0;
    if (k == 0)
        for (std::size_t m = 1; m <= run; ++m)
            if (leads(m, false)) {
                if (k) return 0;  // two places: no sure start
                k = m;
            }
    // A term does not begin with a particle or a preposition (有的地区叫…, 指以切韵…), and
    // what ends with 的 and one character names that character (现代语的啊”, 古汉语的焉”).
    if (k && std::u32string_view(U"的以之于").find(before[n - k]) != std::u32string_view::npos) return 0;
    if (k >= 3 && before[n - 2] == U'的') return 0;
    return k;
}

// The last item after 和, 或, 及 or 与 when the item before it is quoted and no shorter
// (也叫“核子武器”或原子武器” is 或“原子武器”, “烟子”或煤子”); 0 otherwise.
std::size_t LastListItem(const std::vector<char32_t>& before) {
    const std::size_t n = before.size();
    const auto item = [](char32_t c) { return IsHan(c) || c == U'～'; };
    const auto joins = [](char32_t c) { return std::u32string_view(U"和或及与").find(c) != std::u32string_view::npos; };
    std::size_t run = 0;
    while (run < n && run < 8 && item(before[n - 1 - run]) && !joins(before[n - 1 - run])) ++run;
    if (run == 0 || run + 2 >= n || !joins(before[n - 1 - run]) || before[n - 2 - run] != U'”') return 0;
    std::size_t open = n - 2 - run;
    while (open > 0 && item(before[open - 1])) --open;
    const std::size_t previous = n - 2 - run - open;
    return open > 0 && before[open - 1] == U'“' && previous >= run ? run : 0;
}

// An example after 如 that writes the entry's character as ～ is the quotation whole (如人影～～”
// is 如“人影～～”, 如～盐” is 如“～盐”); 如手头松” may be part of one. 0 otherwise.
std::size_t ExampleAfterRu(const std::vector<char32_t>& before) {
    const std::size_t n = before.size();
    bool tilde = false;
    for (std::size_t k = 1; k <= 8 && k < n && (IsHan(before[n - k]) || before[n - k] == U'～'); ++k) {
        tilde |= before[n - k] == U'～';
        const std::size_t lead = n - k - 1;
        if (before[lead] == U'如' && tilde && k >= 2 &&
            (lead == 0 || std::u32string_view(U"，。；（：、 ．.").find(before[lead - 1]) != std::u32string_view::npos))
            return k;
    }
    return 0;
}

int QuoteNamedWords(std::string& text, const std::function<bool(const std::string&)>& isWord) {
    return QuoteBeforeOrphans(text, [&](const std::vector<char32_t>& before, std::string_view after) -> std::size_t {
        if (const std::size_t first = FirstListItem(before, after)) return first;
        if (const std::size_t last = LastListItem(before)) return last;
        if (const std::size_t example = ExampleAfterRu(before)) return example;
        // The next item of a list whose item before it was quoted: 与不”、得”连用 is 与“不”、“得”连用.
        const std::size_t n = before.size();
        // So is an item with ～ after a comma (如“～敢”，～堪” is 如“～敢”，“～堪”).
        bool tildeItem = false;
        for (std::size_t k = 1; k <= 4 && k + 2 <= n && (IsHan(before[n - k]) || before[n - k] == U'～'); ++k) {
            tildeItem |= before[n - k] == U'～';
            if ((before[n - k - 1] == U'、' || (before[n - k - 1] == U'，' && tildeItem)) && before[n - k - 2] == U'”')
                return k;
        }
        const Name word = NameAtEnd(before, 2, 8, isWord, U"同作称即见为与跟叫指通：，。；（");
        if (word.quoted) return word.quoted;
        // A word a later sentence compares with: 用十步芳草”比喻, 以回老家”比喻 (after 用 or 以).
        if (after.starts_with("比喻")) {
            std::size_t k = 0;
            while (k < n && k < 8 && IsHan(before[n - 1 - k])) ++k;
            for (std::size_t m = k; m >= 2; --m)
                if (n > m && (before[n - 1 - m] == U'用' || before[n - 1 - m] == U'以')) return m;
        }
        // A known word that nothing opens: what stands before it may belong to the name (文言”相对,
        // 英语公共汽车”的音译); only a phrase that gives a name says where it begins (又名偏枯”).
        const bool vetoed = word.found;
        // What is said of a term after its ” says it was quoted: 马”是汉字, 怔”读轻声, 从片”的字,
        // 跟俯”相对 (a character after a mark or a word that leads to it), 流行性感冒”的简称 (a term
        // after a mark), 你”的敬称 (a character).
        if (!vetoed && n > 0 && IsHan(before.back())) {
            static constexpr std::string_view kOfACharacter[] = {
                "是汉字",   "的本字", "的简化", "读轻声", "的字",   "字，",   "字。",   "字；",   "表示",   "相对",
                "的写法",   "的古字", "的俗字", "的异体", "的繁体", "的借字", "的误字", "的省写", "的简称", "的略语",
                "的敬称",   "的尊称", "的谦称", "的美称", "的别称", "的代称", "的爱称", "的蔑称", "的大写", "的古体",
                "均读轻声", "亦兼表", "是“",    "，表示", "。本义", "，下",   "，右",   "连用",   "字）",   "假借"};
            static constexpr std::string_view kOfATerm[] = {"的简称", "的略语", "的意译", "的音译",
                                                            "的省称", "的合音", "相对"};
            static constexpr std::u32string_view kMarks = U"，。、；：（）［］[]()∶ 　";
            static constexpr std::u32string_view kLeads = U"从用以为作同与即称把将如叫像跟和或是个有造书文自一";
            const auto said = [&](const auto& list) {
                return std::any_of(std::begin(list), std::end(list),
                                   [&](std::string_view x) { return after.starts_with(x); });
            };
            // A passage's last particle before 本义 closes it (《说文》不服怼也”。本义); what is used
            // with a word follows 跟, 与, 或, 和, 同 (常与受之有愧”连用 is one phrase).
            const bool closesPassage =
                after.starts_with("。本义") &&
                std::u32string_view(U"也之矣焉乎者哉耳").find(before.back()) != std::u32string_view::npos;
            const bool usedWith = after.starts_with("连用");
            if (said(kOfACharacter) && !closesPassage &&
                (n == 1 || (!usedWith && kMarks.find(before[n - 2]) != std::u32string_view::npos) ||
                 (usedWith ? std::u32string_view(U"跟与或和同及").find(before[n - 2]) != std::u32string_view::npos
                           : kLeads.find(before[n - 2]) != std::u32string_view::npos)))
                return 1;
            if (said(kOfATerm)) {
                std::size_t k = 0;
                while (k < n && IsHan(before[n - 1 - k])) ++k;
                // A leading word stays outside: 另册（跟正册”相对 is 跟“正册”.
                // After a sense's number a term of five characters is more likely a definition
                // that ends with it (中草药附子”的简称).
                const bool afterNumber = k < n && before[n - 1 - k] == U')';
                if (k >= 2 && k <= (afterNumber ? 4 : 6) &&
                    (k == n || kMarks.find(before[n - 1 - k]) != std::u32string_view::npos))
                    return k > 2 && kLeads.find(before[n - k]) != std::u32string_view::npos ? k - 1 : k;
            }
        }
        // After a phrase that gives a name (亦称, 也叫, 简称, 又作…) the run of characters before
        // the ” is that name, known or not: 亦称博爱主义” is 亦称“博爱主义”. (After 如 the quotation
        // is as often a part of the example: 如山东有抱犊崮”, 如借公”为功”.)
        for (std::size_t k = 1; k <= 8 && k < n && IsHan(before[n - k]); ++k) {
            const std::u32string_view lead(before.data(), n - k);
            // 指 and 称 alone name only where they begin the clause ((2)指欧罗巴洲”, ，称台风”),
            // not inside a word (叫声丫丫”, 果实称杏儿” may as well be 称“杏儿” as 实称), nor
            // before or through a word that leads on (指在五四”之前 is 指在“五四”之前, 指字由形”).
            const bool clauseLead =
                (lead.ends_with(U"指") || lead.ends_with(U"称")) && k <= 4 &&
                std::none_of(before.end() - static_cast<std::ptrdiff_t>(k), before.end(),
                             [](char32_t c) {
                                 return std::u32string_view(U"在以代用从对由把被于为与和其这那此").find(c) !=
                                        std::u32string_view::npos;
                             }) &&
                (lead.size() == 1 ||
                 std::u32string_view(U"，。；：（）)、 ").find(lead[lead.size() - 2]) != std::u32string_view::npos);
            if (!clauseLead && std::none_of(std::begin(kNaming), std::end(kNaming),
                                            [&](std::u32string_view v) { return lead.ends_with(v); }))
                continue;
            // 称 X 为 Y names Y: 俗称雷击为劈” is 俗称雷击为“劈”.
            if (lead.ends_with(U"称"))
                for (std::size_t m = 1; m + 1 < k; ++m)
                    if (before[n - m - 1] == U'为') return m;
            // A known word after 的 is what is named, not the phrase (称为此事件的概率”).
            if (vetoed && std::find(before.end() - static_cast<std::ptrdiff_t>(k), before.end(), U'的') != before.end())
                return 0;
            // What 相当于 names is a word or two, not a phrase that ends with one (现代语的啊”).
            if (lead.ends_with(U"相当于") && (k > 4 || (k >= 3 && before[n - 2] == U'的'))) return 0;
            return k;
        }
        // A pointer after a gloss or a mark: 见 or 同 and the name (] 见发光云”, ]∶同度过”).
        for (std::size_t k = 2; k <= 6 && k + 1 < n && IsHan(before[n - k]); ++k) {
            const char32_t lead = before[n - k - 1];
            if ((lead == U'见' || lead == U'同') &&
                (k + 1 == n ||
                 std::u32string_view(U"]〕∶。：，)） ").find(before[n - k - 2]) != std::u32string_view::npos))
                return vetoed ? 0 : k;
        }
        if (vetoed) return 0;
        // The capital form of a numeral (在钞票和单据上常用大写伍”代).
        if (n >= 3 && IsHan(before.back()) && before[n - 3] == U'大' && before[n - 2] == U'写') return 1;
        // A single character; after 与 only where a relation follows (与“近”相对, 与“死”有关,
        // 与“来”、“去”连用): 吾谁与归”。 closes a passage.
        static constexpr std::u32string_view kBeforeChar = U"同与通作即";
        if (n < 2 || !IsHan(before.back())) return 0;
        const char32_t lead = before[n - 2];
        const bool relation = std::any_of(std::begin(kRelations), std::end(kRelations),
                                          [&](std::string_view r) { return after.starts_with(r); });
        const bool opens = kBeforeChar.find(lead) != std::u32string_view::npos && (lead != U'与' || relation);
        // 见 where it begins a pointer to another entry (〔灵～〕见“灵”, [cut] 见“劈”, 字源见“重”), not
        // inside a word or a phrase (司空见惯”, 记者见闻”).
        const bool pointer =
            lead == U'见' &&
            (n == 2 || std::u32string_view(U"〕]∶。：，)） ").find(before[n - 3]) != std::u32string_view::npos ||
             (n >= 4 && before[n - 4] == U'字' && before[n - 3] == U'源'));
        return opens || pointer ? 1 : 0;
    });
}

void QuoteIndex::Add(std::string_view text) {
    for (std::size_t open = text.find(kOpen); open != std::string_view::npos; open = text.find(kOpen, open + 1)) {
        const std::size_t qs = open + kOpen.size();
        const std::size_t close = text.find(kClose, qs);
        if (close == std::string_view::npos) break;
        const std::string_view q = text.substr(qs, close - qs);
        if (q.empty() || q.find(kOpen) != std::string_view::npos || q.find('\n') != std::string_view::npos ||
            q.size() > 600)
            continue;
        Quote entry;
        entry.quote = std::string(q);
        std::size_t lead = open;
        if (lead >= kColon.size() && text.compare(lead - kColon.size(), kColon.size(), kColon) == 0) {
            entry.colon = true;
            lead -= kColon.size();
        }
        entry.before = std::string(LastChars(text, lead, 2));
        if (CountChars(entry.before) < 2) continue;
        byTail_[std::string(LastChars(q, q.size(), 6))].push_back(std::move(entry));
    }
}

bool QuoteIndex::FindOne(std::string_view text, std::size_t close, std::size_t& at, std::string& insert) const {
    bool found = false;
    for (std::size_t n = 1; n <= 6; ++n) {
        const std::string_view tail = LastChars(text, close, n);
        if (CountChars(tail) < n) break;
        const auto it = byTail_.find(std::string(tail));
        if (it == byTail_.end()) continue;
        for (const Quote& q : it->second) {
            if (q.quote.size() > close || text.compare(close - q.quote.size(), q.quote.size(), q.quote) != 0) continue;
            const std::size_t start = close - q.quote.size();
            std::string add = q.colon ? "：“" : "“";
            std::size_t lead = start;
            if (q.colon && lead >= kColon.size() && text.compare(lead - kColon.size(), kColon.size(), kColon) == 0) {
                add = "“";  // the colon survived here
                lead -= kColon.size();
            }
            if (LastChars(text, lead, 2) != q.before) continue;
            if (found && (start != at || add != insert)) return false;  // two places fit: no sure repair
            found = true;
            at = start;
            insert = add;
        }
    }
    return found;
}

int QuoteIndex::Mend(std::string& text) const {
    int mended = 0;
    std::vector<std::size_t> orphans = OrphanCloses(text);
    for (auto it = orphans.rbegin(); it != orphans.rend(); ++it) {
        std::size_t at = 0;
        std::string insert;
        if (!FindOne(text, *it, at, insert)) continue;
        text.insert(at, insert);
        ++mended;
    }
    return mended;
}

int QuoteIndex::Mendable(const std::string& text) const {
    std::string copy = text;
    return Mend(copy);
}

int BalanceTitleMarks(std::string& text) {
    int fixed = 0;
    auto count = [&](std::string_view m) {
        std::size_t n = 0;
        for (std::size_t p = text.find(m); p != std::string::npos; p = text.find(m, p + m.size())) ++n;
        return n;
    };
    while (count("》") > count("《")) {
        const std::size_t p = text.find("》》");
        if (p == std::string::npos) break;
        text.erase(p, std::string_view("》").size());
        ++fixed;
    }
    return fixed;
}

bool HasLostCharacters(std::string_view text) { return text.find("??") != std::string_view::npos; }

std::string JoinBr(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "<br>") + l;
    return out;
}

}  // namespace qjdata

namespace qjdata {

void BigramCounts::Add(std::string_view text) {
    char32_t prev = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = utf8::Next(text, i);
        if (IsHan(cp) && IsHan(prev)) ++counts_[(static_cast<std::uint64_t>(prev) << 32) | cp];
        prev = cp;
    }
}

unsigned BigramCounts::Count(char32_t a, char32_t b) const {
    const auto it = counts_.find((static_cast<std::uint64_t>(a) << 32) | b);
    return it == counts_.end() ? 0 : it->second;
}

namespace {

constexpr unsigned kRareBigram = 2;
constexpr std::size_t kShiftedRun = 4, kShiftedStreak = 3;

// The characters of GBK bytes, or nothing when a byte pair is no character.
std::vector<char32_t> StrictPairs(std::string_view gbk) {
    if (gbk.size() % 2) return {};
    for (std::size_t i = 0; i < gbk.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(gbk[i]), trail = static_cast<unsigned char>(gbk[i + 1]);
        if (lead < 0x81 || lead == 0xFF || trail < 0x40 || trail == 0x7F || trail == 0xFF) return {};
    }
    return utf8::Decode(qj::codec::GbkToUtf8(gbk));
}

bool ReadsOneByteOff(std::string_view gbk, std::size_t from, std::size_t to, const BigramCounts& bigrams) {
    for (int shift : {1, -1}) {
        if ((shift < 0 && from == 0) || to + 1 > gbk.size()) continue;
        const std::vector<char32_t> d = StrictPairs(gbk.substr(from + shift, to - from));
        std::size_t streak = 0;
        for (std::size_t q = 0; q + 1 < d.size(); ++q) {
            streak = IsHan(d[q]) && IsHan(d[q + 1]) && bigrams.Count(d[q], d[q + 1]) > 0 ? streak + 1 : 0;
            if (streak >= kShiftedStreak) return true;
        }
    }
    return false;
}

}  // namespace

bool HasShiftedGbk(std::string_view utf8Text, std::string_view gbk, const BigramCounts& bigrams) {
    std::size_t at = 0, runStart = 0, runLength = 0;
    char32_t prev = 0;
    for (std::size_t i = 0; i <= utf8Text.size();) {
        const bool end = i == utf8Text.size();
        const char32_t cp = end ? 0 : utf8::Next(utf8Text, i);
        const std::size_t width = end ? 0 : (static_cast<unsigned char>(gbk[at]) >= 0x81 ? 2 : 1);
        const bool suspect = !end && width == 2 && IsHan(cp) && static_cast<unsigned char>(gbk[at + 1]) >= 0xB0 &&
                             static_cast<unsigned char>(gbk[at + 1]) <= 0xF7 &&
                             (runLength == 0 || bigrams.Count(prev, cp) <= kRareBigram);
        if (suspect) {
            if (runLength++ == 0) runStart = at;
        } else {
            if (runLength >= kShiftedRun && ReadsOneByteOff(gbk, runStart, at, bigrams)) return true;
            runLength = 0;
        }
        prev = cp;
        at += width;
        if (end) break;
    }
    return false;
}

}  // namespace qjdata
