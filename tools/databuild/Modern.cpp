#include "Modern.h"

#include "Readings.h"
#include "Strings.h"
#include "Texts.h"
#include "platform/TextLines.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace qjdata {
namespace utf8 = qj::utf8;

namespace {

constexpr char32_t kTilde = U'～';

bool IsBopomofo(char32_t cp) { return cp >= 0x3105 && cp <= 0x312F; }

// "cháng　ㄔㄤˊ": the reading a block explains, in front of its zhuyin.
bool BlockReading(std::string_view line, Reading& out) {
    const std::size_t gap = line.find("　");
    if (gap == std::string_view::npos || gap == 0) return false;
    std::size_t i = gap + std::string_view("　").size();
    if (i >= line.size() || !IsBopomofo(utf8::Next(line, i))) return false;
    return ParseReading(line.substr(0, gap), out);
}

// "长" or "长1": the head of a block.
bool IsBlockHead(std::string_view ch, std::string_view line) {
    if (!line.starts_with(ch)) return false;
    const std::string_view rest = line.substr(ch.size());
    return rest.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsNumberLine(std::string_view l) {
    return l.size() >= 3 && l.front() == '(' && l.back() == ')' &&
           l.substr(1, l.size() - 2).find_first_not_of("0123456789") == std::string_view::npos;
}

// The reading line of the block that starts at line i, or npos.
std::size_t ReadingLineAt(const std::vector<std::string>& lines, std::size_t i, std::string_view ch, Reading& r) {
    if (!IsBlockHead(ch, lines[i])) return std::string::npos;
    std::size_t j = i + 1;
    if (j < lines.size() && lines[j].starts_with("（")) ++j;  // its traditional form
    return j < lines.size() && BlockReading(lines[j], r) ? j : std::string::npos;
}

bool IsPause(char32_t cp) {
    static constexpr std::u32string_view kMarks = U"，、。；：（）“”‘’《》！？…";
    return kMarks.find(cp) != std::u32string_view::npos || cp < 0x80;
}

// The bytes of the number "(3)" or "3." a sense begins with; 0 when it has none.
std::size_t NumberLength(std::string_view s) {
    if (s.starts_with("(")) {
        const std::size_t close = s.find(')');
        if (close != std::string_view::npos && close > 1 &&
            s.substr(1, close - 1).find_first_not_of("0123456789") == std::string_view::npos)
            return close + 1;
        return 0;
    }
    std::size_t k = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    if (k > 0 && k < s.size() && s[k] == '.') return k + 1;
    return 0;
}

std::u32string WithoutParentheses(std::u32string_view s) {
    std::u32string out;
    int depth = 0;
    for (char32_t c : s) {
        if (c == U'（') ++depth;
        else if (c == U'）' && depth > 0) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

std::u32string Decoded(std::string_view s) {
    const std::vector<char32_t> v = utf8::Decode(s);
    return {v.begin(), v.end()};
}

std::string Encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) utf8::Append(out, c);
    return out;
}

// The runs of characters with a ～ in them: a record's examples, to compare with another's.
void CollectExamples(std::string_view text, std::set<std::string>& out) {
    std::u32string run;
    auto flush = [&] {
        if (run.size() > 1 && run.find(kTilde) != std::u32string::npos) out.insert(Encode(run));
        run.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = utf8::Next(text, i);
        if (cp == kTilde || IsHan(cp)) run += cp;
        else flush();
    }
    flush();
}

// Does the text end with two to four characters, no mark among them, that `known` holds?
template <typename Known>
bool EndsWithKnown(std::u32string_view def, Known known) {
    for (std::size_t n = 2; n <= 4 && n <= def.size(); ++n) {
        const std::u32string_view tail = def.substr(def.size() - n);
        if (std::any_of(tail.begin(), tail.end(), IsPause)) break;
        if (known(Encode(tail))) return true;
    }
    return false;
}

// The definition before a ～ ends where a word ends ("传达皇帝的命令" with 命令), not inside
// one ("结束完～" is 结束：完了, whatever the examples after it begin with).
bool EndsWithWord(std::u32string_view def, const WordList& words) {
    return EndsWithKnown(def, [&](const std::string& t) { return words.Knows(t); });
}

// The same for the clauses the sources write between two marks (丧假, 帘帷: no list's words).
bool EndsWithClause(std::u32string_view def, const ClauseIndex& clauses) {
    return EndsWithKnown(def, [&](const std::string& t) { return clauses.Has(t); });
}

}  // namespace

std::vector<ModernBlock> ModernBlocks(std::string_view ch, const std::vector<const XinhuaWord*>& words) {
    std::vector<ModernBlock> out;
    for (const XinhuaWord* w : words) {
        std::vector<std::string> lines;
        for (const std::string& raw : qj::SplitLines(w->more)) lines.push_back(Trimmed(raw));
        for (std::size_t i = 0; i < lines.size();) {
            ModernBlock b;
            const std::size_t at = ReadingLineAt(lines, i, ch, b.reading);
            if (at == std::string::npos) {
                ++i;
                continue;
            }
            std::size_t k = at + 1;
            Reading next;
            for (; k < lines.size() && !lines[k].starts_with("郑码"); ++k) {
                if (ReadingLineAt(lines, k, ch, next) != std::string::npos) break;
                std::string text = lines[k];
                if (IsNumberLine(text)) {
                    if (k + 1 >= lines.size() || lines[k + 1].empty() || lines[k + 1].starts_with("郑码")) continue;
                    text += lines[++k];
                }
                MapBoxDrawing(text);
                if (!text.empty()) b.senses.push_back(std::move(text));
            }
            i = k;
            const bool seen =
                std::any_of(out.begin(), out.end(), [&](const ModernBlock& o) { return o.reading == b.reading; });
            if (!seen && !b.senses.empty()) out.push_back(std::move(b));
        }
    }
    return out;
}

void WordList::Add(std::string_view word, std::string_view reading, double frequency) {
    known_.insert(std::string(word));
    const std::vector<Syllable> syl = CitationTones(word, reading);
    frequency_.emplace(std::string(word), frequency);
    const std::vector<char32_t> chars = utf8::Decode(word);
    if (syl.empty() || chars.size() < 2 || frequency <= 0) return;
    std::string marked;
    for (const Syllable& s : syl) {
        // A syllable that begins with a, o or e inside a word is set apart: cháng'ān.
        if (!marked.empty() && std::string_view("aoe").find(s.toneless.front()) != std::string_view::npos)
            marked += '\'';
        marked += s.Marked();
    }
    entries_.push_back({std::string(word), std::move(marked), frequency});
    std::set<char32_t> distinct(chars.begin(), chars.end());
    for (char32_t c : distinct) byChar_[c].push_back(entries_.size() - 1);
}

void WordList::AddKnown(std::string_view word) { known_.insert(std::string(word)); }

std::vector<std::string> WordList::AddHeadsOf(std::string_view more) {
    std::vector<std::string> heads;
    const std::vector<std::string> lines = qj::SplitLines(more);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<char32_t> head = utf8::Decode(Trimmed(lines[i]));
        if (head.size() < 2 || head.size() > 8 || !std::all_of(head.begin(), head.end(), IsHan)) continue;
        const std::string next = Trimmed(lines[i + 1]);
        Syllable first;
        if (!ParseSyllables(next).empty() || ParseSyllable(next.substr(0, next.find_first_of(" －")), first)) {
            heads.push_back(Trimmed(lines[i]));
            known_.insert(heads.back());
            continue;
        }
        // "hōngkǎo": a syllable for each character, written together, as most heads are. Such
        // heads are words for the lost stops, not for the colons: as the first example they
        // are as often the end of a longer one (特大号 read as 特：大号, 痛哭流涕 as 痛哭：流涕).
        Reading whole;
        if (ParseReading(next, whole) && whole.syllables.size() == head.size()) heads.push_back(Trimmed(lines[i]));
    }
    return heads;
}

std::vector<std::pair<std::string, std::string>> WordList::WordsWith(char32_t cp, std::size_t n,
                                                                     bool (*fits)(const std::string&)) const {
    std::vector<std::pair<std::string, std::string>> out;
    const auto it = byChar_.find(cp);
    if (it == byChar_.end()) return out;
    std::vector<std::size_t> order = it->second;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return entries_[a].frequency > entries_[b].frequency; });
    for (std::size_t i : order) {
        if (out.size() >= n) break;
        const Entry& e = entries_[i];
        if (fits && !fits(e.word)) continue;
        out.emplace_back(e.word, e.reading);
    }
    return out;
}

bool IsGluedSense(std::string_view sense) {
    const std::string_view s = sense.substr(NumberLength(sense));
    if (s.starts_with("〔") || s.starts_with("～")) return false;
    return s.find("～") != std::string_view::npos && s.find("：") == std::string_view::npos &&
           s.find("∶") == std::string_view::npos;
}

bool LacksExampleColon(std::string_view sense) {
    if (!IsGluedSense(sense)) return false;
    const std::string_view s = sense.substr(NumberLength(sense));
    // Examples a 如 brings in need no colon (（a.表禁止，如～了”, 简称鹊”，如～报”, 如生～北京”):
    // the clause of the first ～ begins with that 如, after a mark; not 如同, 如此, 如何 and
    // the like, whose 如 is a word's (相似，如同～如).
    const std::u32string before = Decoded(s.substr(0, s.find("～")));
    std::size_t clause = before.size();
    while (clause > 0 && !IsPause(before[clause - 1])) --clause;
    if (clause > 0 && before[clause - 1] == U'“') {  // 如“～敢”
        --clause;
        while (clause > 0 && !IsPause(before[clause - 1])) --clause;
    }
    const bool byRu =
        clause > 0 && clause < before.size() && before[clause] == U'如' &&
        (clause + 1 == before.size() ||
         std::u32string_view(U"同此何果今斯丧意若").find(before[clause + 1]) == std::u32string_view::npos);
    return !byRu;
}

namespace {

bool IsClauseMark(char32_t cp) {
    return IsPause(cp) || cp == U'∶' || cp == U'【' || cp == U'】' || cp == U'〔' || cp == U'〕' || cp == 0x3000;
}

}  // namespace

bool WitnessKeeps(char32_t cp) {
    static constexpr std::u32string_view kMarks = U"，、。；：（）“”‘’《》！？…—【】〔〕［］　·．～";
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    return kMarks.find(cp) == std::u32string_view::npos;
}

ExampleWitness::ExampleWitness(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        for (const std::string& line : qj::SplitLines(text)) {
            if (line.find("～") != std::string_view::npos) continue;
            Line l;
            if (!lines_.empty()) {
                const std::u32string& prev = lines_.back().text;
                l.before = prev.substr(prev.size() - std::min<std::size_t>(2, prev.size()));
            }
            bool afterMark = true;
            for (std::size_t i = 0; i < line.size();) {
                const char32_t cp = utf8::Next(line, i);
                const bool keep = WitnessKeeps(cp);
                if (keep && afterMark) l.starts.push_back(l.text.size());
                if (keep) l.text += cp;
                afterMark = !keep;
            }
            if (l.text.size() >= 2) {
                lines_.push_back(std::move(l));
                raw_.push_back(Decoded(line));
            }
        }
}

namespace {

// A clause's edges: the marks, and the brackets of a label (〈古〉).
bool BoundsClause(char32_t cp) { return IsClauseMark(cp) || cp == U'〈' || cp == U'〉'; }

bool WholeClauseAt(std::u32string_view l, std::size_t at, std::size_t n) {
    return (at == 0 || BoundsClause(l[at - 1])) && (at + n == l.size() || BoundsClause(l[at + n]));
}

bool HasWholeClause(std::u32string_view l, std::u32string_view clause) {
    for (std::size_t at = l.find(clause); at != std::u32string_view::npos; at = l.find(clause, at + 1))
        if (WholeClauseAt(l, at, clause.size())) return true;
    return false;
}

}  // namespace

bool ExampleWitness::EndsDefinition(std::u32string_view clause, std::u32string_view previous,
                                    std::u32string_view next) const {
    for (const std::u32string& raw : raw_) {
        const std::u32string_view l = raw;
        if (!previous.empty() && !HasWholeClause(l, previous)) continue;
        for (std::size_t at = l.find(clause); at != std::u32string_view::npos; at = l.find(clause, at + 1)) {
            if (!WholeClauseAt(l, at, clause.size())) continue;
            std::u32string_view rest = l.substr(at + clause.size());
            rest = rest.substr(0, std::min({rest.find(U'['), rest.find(U'。'), rest.find(U'如')}));
            if (next.empty() || rest.find(next) == std::u32string_view::npos) return true;
        }
    }
    return false;
}

bool ExampleWitness::Begins(std::u32string_view example, std::u32string_view before) const {
    for (const Line& l : lines_)
        for (std::size_t o : l.starts) {
            if (l.text.compare(o, example.size(), example) != 0) continue;
            const std::u32string context = l.before + l.text.substr(0, o);
            bool same = false;  // the definition's last characters stand before it: a quotation's middle
            for (std::size_t k = 1; k <= 2 && k <= context.size() && k <= before.size(); ++k)
                same |= context[context.size() - k] == before[before.size() - k];
            if (!same) return true;
        }
    return false;
}

void ClauseIndex::Add(std::string_view text) {
    std::u32string run;
    auto flush = [&] {
        if (run.size() >= 2 && run.size() <= 16) clauses_.insert(Encode(run));
        run.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = utf8::Next(text, i);
        if (IsClauseMark(cp)) flush();
        else run += cp;
    }
    flush();
}

namespace {

// May a colon go into the clause that begins at cs, before the first ～ at p? Not inside a gloss
// ("（a.表禁止，如～了”"), nor in a clause that goes on from a quotation or a gloss ("“命中注定的
// 遭遇”相信～气"), nor where a quotation whose “ was lost may have begun in an earlier clause
// ("同列，争宠而心～其能”").
// Does p stand inside parentheses?
bool InsideGloss(const std::u32string& s, std::size_t p) {
    int depth = 0;
    for (std::size_t i = 0; i < p; ++i) depth += s[i] == U'（' ? 1 : s[i] == U'）' ? -1 : 0;
    return depth != 0;
}

// Is there a ” after p with no “ anywhere before it?
bool LostQuoteOpen(const std::u32string& s, std::size_t p) {
    const std::size_t close = s.find(U'”', p);
    return close != std::u32string::npos && s.rfind(U'“', close) == std::u32string::npos;
}

bool MayTakeColon(const std::u32string& s, std::size_t p, std::size_t cs) {
    if (InsideGloss(s, p) || (cs > 0 && std::u32string_view(U"”）》’").find(s[cs - 1]) != std::u32string_view::npos))
        return false;
    return cs == 0 || !LostQuoteOpen(s, p);
}

std::size_t ClauseStart(const std::u32string& s, std::size_t at) {
    while (at > 0 && !IsClauseMark(s[at - 1])) --at;
    return at;
}

// The one place in the clause of the first ～ where both sides are known; npos where there is
// none or more than one.
std::size_t ColonByClause(const std::u32string& s, std::size_t p, std::u32string_view head, const WordList& words,
                          const ClauseIndex& clauses) {
    const std::size_t cs = ClauseStart(s, p);
    if (!MayTakeColon(s, p, cs)) return std::u32string::npos;
    std::size_t e = p;
    while (e < s.size() && !IsClauseMark(s[e])) ++e;
    std::size_t found = std::u32string::npos;
    for (std::size_t q = cs + 1; q <= p; ++q) {
        std::u32string example(s.substr(q, e - q));
        for (char32_t& c : example)
            if (c == kTilde) c = head.front();
        const std::string def = Encode(std::u32string_view(s).substr(cs, q - cs)), ex = Encode(example);
        const bool exampleKnown = example.size() >= 2 && (words.Knows(ex) || clauses.Has(ex));
        const bool defKnown = words.Knows(def) || clauses.Has(def) || (cs == 0 && q == 1);
        if (!exampleKnown || !defKnown) continue;
        if (found != std::u32string::npos) return std::u32string::npos;
        found = q;
    }
    return found;
}

// A definition that ends with 的 ends where the ～ begins ("次序或时间在后的～卷" is 在后的：～卷),
// and so does one that ends with 的 and what it names (的东西, 的地方, 的人, 的样子…),
// unless the clause holds a person's pronoun: the example may be a sentence (没你的～了).
std::size_t ColonAfterOf(const std::u32string& s, std::size_t p) {
    // …的, or …的 and the thing a definition names (射箭或发弹丸的器具～箭, 山脉分歧的地方～道).
    static constexpr std::u32string_view kThings[] = {U"的",     U"的东西", U"的地方", U"的器具", U"的用具",
                                                      U"的工具", U"的人",   U"的样子", U"的声音"};
    const std::u32string_view before = std::u32string_view(s).substr(0, p);
    std::size_t end = 0;
    for (std::u32string_view t : kThings)
        if (before.ends_with(t)) end = t.size();
    if (end == 0 || p < end + 1) return std::u32string::npos;
    const std::size_t cs = ClauseStart(s, p);
    if (p - end <= cs || !MayTakeColon(s, p, cs)) return std::u32string::npos;
    const std::u32string_view clause = std::u32string_view(s).substr(cs, p - cs);
    return clause.find_first_of(U"你我他她它咱您") == std::u32string_view::npos ? p : std::u32string::npos;
}

// A definition that ends with a gloss in parentheses ends there ("排泄（大小便）～屎" is 排泄（大小
// 便）：～屎), where the gloss follows a word, a quotation or a clause of one character; not after
// a reading in parentheses (发（fà）～), nor after a character glossed inside the example (秦军解
// （懈）～大破之).
std::size_t ColonAfterGloss(const std::u32string& s, std::size_t p, const WordList& words) {
    // A note of the reading the sense had (尽（旧读shēng）不～感激) ends the definition, before
    // the example's first characters too.
    const auto readingNote = [&](std::size_t close) {
        const std::size_t open = s.rfind(U'（', close);
        return open != std::u32string::npos && open + 3 < close &&
               (s.compare(open + 1, 2, U"旧读") == 0 || s.compare(open + 1, 2, U"又读") == 0);
    };
    for (std::size_t close = p >= 3 ? p - 3 : 0; close + 1 < p; ++close)
        if (s[close] == U'）' &&
            std::all_of(s.begin() + static_cast<std::ptrdiff_t>(close + 1), s.begin() + static_cast<std::ptrdiff_t>(p),
                        IsHan) &&
            readingNote(close) && !InsideGloss(s, p))
            return close + 1;
    if (p < 3 || s[p - 1] != U'）') return std::u32string::npos;
    const std::size_t open = s.rfind(U'（', p - 1);
    if (open == std::u32string::npos || open == 0) return std::u32string::npos;
    if (readingNote(p - 1) && !InsideGloss(s, p)) return p;
    const std::u32string_view gloss = std::u32string_view(s).substr(open + 1, p - 2 - open);
    if (std::none_of(gloss.begin(), gloss.end(), IsHan)) return std::u32string::npos;
    // A note of a few words is the definition's own, after a short clause too (三加一（在钞票和单据
    // 上常用大写“肆”代）～方); a gloss of a character or two may explain the example's.
    const std::size_t han = static_cast<std::size_t>(std::count_if(gloss.begin(), gloss.end(), IsHan));
    const bool note = han >= 4 && open - ClauseStart(s, open) <= 3;
    const bool afterWord = std::u32string_view(U"”》").find(s[open - 1]) != std::u32string_view::npos || open == 1 ||
                           IsClauseMark(s[open - 2]) || words.Knows(Encode(std::u32string_view(s).substr(open - 2, 2)));
    if (!afterWord && !note) return std::u32string::npos;
    return !InsideGloss(s, p) && !LostQuoteOpen(s, p) ? p : std::u32string::npos;
}

// A measure word's examples begin with their number ("用于某些有顶的东西两～帽子" is 东西：两～
// 帽子), where what stands before the number is a stop or a clause the sources write.
std::size_t ColonByNumber(const std::u32string& s, std::size_t p, const WordList& words, const ClauseIndex& clauses) {
    static constexpr std::u32string_view kNumbers = U"一二两三四五六七八九十百千万几半每这那哪";
    if (std::u32string_view(s).substr(0, p).find(U"量词") == std::u32string_view::npos) return std::u32string::npos;
    std::size_t k = p;
    while (k > 0 && kNumbers.find(s[k - 1]) != std::u32string_view::npos) --k;
    // 十分之一两～钱: the 一 is the fraction's.
    if (k == p || k == 0 || InsideGloss(s, p) || s[k - 1] == U'之') return std::u32string::npos;
    // After a gloss or a quoted term the number begins the example (量词（用于成行列的）两～火车).
    if (s[k - 1] == U'）' || s[k - 1] == U'”') return k;
    std::size_t cs = ClauseStart(s, k);
    if (!MayTakeColon(s, p, cs)) return std::u32string::npos;
    if (cs == k)
        return std::u32string_view(U"。，；").find(s[k - 1]) != std::u32string_view::npos ? k : std::u32string::npos;
    // A character of its own after a stop: 量词。群一～小孩 (not 指成套的衣服，衣一～).
    if (k == cs + 1) return IsHan(s[cs]) && cs > 0 && s[cs - 1] == U'。' ? k : std::u32string::npos;
    // A measure word's own definition says what it counts: 用于大宗的货物…的事物, 多指颗粒状的东西,
    // 用于被褥等, 用于挺直物, 多用于款项或交易, or one word (指船只; not 指成文的条数新闻, where
    // 新闻 begins the example).
    const auto counts = [&](std::u32string_view clause, bool loose) {
        if (clause.size() < 2) return false;
        const std::string def = Encode(clause);
        if (words.Knows(def) || clauses.Has(def)) return true;
        std::size_t lead = 0;
        for (std::u32string_view l : {U"多用于", U"用于", U"多指", U"指"})
            if (lead == 0 && clause.starts_with(l)) lead = l.size();
        const std::u32string_view what = clause.substr(lead);
        const bool named = clause.ends_with(U"东西") || clause.ends_with(U"事物") || clause.ends_with(U"等") ||
                           clause.ends_with(U"数量") ||
                           (lead > 0 && (clause.ends_with(U"的") || clause.ends_with(U"物")));
        bool items = lead > 0 && !what.empty();  // 款项或交易: known words, each
        for (std::size_t b = 0, i = 0; items && i <= what.size(); ++i)
            if (i == what.size() || std::u32string_view(U"或和及与").find(what[i]) != std::u32string_view::npos) {
                items = i > b && words.Knows(Encode(what.substr(b, i - b)));
                b = i + 1;
            }
        if (clause.size() >= 3 && (named || items)) return true;
        if (lead > 0 && what.size() == 1 && IsHan(what[0])) return true;  // 指车: what it counts, in one
        return loose && (clause.ends_with(U"的") || EndsWithWord(clause, words));
    };
    if (counts(std::u32string_view(s).substr(cs, k - cs), false)) return k;
    // A list of what is counted goes with its lead (指批、群、件、宗等).
    std::size_t list = cs;
    while (list > 0 && s[list - 1] == U'、') list = ClauseStart(s, list - 1);
    if (list < cs && MayTakeColon(s, p, list) && counts(std::u32string_view(s).substr(list, k - list), false)) return k;
    // The example may begin with its verb or noun before the number (指动作次数打三～, 指一事起迄的
    // 经过下了一～雨), after a definition that ends where a word does; not after 的, whose noun it
    // may be (两臂合围的量一～草), after a time that begins a sentence (用于人数昨天去了几十～人),
    // nor after a definition that has named the count and goes on (换水的次数衣裳洗了三～水).
    static constexpr std::u32string_view kTimes[] = {U"昨天", U"今天", U"明天", U"现在", U"当时", U"刚才"};
    for (std::size_t n = 1; n <= 2 && k >= cs + n + 1; ++n) {
        const std::size_t j = k - n;
        if (!IsHan(s[j]) || !IsHan(s[k - 1]) || !IsHan(s[j - 1]) || s[j - 1] == U'的') break;
        const std::u32string_view def = std::u32string_view(s).substr(cs, j - cs);
        if (std::any_of(std::begin(kTimes), std::end(kTimes), [&](std::u32string_view t) { return def.ends_with(t); }))
            break;
        const std::size_t named = std::min(def.find(U"次数"), def.find(U"数量"));
        if (named != std::u32string_view::npos && named + 2 < def.size()) break;
        // One character that comes again after the ～ is what is counted, the definition's
        // (用于计算线三～线); a noun of two needs a definition that names what is counted.
        const bool verb =
            n == 1 ? !words.Knows(Encode(s.substr(j - 1, 2))) && s.find(s[j], p) > s.find(U'。', p) : s[k - 1] == U'了';
        if ((verb && (def.ends_with(U"的") || EndsWithWord(def, words))) ||
            (n == 2 && words.Knows(Encode(s.substr(j, 2))) && counts(def, false)))
            return j;
    }
    return std::u32string::npos;
}

// A definition that ends with the word it is set against or names, in quotes, ends there:
// 与“纵”相对～贯东西 is 与“纵”相对：～贯东西, 指“英国”～文 is 指“英国”：～文.
std::size_t ColonAfterTerm(const std::u32string& s, std::size_t p) {
    if (p < 4) return std::u32string::npos;
    const std::u32string_view before = std::u32string_view(s).substr(0, p);
    const std::size_t cs = ClauseStart(s, before.ends_with(U"”") ? p - 1 : p);
    if (InsideGloss(s, p)) return std::u32string::npos;
    // 与“X”相对 ends the definition wherever it stands: what follows it is the example's
    // (跟“浅”相对水～千尺 is 跟“浅”相对：水～千尺).
    const std::size_t set = before.rfind(U"”相对");
    if (set != std::u32string_view::npos && set + 3 + 3 >= p && set >= 2 &&
        std::all_of(before.begin() + static_cast<std::ptrdiff_t>(set + 3), before.end(), IsHan) &&
        (before.rfind(U"与", set) != std::u32string_view::npos ||
         before.rfind(U"跟", set) != std::u32string_view::npos))
        return set + 3;
    if (!before.ends_with(U"”")) return std::u32string::npos;
    std::size_t from = before.rfind(U'“', p - 1);
    if (from == std::u32string::npos || from < cs) from = cs;  // its “ may be lost (指英国”)
    const std::u32string_view clause = std::u32string_view(s).substr(ClauseStart(s, from), p);
    for (std::u32string_view lead : {U"指", U"特指", U"专指", U"泛指", U"即"})
        if (clause.starts_with(lead)) return p;
    return std::u32string::npos;
}

// Is s[from, end) a row of quoted terms, each closed with ”, joined by 、 或 和 (“吗”、“呢”,
// “兰草”和“兰花”)? A term whose “ was lost is at most four characters (钓鱼竿”).
bool QuotedTerms(const std::u32string& s, std::size_t from, std::size_t end) {
    for (std::size_t i = from; i < end;) {
        const bool opened = s[i] == U'“';
        i += opened;
        std::size_t n = 0;
        while (i < end && IsHan(s[i])) ++n, ++i;
        if (i >= end || s[i] != U'”' || n == 0 || n > (opened ? 12 : 4)) return false;
        if (++i == end) return true;
        if (s[i] != U'、' && s[i] != U'或' && s[i] != U'和') return false;
        ++i;
    }
    return false;
}

// A term the definition names in quotes (相当于, 同, 指, 称…) ends it where the ～ example
// follows the quote at once (相当于这”或那”～猫至, 也作“谂”～悉) or after the example's first
// one or two characters (相当于“您”以～之矛, 特指钓鱼竿”垂～). Not a quote of the example's
// own (呼喊人叫“好”～了起来), nor where the definition goes on after the quote (用于“个、半、
// 千、万、亿”前～个, 对“正”而言～位).
std::size_t ColonAfterNamedTerm(const std::u32string& s, std::size_t p) {
    if (p < 3 || InsideGloss(s, p)) return std::u32string::npos;
    std::size_t close = p;
    while (close > 0 && p - close < 2 && IsHan(s[close - 1])) --close;
    if (close < 2 || s[close - 1] != U'”') return std::u32string::npos;
    const std::u32string_view before = std::u32string_view(s).substr(0, close);
    for (std::u32string_view lead : {U"相当于", U"同", U"指", U"犹", U"通", U"所谓的", U"所谓", U"即", U"作", U"称"})
        if (const std::size_t at = before.rfind(lead);
            at != std::u32string_view::npos && QuotedTerms(s, at + lead.size(), close))
            return close;
    return std::u32string::npos;
}

// A definition of one-character synonyms ends where the ～ follows its last one: 砸，舂～米
// is 砸，舂：～米, 返，还，归～家乡 is 返，还，归：～家乡. Every item is one to three
// characters; a longer one may be the example's beginning (受到寒冷外面很冷，真～得慌).
std::size_t ColonAfterSynonyms(const std::u32string& s, std::size_t p) {
    if (p < 3 || !IsHan(s[p - 1]) || (s[p - 2] != U'，' && s[p - 2] != U'；')) return std::u32string::npos;
    std::size_t items = 0, run = 0;
    for (std::size_t i = 0; i < p; ++i) {
        if (s[i] == U'，' || s[i] == U'；') {
            if (run == 0) return std::u32string::npos;
            ++items;
            run = 0;
        } else if (!IsHan(s[i]) || ++run > 3) {
            return std::u32string::npos;
        }
    }
    return items >= 1 ? p : std::u32string::npos;
}

// The first example has the shape of a later one. Where the later examples are sentences
// with ～ and one of them is ～ and as many characters as follow the first ～ (～喊 for 哭
// "因痛苦或悲哀而流泪发声～喊。～泣。啼～"), the first begins at its ～; where the first
// sentence ends with one character and ～ and a later example is two characters ending with
// ～ (木～ for 主 "旧时为死人立的牌位木～。神～"), it begins at that character. Not for a
// particle's or a classical object's shape (饭～了, 以清水～之), nor after a word an example
// begins with (不～你), nor where two characters there make a known word.
std::size_t ColonByLaterExample(const std::u32string& s, std::size_t p, std::u32string_view head,
                                const WordList& words) {
    static constexpr std::u32string_view kParticles = U"了着过的得地之";
    static constexpr std::u32string_view kLeads = U"不没别很太也都就才又再把被让给在从向我你他她它这那";
    // Before one character and ～ also a preposition or a particle, and that character not
    // a verb or an adverb a sentence goes on with (与母～, 流了些～, 这孩子有～, 很～).
    static constexpr std::u32string_view kLeadsBefore = U"与跟同和对了着过的得地之";
    static constexpr std::u32string_view kVerbs = U"有为是各返无在成很";
    const std::size_t end = s.find(U'。', p);
    if (end == std::u32string::npos || p < 2 || s.find(kTilde, p + 1) < end || InsideGloss(s, p))
        return std::u32string::npos;
    const bool before = end == p + 1;  // the sentence ends with the ～: the X～ shape
    const std::size_t at = before ? p - 1 : p;
    const std::u32string_view example = std::u32string_view(s).substr(at, end - at);
    if (!std::all_of(example.begin(), example.end(), [](char32_t c) { return c == kTilde || IsHan(c); }) ||
        example.find_first_of(kParticles) != std::u32string_view::npos ||
        kLeads.find(s[at - 1]) != std::u32string_view::npos ||
        (before && (kLeadsBefore.find(s[at - 1]) != std::u32string_view::npos ||
                    kVerbs.find(s[at]) != std::u32string_view::npos)) ||
        ClauseStart(s, at) + 2 > at)
        return std::u32string::npos;
    std::u32string pair{s[at - 1]};
    pair += example[0] == kTilde ? head : example.substr(0, 1);
    if (words.Knows(Encode(pair))) return std::u32string::npos;
    bool shaped = false;
    for (std::size_t b = end + 1; b < s.size();) {
        std::size_t e = s.find(U'。', b);
        if (e == std::u32string::npos) e = s.size();
        const std::u32string_view later = std::u32string_view(s).substr(b, e - b);
        if (!later.empty()) {
            if (later.find(kTilde) == std::u32string_view::npos) return std::u32string::npos;
            const bool likeFirst = before ? later.size() == 2 && IsHan(later[0]) && later[1] == kTilde
                                          : later.size() == example.size() && later[0] == kTilde &&
                                                std::all_of(later.begin() + 1, later.end(), IsHan);
            shaped |= likeFirst && later.size() >= 2 && later.find_first_of(kParticles) == std::u32string_view::npos;
        }
        b = e + 1;
    }
    return shaped ? at : std::u32string::npos;
}

// A definition of synonyms of two characters or more ends after its last one where the
// example goes on from it: 丢失，遗失清查一下～了提包吗 is 遗失：清查一下, 商量，打算他们～较 is
// 打算：他们～较. Every item is a known word of the same length; not where the last item goes
// on as a longer word or a clause the sources write (不久，时间短年代～, 一定，无论如何～不), nor
// after a word class or a word a definition goes on from (叹词，表示疑问, 屋檐，泛指房屋).
std::size_t ColonAfterWordSynonyms(const std::u32string& s, std::size_t p, const WordList& words,
                                   const ClauseIndex* clauses) {
    static constexpr std::u32string_view kGoesOn = U"的了着过地得之或为";
    static const std::set<std::u32string> kLeadWords = {U"表示", U"泛指", U"可以", U"没有", U"用于", U"用在", U"比喻"};
    static const std::set<std::u32string> kClasses = {U"叹词",   U"助词",   U"方言",  U"量词", U"副词",
                                                      U"介词",   U"连词",   U"代词",  U"动词", U"名词",
                                                      U"形容词", U"象声词", U"拟声词"};
    if (s.find(U'。') < p) return std::u32string::npos;
    std::vector<std::u32string_view> items;
    for (std::size_t b = 0, i = 0; i <= p; ++i)
        if (i == p || s[i] == U'，' || s[i] == U'、' || s[i] == U'；') {
            items.push_back(std::u32string_view(s).substr(b, i - b));
            b = i + 1;
        }
    if (items.size() < 2) return std::u32string::npos;
    const std::u32string_view last = items.back();
    const std::size_t n = items[items.size() - 2].size();
    if (n < 2 || last.size() <= n || kClasses.count(std::u32string(items[0])) ||
        kLeadWords.count(std::u32string(last.substr(0, n))))
        return std::u32string::npos;
    for (const std::u32string_view item : items) {
        if (!std::all_of(item.begin(), item.end(), IsHan)) return std::u32string::npos;
        if (item.data() != last.data() && (item.size() != n || !words.Knows(Encode(item)))) return std::u32string::npos;
    }
    const std::u32string_view rest = last.substr(n);
    if (!words.Knows(Encode(last.substr(0, n))) || kGoesOn.find(rest[0]) != std::u32string_view::npos ||
        rest.find(U'的') != std::u32string_view::npos || words.Knows(Encode(last.substr(n - 1, 2))))
        return std::u32string::npos;
    for (std::size_t k = n + 1; k <= last.size(); ++k) {
        const std::string longer = Encode(last.substr(0, k));
        if (words.Knows(longer) || (clauses && clauses->Has(longer))) return std::u32string::npos;
    }
    return p - rest.size();
}

// A word an example sentence goes on with stands before the place found, not as the end of
// a word (差不多太近似, 遇到怕见风; not 害怕): the example begins with it where a word of the
// definition ends before it; where none does, the place is not known (此巷太局促).
std::size_t AfterSentenceWord(const std::u32string& s, std::size_t at, const WordList& words) {
    if (at < 2 || !IsHan(s[at - 2]) ||
        std::u32string_view(U"太就我你他她怕很也都才又再不没").find(s[at - 1]) == std::u32string_view::npos ||
        words.Knows(Encode(s.substr(at - 2, 2))))
        return at;
    return EndsWithWord(std::u32string_view(s).substr(0, at - 1), words) ? at - 1 : std::u32string::npos;
}

// A definition that ends with an attribute and its degree (程度深, 价格高, 次数多, 时间短)
// ends there, where the ～ follows it: the attribute is the definition's, not the example's
// (重 "程度深～色" is 程度深：～色).
std::size_t ColonAfterAttribute(const std::u32string& s, std::size_t p) {
    static constexpr std::u32string_view kAttributes[] = {
        U"程度", U"价格", U"价钱", U"数量", U"次数", U"时间", U"距离", U"年纪", U"年龄", U"声音", U"颜色", U"分量",
        U"质量", U"速度", U"温度", U"面积", U"体积", U"范围", U"力量", U"性情", U"性格", U"味道", U"气味", U"地位"};
    static constexpr std::u32string_view kDegrees =
        U"深高多大小少低好坏长短重轻快慢浅厚薄强弱远近宽窄粗细紧松硬软密稀新旧老冷热暖凉干湿早晚";
    const std::size_t cs = ClauseStart(s, p);
    if (p != cs + 3 || kDegrees.find(s[p - 1]) == std::u32string_view::npos) return std::u32string::npos;
    const std::u32string_view attribute = std::u32string_view(s).substr(cs, 2);
    return std::find(std::begin(kAttributes), std::end(kAttributes), attribute) != std::end(kAttributes)
               ? p
               : std::u32string::npos;
}

// Where the later examples have the ～ as far from their ends as the first sentence has it,
// and the shortest of them leaves a definition ending with a word, the first example is that
// long: 体裁长干～。兵车～ is 体裁：长干～, 部门办公～。教育～ is 部门：办公～. Not
// before 的 or a particle, nor where the last clause of the definition points at a person or
// a thing (病这孩子有～: the example may begin there).
std::size_t ColonByLaterLength(const std::u32string& s, std::size_t p, std::u32string_view head,
                               const WordList& words) {
    static constexpr std::u32string_view kParticles = U"的了着过地得之";
    const std::size_t end = s.find(U'。', p);
    if (end == std::u32string::npos || s.find(kTilde, p + 1) < end) return std::u32string::npos;
    const std::size_t fromEnd = end - p;
    const std::size_t cs = ClauseStart(s, p);
    const auto chinese = [](std::u32string_view t) {
        return std::all_of(t.begin(), t.end(), [](char32_t c) { return c == kTilde || IsHan(c); });
    };
    std::set<std::size_t> lengths;
    for (std::size_t b = end + 1; b < s.size();) {
        std::size_t e = s.find(U'。', b);
        if (e == std::u32string::npos) e = s.size();
        const std::u32string_view later = std::u32string_view(s).substr(b, e - b);
        if (chinese(later) && std::count(later.begin(), later.end(), kTilde) == 1 &&
            later.size() - later.find(kTilde) == fromEnd && later.size() > fromEnd)
            lengths.insert(later.size());
        b = e + 1;
    }
    // The shortest length only: a longer one fits where the list lacks the word a shorter one
    // needs (辨别滋味～味。品～。卧薪～胆 is not 辨别：滋味～味).
    if (lengths.empty() || *lengths.begin() >= end) return std::u32string::npos;
    const std::size_t cut = end - *lengths.begin();
    if (cut <= cs || cut >= p || !chinese(std::u32string_view(s).substr(cut, end - cut)) ||
        kParticles.find(s[cut]) != std::u32string_view::npos ||
        std::u32string_view(s).substr(cs, cut - cs).find_first_of(U"这那他她你我") != std::u32string_view::npos ||
        !EndsWithWord(std::u32string_view(s).substr(0, cut), words))
        return std::u32string::npos;
    std::u32string pair{s[cut - 1]};
    pair += s[cut] == kTilde ? head : std::u32string_view(s).substr(cut, 1);
    return words.Knows(Encode(pair)) ? std::u32string::npos : cut;
}

// Does the definition end with a word that names a kind of thing: a known word after 的, 指 or
// a mark, or the whole definition (存货的地方, 盛酒的器皿, 指诗词, 阻塞)?
bool EndsNaming(std::u32string_view def, const WordList& words) {
    for (std::size_t n = 2; n <= 4 && n <= def.size(); ++n) {
        const std::u32string_view tail = def.substr(def.size() - n);
        if (std::any_of(tail.begin(), tail.end(), IsPause) || !words.Knows(Encode(tail))) continue;
        const std::size_t b = def.size() - n;
        if (b == 0 || def[b - 1] == U'的' || def[b - 1] == U'指' || IsPause(def[b - 1])) return true;
    }
    return false;
}

// Where every later example is two characters, the ～ one of them (竹～。～工, ～痛。禁～),
// the first is two as well: 撑船工具竹～ is 工具：竹～, 使停住～痛 is 使停住：～痛. A reading
// or a gloss after the character goes with it (传出来传（chuán）～ is 传出来：传（chuán）～).
// The definition ends with a word or a clause the sources write; not before a particle, a verb
// a sentence goes on with (这孩子有～) or after a word that leads into one (不～你), nor where
// the pair is a word (牲口～) or the other source writes a longer example (绿叶素荣).
std::size_t ColonByPairedExamples(const std::u32string& s, std::size_t p, std::u32string_view head,
                                  const WordList& words, const ClauseIndex* clauses, const ExampleWitness* witness,
                                  bool pairsOnly = true) {
    static constexpr std::u32string_view kParticles = U"了着过的得地之";
    static constexpr std::u32string_view kLeads = U"不没别很太也都就才又再把被让给在从向我你他她它这那";
    static constexpr std::u32string_view kLeadsBefore = U"与跟同和对了着过的得地之";
    static constexpr std::u32string_view kVerbs = U"有为是各返无在成很如似像若";
    static constexpr std::u32string_view kGoesOnVerbs[] = {U"属于", U"叫做", U"称为", U"成为", U"就是", U"是"};
    const std::size_t end = s.find(U'。', p);
    if (end == std::u32string::npos || p < 2 || s.find(kTilde, p + 1) < end || InsideGloss(s, p))
        return std::u32string::npos;
    // Where a gloss opened at or before `to` closes just before it, where it opens; else `to`.
    const auto glossOpen = [&](std::size_t to) {
        if (to == 0 || s[to - 1] != U'）') return to;
        const std::size_t open = s.rfind(U'（', to - 1);
        return open == std::u32string::npos || s.find(U'）', open) != to - 1 ? std::u32string::npos : open;
    };
    std::size_t e = glossOpen(end);
    if (e == std::u32string::npos) return std::u32string::npos;
    if (e == p + 2 && s[p + 1] == U'儿') e = p + 1;  // 儿 after the pair is the pair's (房～儿)
    std::size_t at = std::u32string::npos, other = std::u32string::npos;  // where the pair begins; its character
    if (e == p + 2 && IsHan(s[p + 1])) {
        at = p;
        other = p + 1;
    } else if (e == p + 1) {
        const std::size_t x = glossOpen(p);
        if (x != std::u32string::npos && x >= 1 && IsHan(s[x - 1])) other = at = x - 1;
    }
    // ～儿 alone is no example: the word before it is its own (胳膊～儿).
    if (at == std::u32string::npos || (!pairsOnly && at == p) || at < 2 || ClauseStart(s, at) + 2 > at ||
        !IsHan(s[at - 1]) || (at == p && s[other] == U'儿') || kParticles.find(s[other]) != std::u32string_view::npos ||
        kLeads.find(s[at - 1]) != std::u32string_view::npos ||
        (at != p && (kLeadsBefore.find(s[at - 1]) != std::u32string_view::npos ||
                     kVerbs.find(s[at]) != std::u32string_view::npos)))
        return std::u32string::npos;
    const std::u32string_view def = std::u32string_view(s).substr(0, at);
    if (!EndsWithWord(def, words) && !(pairsOnly && clauses && EndsWithClause(def, *clauses)))
        return std::u32string::npos;
    // Where the ～ ends the first of examples of other shapes, less is known: not after a verb
    // the example goes on from (狮子属于猫～), an adverb (世代相～), nor for a particle of
    // classical prose, whose examples are phrases (由来久～).
    if (!pairsOnly &&
        (std::u32string_view(U"矣也乎哉焉兮耳").find(head) != std::u32string_view::npos || s[at] == U'相' ||
         std::any_of(std::begin(kGoesOnVerbs), std::end(kGoesOnVerbs),
                     [&](std::u32string_view v) { return def.ends_with(v); })))
        return std::u32string::npos;
    std::u32string pair{s[at - 1]};
    pair += at == p ? head : std::u32string_view(s).substr(at, 1);
    // A character before the ～ that ends a word of a list (抵挡，抵抗～守) is that word's,
    // whatever it makes with the ～ (抗拒).
    const std::size_t clause = ClauseStart(s, at);
    if (words.Knows(Encode(pair)) && !(at == p && (clause == 0 || IsPause(s[clause - 1])) && EndsNaming(def, words)))
        return std::u32string::npos;
    // The definition's last two characters and the pair, a clause the sources write: one
    // example of four (花绿叶素～ is 花：绿叶素荣).
    if (clauses && at >= 2 && IsHan(s[at - 2])) {
        std::u32string four = s.substr(at - 2, 2);
        four += at == p ? std::u32string(head) + s[other] : s[at] + std::u32string(head);
        if (clauses->Has(Encode(four)) || words.KnowsIdiom(Encode(four))) return std::u32string::npos;
    }
    // An adverb of degree before the ～ leads into a sentence (损伤水太～), unless a later
    // example has the same shape (太～。少～).
    const bool degree = at != p && std::u32string_view(U"太很真最更挺极不没").find(s[at]) != std::u32string_view::npos;
    bool later = false, sameShape = false;
    for (std::size_t b = end + 1; b < s.size();) {
        std::size_t le = s.find(U'。', b);
        if (le == std::u32string::npos) le = s.size();
        std::u32string example = WithoutParentheses(std::u32string_view(s).substr(b, le - b));
        if (example.size() == 3 && example.back() == U'儿') example.pop_back();
        if (!example.empty()) {
            if ((pairsOnly && example.size() != 2) || example.find(kTilde) == std::u32string::npos ||
                !std::all_of(example.begin(), example.end(), [](char32_t c) { return c == kTilde || IsHan(c); }))
                return std::u32string::npos;
            later = true;
            sameShape |= example[1] == kTilde && example[0] != kTilde;
        }
        b = le + 1;
    }
    if (degree && !sameShape) return std::u32string::npos;
    // The pair alone, with no later example, only after a definition that names a kind of
    // thing: its last word after 的, a mark or 指 (存货的地方：煤～, 盛酒的器皿：持～, 指诗词：佳～);
    // after another word the word may be the example's subject (泉水清～, 烟波浩～, 幼子早～),
    // and a numeral or a classical connective begins more (新闻两～, 伏案而～).
    if (!later) {
        if (pairsOnly ||
            std::u32string_view(U"一二两三四五六七八九十几而以其之于乎").find(s[at]) != std::u32string_view::npos)
            return std::u32string::npos;
        if (!EndsNaming(def, words)) return std::u32string::npos;
    }
    if (witness)
        for (std::size_t k = 1; k <= 3 && at >= k && IsHan(s[at - k]); ++k) {
            std::u32string longer;
            for (std::size_t i = at - k; i < e; ++i)
                if (s[i] == kTilde) longer += head;
                else if (IsHan(s[i])) longer += s[i];
            if (witness->Begins(longer, std::u32string_view(s).substr(0, at - k))) return std::u32string::npos;
        }
    return at;
}

// A first example of the ～ and one or two characters (聚拢～草 is 聚拢：～草) begins at the ～
// where the definition ends with a word that names, after 的, a mark or 指, as the rule for
// the pair requires. Not where the ～ goes with the character before it (挑～水: 挑担 is a
// word), after a word that leads into a sentence (我不～她) or a 把 before it, nor where a
// suffix or a particle follows the ～ (土～儿, 抽屉～子, 饭～了).
std::size_t ColonBeforeTildeWord(const std::u32string& s, std::size_t p, std::u32string_view head,
                                 const WordList& words, const ClauseIndex* clauses) {
    static constexpr std::u32string_view kAfter = U"了着过儿子们的得地头之";
    static constexpr std::u32string_view kLeads = U"不没别很太也都就才又再把被让给在从向我你他她它这那挺真最更";
    std::size_t end = s.find(U'。', p);
    if (end == std::u32string::npos) end = s.size();
    // A gloss after the example is the example's (过分～侈（过分骄奢）).
    if (end > 0 && s[end - 1] == U'）') {
        const std::size_t open = s.rfind(U'（', end - 1);
        if (open != std::u32string::npos && open > p && s.find(U'）', open) == end - 1) end = open;
    }
    if (p < 2 || end < p + 2 || end > p + 3 || s.find(kTilde, p + 1) < end || InsideGloss(s, p) ||
        LostQuoteOpen(s, p) || !IsHan(s[p - 1]) || kLeads.find(s[p - 1]) != std::u32string_view::npos)
        return std::u32string::npos;
    for (std::size_t i = p + 1; i < end; ++i)
        if (!IsHan(s[i]) || kAfter.find(s[i]) != std::u32string_view::npos) return std::u32string::npos;
    for (std::size_t n = 1; n <= 2 && n < p; ++n)
        if (words.Knows(Encode(s.substr(p - n, n) + std::u32string(head)))) return std::u32string::npos;
    // 把 and 被 in the clause lead into a sentence that began before (要把敌人的碉堡～下来).
    const std::size_t cs = ClauseStart(s, p);
    if (std::u32string_view(s).substr(cs, p - cs).find_first_of(U"把被将让") != std::u32string_view::npos)
        return std::u32string::npos;
    // Or a last clause the sources write whole (辣味刺激～眼睛), not one that goes on from a
    // quotation or a gloss (“命中注定的遭遇”相信～气).
    const bool whole = clauses && p - cs >= 2 && MayTakeColon(s, p, cs) && clauses->Has(Encode(s.substr(cs, p - cs)));
    return whole || EndsNaming(std::u32string_view(s).substr(0, p), words) ? p : std::u32string::npos;
}

// An example of the 把 or 将 construction begins at its 把 (扣 把器物口朝下放或覆盖东西把碗～在桌上
// is 覆盖东西：把碗～在桌上, 湾 使船停住将船～在这儿 is 使船停住：将船～在这儿): the last 把 of the
// ～'s clause, a few characters before it, with a result or a place after the ～ (～在, ～开,
// ～一～, ～下来), where the definition ends with a word or is one short verb. Not where a word
// that leads into a sentence stands before the 把 (一定要把, 小心别把, 熬粥时把), where 把 counts
// (一把～住), nor where an object alone follows the ～ (把东西聚集起来～柴火: the 把 is the
// definition's).
std::size_t ColonBeforeBa(const std::u32string& s, std::size_t p, const WordList& words) {
    static constexpr std::u32string_view kResults =
        U"开上下干出掉细好坏碎住走起进回过完光满紧松断破倒翻透成到在得了一个着";
    static constexpr std::u32string_view kLeads = U"要别不莫没就才都也还再又能会可时一二两三几这那他她我你它";
    if (p + 1 >= s.size() || kResults.find(s[p + 1]) == std::u32string_view::npos) return std::u32string::npos;
    const std::size_t cs = ClauseStart(s, p);
    std::size_t q = std::u32string::npos;
    for (std::size_t i = p; i-- > cs + 1;)
        if (s[i] == U'把' || s[i] == U'将') {
            q = i;
            break;
        }
    // A list (把衣服等弄湿大汗～) is the definition's object, not the example's.
    if (q == std::u32string::npos || p - q > 8 || p - q < 2 || !IsHan(s[q - 1]) ||
        std::u32string_view(s).substr(q, p - q).find(U'等') != std::u32string_view::npos ||
        kLeads.find(s[q - 1]) != std::u32string_view::npos || InsideGloss(s, q) || LostQuoteOpen(s, p))
        return std::u32string::npos;
    const std::u32string_view def = std::u32string_view(s).substr(0, q);
    const bool shortVerb = q - cs <= 2 && std::all_of(def.begin() + static_cast<std::ptrdiff_t>(cs), def.end(), IsHan);
    return shortVerb || EndsWithWord(def, words) ? q : std::u32string::npos;
}

// Where every later example begins with the ～, as the rule for them asks, and the definition's
// last clause is one the sources write whole, where no list's word ends it (捉捕～贼。～间谍 is
// 捉捕：～贼, 扳转～过脸来。～头 is 扳转：～过脸来), the first begins at the ～; a tail the sources
// write is not enough (村庄皇姑～: 皇姑 is the example's). Not after a word that
// leads into a sentence or a pronoun (不～你, 被虫～了), nor where the character before the ～
// makes a word with it (恐～他: 恐怕).
// Are there examples after the first one's stop at `end`, and does each begin with the ～?
bool LaterExamplesBeginWithTilde(const std::u32string& s, std::size_t end) {
    bool later = false;
    for (std::size_t b = end + 1; b < s.size();) {
        std::size_t e = s.find(U'。', b);
        if (e == std::u32string::npos) e = s.size();
        if (e > b) {
            if (s[b] != kTilde) return false;
            later = true;
        }
        b = e + 1;
    }
    return later;
}

std::size_t ColonByTildeAfterClause(const std::u32string& s, std::size_t p, std::u32string_view head,
                                    const WordList& words, const ClauseIndex& clauses) {
    static constexpr std::u32string_view kLeads = U"不没别很太也都就才又再把被让给在从向我你他她它这那挺真最更所可";
    std::size_t end = s.find(U'。', p);
    if (end == std::u32string::npos || p < 2 || !IsHan(s[p - 1]) ||
        kLeads.find(s[p - 1]) != std::u32string_view::npos || InsideGloss(s, p) || LostQuoteOpen(s, p))
        return std::u32string::npos;
    const std::size_t cs = ClauseStart(s, p);
    const std::u32string_view clause = std::u32string_view(s).substr(cs, p - cs);
    if (!LaterExamplesBeginWithTilde(s, end) || clause.size() < 2 ||
        clause.find_first_of(U"他她我你这那") != std::u32string_view::npos ||
        words.Knows(Encode(s.substr(p - 1, 1) + std::u32string(head))) || !clauses.Has(Encode(clause)))
        return std::u32string::npos;
    return p;
}

// An example that is a sentence often begins with a person or a thing pointed at: the colon
// goes before the first 他, 她, 我, 你, 您, 咱, 这 or 那 that follows the end of a word of the
// definition (质量差，不完美这所房子不～ is 不完美：这所房子不～, 能干她真～ is 能干：她真～), or
// before the 把 or 被 that leads to it (用手铐束缚：把他～起来).
// Not after a word that leads to a person (指, 对, 把, 被, 让, 的, 非…), nor after a
// conjunction or a time that begins the sentence (虽然你不说, 昨天他哭～), nor inside an open
// parenthesis or quotation.
std::size_t ColonBeforePronoun(const std::u32string& s, std::size_t p, const WordList& words) {
    static constexpr std::u32string_view kPronouns = U"他她我你您咱这那";
    static constexpr std::u32string_view kLeadsToPerson =
        U"指对向把被给让使叫和与同跟称像为是在从替比由将请帮的于说问告令要求非";
    static constexpr std::u32string_view kSentenceLeads[] = {
        U"虽然", U"即使", U"如果", U"因为", U"尽管", U"只要", U"无论", U"假如", U"要是", U"既然",   U"昨天",
        U"今天", U"明天", U"现在", U"当时", U"那时", U"以前", U"以后", U"从前", U"后来", U"旧社会", U"过去"};
    static constexpr std::u32string_view kDefinitionWords[] = {U"他人", U"这里", U"那里", U"这儿", U"那儿"};
    int parens = 0, quotes = 0;
    for (std::size_t q = 1; q < p; ++q) {
        const char32_t before = s[q - 1];
        parens += before == U'（' ? 1 : before == U'）' ? -1 : 0;
        quotes += before == U'“' ? 1 : before == U'”' ? -1 : 0;
        if (kPronouns.find(s[q]) == std::u32string_view::npos || !IsHan(before) || parens > 0 || quotes > 0) continue;
        // 把 and 被 begin a sentence with the person after them (用手铐束缚把他～起来).
        if (std::u32string_view(U"把被让叫给将").find(before) != std::u32string_view::npos && q >= 2 &&
            IsHan(s[q - 2]) && EndsWithWord(std::u32string_view(s).substr(0, q - 1), words) &&
            !words.Knows(Encode(s.substr(q - 2, 2))))
            return q - 1;
        if (kLeadsToPerson.find(before) != std::u32string_view::npos) continue;
        const std::u32string_view def = std::u32string_view(s).substr(0, q);
        // A character of its own ends a definition that is one, or a list of short synonyms
        // (种，类这～事); after a longer clause it begins the example (你走吧，没你的～了).
        bool ownCharacter = q == 1 || std::u32string_view(U"，、；").find(s[q - 2]) != std::u32string_view::npos;
        for (std::size_t i = 0, run = 0; ownCharacter && i + 1 < q; ++i)
            if (std::u32string_view(U"，、；").find(s[i]) != std::u32string_view::npos) run = 0;
            else ownCharacter = IsHan(s[i]) && ++run <= 3;
        if (!ownCharacter && !EndsWithWord(def, words)) continue;
        if (std::any_of(std::begin(kSentenceLeads), std::end(kSentenceLeads),
                        [&](std::u32string_view lead) { return def.ends_with(lead); }))
            continue;
        // 他人 and a place pointed at go on with the definition (不听取他人的意见, 特指到尊长那里去).
        const std::u32string_view from = std::u32string_view(s).substr(q);
        if (words.Knows(Encode(s.substr(q - 1, 2))) ||
            std::any_of(std::begin(kDefinitionWords), std::end(kDefinitionWords),
                        [&](std::u32string_view w) { return from.starts_with(w); }))
            continue;
        return q;
    }
    return std::u32string::npos;
}

// Where the other source writes the first example out, from the start of a clause, it begins
// there (称赞人能力强他办事麻利，真～ is 强：他办事麻利, from "他办事麻利，真成"): the first
// place so written after a definition's end; not after a mark (平定，讲和会于稷 is 讲和：会于稷),
// inside parentheses, after a pronoun, nor where a ” before the ～ shows a quotation begun
// earlier.
std::size_t ColonByWitness(const std::u32string& s, std::size_t p, std::u32string_view head, const WordList& words,
                           const ClauseIndex* clauses, const ExampleWitness& witness) {
    std::size_t end = s.find(U'。', p);
    if (end == std::u32string::npos) end = s.size();
    std::u32string tail;
    for (std::size_t q = 1; q <= p; ++q) {
        if (WitnessKeeps(s[q - 1])) tail = (tail.empty() ? std::u32string() : tail.substr(tail.size() - 1)) + s[q - 1];
        if (std::u32string_view(U"“‘（《、，；。…").find(s[q - 1]) != std::u32string_view::npos ||
            !WitnessKeeps(s[q]) || InsideGloss(s, q) || s.find(U'”', q) < p)
            continue;
        // The definition ends with a word or a clause the sources write, a character of its own
        // or a closing mark, not with a classical line's particle (超过则三王可～, 才能异乎三子者之～).
        const std::u32string_view def = std::u32string_view(s).substr(0, q);
        const bool ownCharacter = IsHan(s[q - 1]) && (q == 1 || IsPause(s[q - 2]));
        if (std::u32string_view(U"则乎之而以于其也矣焉哉且").find(s[q - 1]) != std::u32string_view::npos ||
            !(s[q - 1] == U'）' || s[q - 1] == U'”' || ownCharacter || EndsWithWord(def, words) ||
              (clauses && EndsWithClause(def, *clauses))))
            continue;
        if (!tail.empty() && std::u32string_view(U"他她你我它").find(tail.back()) != std::u32string_view::npos)
            continue;
        std::u32string example;
        for (std::size_t i = q; i < end; ++i)
            if (s[i] == kTilde) example += head;
            else if (WitnessKeeps(s[i])) example += s[i];
        if (example.size() >= 3 && witness.Begins(example, tail)) return q;
    }
    return std::u32string::npos;
}

// Where the other source writes the definition's last clause whole in a definition of its
// own (幸而, 碎屑 [crumb], 用网捕捉), the definition ends there: at the ～ or one character
// before it, whichever alone ends such a clause (用网捕捉：～到一条大鱼, 幸而：多～你提醒我).
// Not before 的, 地, 之, 得, 是 or 而, which go on from a definition (便利的时候), nor where a
// longer definition the sources write goes on (敲打用具), nor inside a gloss. Further back the
// example's first characters may as well be the definition's (生丝织物～头, 排泄粪便～屎).
std::size_t ColonByWitnessedDefinition(const std::u32string& s, std::size_t p, std::u32string_view head,
                                       const ExampleWitness& witness, const ClauseIndex* clauses) {
    if (InsideGloss(s, p)) return std::u32string::npos;
    std::size_t found = std::u32string::npos;
    for (std::size_t k = p >= 2 ? p - 1 : 1; k <= p; ++k) {
        if (!IsHan(s[k - 1]) || (k < p && !IsHan(s[k]))) continue;
        // The definition's verb and its complement, which the example repeats (提起～起裤子).
        if (k < p && p + 1 < s.size() && s[p + 1] == s[k]) continue;
        if (k < p && std::u32string_view(U"的地之得是而").find(s[k]) != std::u32string_view::npos) continue;
        if (InsideGloss(s, k)) continue;
        std::size_t cs = k;
        while (cs > 0 && !BoundsClause(s[cs - 1])) --cs;
        if (k - cs < 2) continue;
        // A longer definition the sources write elsewhere goes on past k (敲打用具, 生丝织物).
        bool longer = false;
        for (std::size_t e = k + 1; clauses && e < p && e <= k + 4; ++e)
            longer |= clauses->Has(Encode(std::u32string_view(s).substr(cs, e - cs)));
        if (longer) continue;
        std::size_t pe = cs;
        while (pe > 0 && BoundsClause(s[pe - 1])) --pe;
        std::size_t ps = pe;
        while (ps > 0 && !BoundsClause(s[ps - 1])) --ps;
        std::u32string next = s.substr(k, 2);
        for (char32_t& c : next)
            if (c == kTilde && head.size() == 1) c = head[0];
        if (!witness.EndsDefinition(std::u32string_view(s).substr(cs, k - cs),
                                    std::u32string_view(s).substr(ps, pe - ps), next))
            continue;
        if (found != std::u32string::npos) return std::u32string::npos;  // more than one
        found = k;
    }
    return found;
}

// Glued senses of the commonest characters read by hand where no rule above is sure: the
// definition, and the first example that follows it (有 表示估量或比较：水～一丈多深, 了
// 表示出现新的情况：刮风～, 着 入睡：躺下就～). A line the sources change no longer matches.
struct ReviewedColon {
    std::string_view ch, definition, example;
};
constexpr ReviewedColon kReviewedColons[] = {
    {"了", "放在动词或形容词后，表示动作或变化已经完成", "写完～"},
    {"了", "助词，用在句子末尾或句中停顿的地方，表示变化，表示出现新的情况", "刮风～"},
    {"有", "表示估量或比较", "水～一丈多深"},
    {"有", "表示大、多", "～学问"},
    {"和", "介词。对，向", "～小孩讲话"},
    {"和", "连词。跟，同，与", "云～月"},
    {"和", "量词。洗衣服等换水的次数", "衣服已洗三～"},
    {"和", "打牌用语〈表〉赢了", "～牌"},
    {"为", "是", "十两～一斤"},
    {"为", "表示强调", "大～恼火"},
    {"为", "助词，表示反诘或感叹", "敌未灭"},
    {"中", "里，内，一定范围内", "室～"},
    {"中", "〈方〉成，行，好", "～不～"},
    {"中", "特指国家政权、党派、团体等的最高领导机构", "～央文件"},
    {"地", "人在社会关系中所处的位置", "易～以处"},
    {"地", "结构助词，用在词或词组之后表示修饰后面的谓语", "慢慢～走"},
    {"来", "用在动词前，表示要做某事", "大家～动脑筋"},
    {"来", "用在动词后，表示做过（一般均可用来着”）", "昨天他哭～"},
    {"来", "表示发生", "暴风雨～了"},
    {"来", "在数词一、二、三后面，表示列举理由", "这台收录机一～音质好"},
    {"来", "用做诗、歌词中的衬字", "八月里～桂花香"},
    {"来", "表示语气，", "归去～兮"},
    {"一", "跟“就”呼应。〈表〉每逢", "～想到要回祖国"},
    {"一", "〈古〉副词。乃，竟", "～至此乎"},
    {"一", "〈古〉副词。一旦，一经", "～闻人之过"},
    {"一", "相当", "工作上取得了～定的成绩"},
    {"一", "必然", "共产主义～定会实现"},
    {"年", "时代", "旧社会那～头儿"},
    {"要", "请求", "她～我给她读报"},
    {"的", "用在词或词组后表明形容词性", "美丽～"},
    {"的", "代替所指的人或物", "唱歌～"},
    {"的", "表示所属的关系的词", "他～衣服"},
    {"会", "时机，事情变化的一个时间", "机～难得"},
    {"会", "恰巧", "碰上～其怒"},
    {"生", "活的，活着", "～擒活捉"},
    {"行", "某些商店或营业性机构", "寄卖～"},
    {"行", "量词。成行的", "写两～字"},
    {"子", "称从事某种行业的人", "士～"},
    {"子", "〈古〉五等爵位（公侯伯～男）的第四等", "～爵"},
    {"出", "放在动词后，表示趋向或效果", "提～问题"},
    {"可", "用在反问句里加强反问语气", "都这么说"},
    {"以", "来，目的在于", "学文化"},
    {"下", "用，投入精力", "～工夫"},
    {"下", "做出判断", "～结论"},
    {"主", "预示", "早霞～雨"},
    {"着", "助词，表示程度深", "好～呢"},
    {"着", "助词，表示祈使", "你听～"},
    {"着", "公文用语，表示命令的口气", "～即施行"},
    {"着", "使，派，用", "别～手摸"},
    {"着", "入睡", "躺下就～"},
    {"着", "放，搁进去", "～点儿盐"},
    {"用", "化费", "～钱"},
    {"用", "以", "儒者～文乱法"},
    {"都", "全，完全", "～要"},
    {"都", "表示语气的加重", "一动～不动"},
    {"都", "美好", "雍容闲雅"},
    {"家", "量词，用于计算家庭或企业", "一～人家"},
    {"家", "用在男人的名字或排行后面，指他的妻", "水生～"},
    {"家", "词尾", "小童～"},
    {"家", "居住", "可以～焉"},
    {"成", "称赞人能力强", "他办事麻利"},
    {"而", "表（从……到……）", "从上～下"},
    {"而", "古同尔”，代词，你或你的", "～翁归"},
    {"动", "吃（多用于否定式）", "这几天不～荤腥"},
    {"去", "用在动词后，表示持续", "信步走～"},
    {"去", "汉语四声之一", "～声"},
    {"进", "旧式房院层次，", "这所宅子是两～院"},
    {"能", "会（表示可能性）", "小弟弟～走路了"},
    {"能", "和睦", "（萧）何素不与曹参相～"},
    {"定", "平安，平靖（多指局势）", "大局已～"},
    {"然", "是，对", "以为～"},
    {"分", "区划而成的部分", "二～之一"},
    {"分", "名位、职责、权利的限度", "～所当然"},
    {"事", "办法", "光着急也不是～儿"},
    {"其", "助词，表示揣测、反诘、命令、劝勉", "～如土石何"},
    {"其", "词尾，在副词后", "极～快乐"},
    {"面", "朝着，脸对着", "～向"},
    {"面", "脸面，面子", "没有～目见人"},
    {"面", "情面", "秉公执法"},
    {"面", "东西的外表", "桌～子"},
    {"还", "更加", "今天比昨天～冷"},
    {"还", "再，又", "锻炼身体"},
    {"还", "尚，勉强过得去", "身体～好"},
    {"里", "〈方〉内行", "知识～手"},
    {"里", "〈古〉一种居民组织。五家为邻，五邻为～。今指街坊", "～弄"},
    {"是", "表示存在", "满身～汗"},
    {"是", "表示承认所说的，再转入正意，含有虽然”的意思", "诗～好诗"},
    {"是", "用于问句", "他～走了吗"},
    {"是", "加重语气，有的确”、实在”的意思", "天气～冷"},
    {"是", "助词，把行为对象提前表示只这样做", "惟你～问"},
    {"开", "列举，列出", "～清单"},
    {"开", "〈外〉黄金的纯度单位，", "二十四～为纯金"},
    {"么", "助词，表示含蓄语气，用在前半句末了", "不让你去～"},
    {"将", "介词。把", "～祖国建设得更加美好"},
    {"将", "扶，持，带领", "出入相扶～"},
    {"将", "〈方〉兽类生子", "～驹子"},
    {"将", "连词，与，同", "暂伴月～影"},
    {"将", "助词。用于动词“出来”、“起来”、“进去”等的中间", "跳～出来"},
    {"将", "统率，指挥", "～兵打仗"},
    {"又", "表示重复或继续，指相同的", "今天～下雨了"},
    {"又", "表示加重语气、更进一层", "你～不是小孩"},
    {"又", "表示几种情况或几种性质同时存在", "～高～大"},
    {"好", "表示应允、赞成", "～！你干得不错"},
    {"好", "便于", "场地清理干净～打球"},
    {"好", "常常，容易（发生事情）", "刚学会骑车的人～摔跤"},
    {"没", "漫过，高过", "水～了头顶"},
    {"关", "旧指发给或支领薪饷", "～饷"},
    {"但", "不过，可是", "工作虽辛苦"},
    {"但", "徒然", "何～远走"},
    {"表", "中医指用药物把感受的风寒发散出来", "～汗"},
    {"些", "用在形容词后表示比较的程度", "病轻～了"},
    {"小", "年幼小，排行最末", "～孩"},
    {"部", "具有统属关系", "所～五十人"},
    {"如", "及，比得上", "我不～她"},
    {"如", "超过", "一年强～一年"},
    {"头", "指事情的起点或端绪", "从～儿说起"},
    {"头", "物体的残余部分", "布～儿"},
    {"头", "临，接近", "～睡觉先洗脸"},
    {"头", "表示约计、不定数量的词", "三～五百"},
    {"合", "计，折算", "～多少钱"},
    {"当", "抵得上，等于", "一个人～俩人用"},
    {"当", "认为", "我～你已经回家了"},
    {"并", "用在否定词前，加强否定的语气，表不像预料的那样", "～不容易"},
    {"把", "可以用手拿的小捆", "秫秸～儿"},
    {"把", "介词，义为拿，处置，致使", "你能～他怎么样"},
    {"被", "介词，用在句中表示主讲是受事者", "他～（老板）辞退了"},
    {"间", "夹缝", "门～窥视"},
    {"口", "骡、马等的年龄（因可由牙齿的多少及磨损程度看出来）", "这匹马是五岁～"},
    {"问", "管，干预", "概不过～"},
    {"平", "抑止（怒气）", "他把气～了下去"},
    {"平", "和好", "宋人及楚人～"},
    {"正", "副词。恰，合适", "～打八点钟"},
    {"正", "副词。〈表〉动作在进行中", "～在研究"},
    {"正", "使不歪斜", "～一～帽子"},
    {"看", "想，以为", "我～还是这个办法好"},
    {"看", "提防，小心", "～，碰着"},
    {"教", "使，令，叫", "风可～船行"},
    {"期", "刊物出版的编号", "第八～"},
    {"及", "连词，和，跟", "阳光、空气～水"},
    {"系", "是", "确～实情"},
    {"系", "把人或东西捆住上提或向下送", "从井下把土～上来"},
    {"最", "聚合", "忧喜～门"},
    {"场", "戏剧作品和戏剧演出中因场景变化或人物上下场而划分的段落", "三幕五～"},
    {"老", "经常，总是", "她呀，～是勤勤恳恳地工作"},
    {"通", "〈表〉一份", "两～文件"},
    {"气", "怒，或使人发怒", "不要～我了"},
    {"活", "救活，使人活", "～人无数"},
    {"总", "经常，一直", "～是这样"},
    {"直", "伸，把弯曲的伸开", "伸～"},
    {"解", "演算代数方程中未知数的值", "～方程"},
    {"特", "只，仅，但，不过", "不～如此"},
    {"决", "排除阻塞物，疏通水道", "禹～江疏河"},
    {"所", "跟“被”、“为”等合用，〈表〉被动", "被人～笑"},
    {"结", "系（jì），绾（wǎn）", "～网"},
    {"给", "把动作或态度加到对方", "～他一顿批评"},
    {"给", "被，表示遭受", "房子～火烧掉了"},
    {"给", "把，将", "请你随手～门送上"},
    {"给", "敏捷", "言论～捷"},
    {"便", "便利的时候", "～中请来信"},
    {"便", "就", "说了～做"},
    {"权", "有利的形势", "主动～"},
    {"权", "衡量，估计", "～其轻重"},
    {"司", "官署名称", "人事～"},
    {"族", "亲属，泛指同姓之亲", "～规"},
    {"族", "事物有共同属性的一大类", "芳香～"},
    {"族", "封建时代的一种残酷刑罚，一人有罪，把全家或包括母亲、妻家的人都杀死", "～灭"},
    {"共", "与，和", "落霞与孤鹜齐飞"},
    {"者", "助词。〈表〉语气停顿", "郭沫若～"},
    {"者", "用于句末。〈表〉希望或命令的语气", "且慢～"},
    {"再", "连结两个动词〈表〉先后关系", "下了班～去公园玩"},
    {"科", "动植物的分类单位", "狮子属于猫～"},
    {"强", "有余，略多于某数", "～半"},
    {"号", "排定次序，标上记号", "排坐～"},
    {"走", "离去", "他已～了"},
    {"走", "漏出，泄漏，超出", "～气"},
    {"色", "指颜色（用于口语）", "掉～儿"},
    {"点", "汉字笔形之一（丶）", "～画"},
    {"即", "就是", "知识～力量"},
    {"做", "用作", "毒草可～肥料"},
    {"放", "到基层去", "～官"},
    {"流", "流动的东西", "河～"},
    {"流", "〈古〉一种刑法。充军，将人送到荒远的地方去生活或服劳役", "～放"},
    {"级", "量词，用于台阶、楼梯", "从一楼到三楼有四十多～台阶"},
    {"称", "量轻重", "～量"},
    {"必", "决定，肯定", "深念远虑兮"},
    {"必", "固执", "毋意，毋～"},
    {"传", "以演述历史和人物故事为中心的文学作品", "《水浒～》"},
    {"边", "几何学上指夹成角或围成多角形的直线", "等～三角形"},
    {"何", "副词，多么", "～其壮哉"},
    {"让", "许，使", "不～他来"},
    {"争", "方言，差，欠", "总数还～多少"},
    {"属", "倾注，引申为劝酒", "举酒～客"},
    {"属", "恰好", "遇到～京师乱"},
    {"际", "当，适逢", "～此美景"},
    {"际", "到，接近", "～天接地"},
    {"价", "副词性词尾", "震天～响"},
    {"安", "存着，怀着", "～心赖账"},
    {"安", "疑问词。哪里？怎么", "而今～在"},
    {"连", "就是，既使，甚至于", "～我都不信"},
    {"约", "算术上指用公因数去除分子和分母使分数简化", "～分"},
    {"单", "只，仅", "做事～靠热情不够"},
    {"死", "在形容词后，〈表〉程度到了极点", "讨厌～了"},
    {"积", "中医指儿童消化不良的病", "这孩子有～"},
    {"车", "用水车打水", "～水"},
    {"车", "用旋床加工", "工件～零件"},
    {"像", "比如，比方", "～这样的事是值得注意的"},
    {"线", "细微，极少", "一～希望"},
    {"快", "高兴，舒服", "～～乐乐"},
    {"且", "尚，还，表示进一层", "既高～大"},
    {"且", "敬慎的样子", "有萋有～"},
    {"之", "用在主谓结构之间，使成为句子成分", "大道～行也"},
    {"团", "结成球形的东西。〈引〉堆", "饭～"},
    {"许", "处，地方", "何～人"},
    {"张", "开，展开", "～开"},
    {"整", "弄，搞，治理", "莫把书～坏了"},
    {"随", "像", "他长得～他父亲"},
    {"格", "划分成的空栏和框子", "～子纸"},
    {"望", "农历每月十五日", "十五谓之～"},
    {"热", "使温度升高", "将饭～一～"},
    {"热", "急切地想得到，多含贬义", "～中名利"},
    {"虽", "纵然", "为人民而死"},
    {"值", "物和价相当，引申有意义或有价值", "～百元"},
    {"值", "遇到，逢着", "相～"},
    {"干", "涯岸，水边", "河之～兮"},
    {"干", "方言，坏、糟", "事情要～"},
    {"失", "找不着", "迷～方向"},
    {"存", "停聚", "～水"},
    {"曾", "曾经（表示从前有过某种行为或情况）", "他～来过"},
    {"纪", "丝的头绪", "丝缕有～"},
    {"跟", "鞋袜的后部", "高～鞋"},
    {"跟", "和，同", "我～他在一起工作"},
    {"跟", "对，向", "我已经～他说了"},
    {"照", "对着镜子或其他反光的东西看自己或其他人物的影像", "～镜子"},
    {"食", "供养，拿东西给人吃", "～亲"},
    {"爱", "容易", "铁～生锈"},
    {"网", "像网似的笼罩着", "眼睛里～着红丝"},
    {"围", "两臂合抱的圆周长", "树大十～"},
    {"似", "表示比较，有超过的意思", "一个高～一个"},
    {"非", "与不”呼应，表示必须（有时后面没有不”字）", "我～看这本书"},
    {"视", "比照", "天子之卿受地～侯"},
    {"落", "掉下，下降", "～下"},
    {"花", "表面好看，没有实效的", "打～拳"},
    {"花", "喻事业的精华", "体育之～"},
    {"花", "喻女子", "姊妹～"},
    {"花", "犒赏的钱或物", "～红"},
    {"环", "中央有孔的圆形佩玉", "～佩"},
    {"环", "相互联系的许多事物中的一个重要的", "一～"},
    {"环", "量词，用于记录射击环靶的成绩", "今天打了十～"},
    {"元", "头", "归（送还）其～"},
    {"倒", "却", "东西～不坏"},
    {"防", "抵得，相当", "百夫之～"},
    {"低", "俯，头向下垂", "～头从事"},
    {"习", "相因", "世代相～"},
    {"片", "指较大地区内划分的较小地区", "分～儿开会"},
    {"获", "能得到机会或空闲", "不～面辞"},
    {"兴", "允许", "不～乱吵"},
    {"适", "旧称女子出嫁", "～人"},
    {"等", "待到", "～我写完"},
    {"底", "图案的基层", "白～蓝花的瓶子"},
    {"底", "何，什么", "～事伤感"},
    {"股", "大腿，从胯到膝盖的部分", "弹中其～"},
    {"股", "机关团体中的一个部门", "财务～"},
    {"甚", "方言，什么", "～事"},
    {"急", "紧，紧缩", "桃性皮～"},
    {"阶", "为了便于上下，用砖石砌成的或就山势凿成的梯形的道", "～除"},
    {"血", "义同“血”，用于口语或口语常用词", "流了些～"},
    {"率", "漂亮，俏皮（亦作帅”）", "这字写得～"},
    {"弹", "古代指以竹为弦的弓", "左挟～"},
    {"杀", "药物等刺激身体感觉疼痛", "肥皂水～了眼睛"},
    {"杀", "勒紧，扣紧", "～车"},
    {"仅", "不过，才", "不～如此"},
    {"黄", "特指中国黄河", "～灾"},
    {"黄", "事情失败或计划不能实现", "事情～了"},
    {"独", "难道，岂", "君～不见夫趣"},
    {"负", "驮，背（bèi）", "～米"},
    {"害", "使受损伤", "～人"},
    {"审", "确实，果然", "～如其言"},
    {"伤", "因过度而感到厌烦", "～食"},
    {"才", "方，始", "昨天～来"},
    {"第", "但", "运动有益于健康"},
    {"离", "缺少", "办好教育～不开教师"},
    {"谁", "任何人，无论什么人", "这件事～都不知道"},
    {"谁", "疑问代词。什么人", "～在说话"},
    {"谁", "任何人", "这件事～都能做"},
    {"待", "将，要（古典戏曲小说和现代某些方言的用法）", "正～出门"},
    {"易", "轻慢", "贵货～土"},
    {"易", "芟治草木", "～墓"},
    {"足", "增益", "以昼～夜"},
    {"赛", "胜似，比得过", "一个～一个"},
    {"赛", "好似，比得上", "简直～真的"},
    {"担", "用肩膀挑", "～水"},
    {"够", "腻，厌烦", "听～了"},
    {"差", "错误", "话说～了"},
    {"差", "缺欠", "还～十元钱"},
    {"差", "不好，不够标准", "～等"},
    {"满", "使满，斟酒", "～上一杯酒"},
    {"既", "常与且”、又”连用，表示两者并列", "～快又好"},
    {"激", "冷水突然浇淋或冲、泡食物", "～酸菜"},
    {"怕", "或许，表示疑虑或猜想", "恐～他别有用意"},
    {"维", "系物的大绳", "地～绝"},
    {"维", "文言助词", "是～皇帝"},
    {"味", "量词，指中草药的一种", "五～药"},
    {"油", "用油或漆涂抹", "～刷"},
    {"油", "被油弄脏", "衣服～了一大片"},
    {"局", "棋盘。也指一次棋赛或其它比赛", "第三～"},
    {"局", "狭小", "此巷太～促"},
    {"局", "一个时期内事情的状态", "～面稳定"},
    {"层", "重（chóng）", "～云"},
    {"拿", "攻下，占领", "一定要把敌人的碉堡～下来"},
    {"啊", "叹词，表示疑问或反问", "～，你说什么"},
    {"啊", "叹词，表示疑惑", "～，这是怎么回事"},
    {"吗", "助词，表疑问，用在一般直陈句尾", "昨天布置的事办了～"},
    {"陆", "跳跃", "……翘足而～"},
    {"微", "跟“单位量”连用时，〈表〉该量的百万分之一", "～米"},
    {"久", "时间的长短", "住多～"},
    {"房", "家族的一支", "大～"},
    {"坐", "因，因为", "～罪解职"},
    {"坐", "自然而然", "孤蓬自振"},
    {"则", "表示肯定判断，乃，是", "此～余之罪也"},
    {"则", "用在一、二、三……等数字后，列举原因或理由", "一～房子太小"},
    {"则", "量词，指成文的条数", "新闻两～"},
    {"测", "清", "漆欲～"},
    {"招", "应接", "～待宾客"},
    {"份", "量词指成组、成件的", "一～儿报纸"},
    {"帮", "量词，用于人，群、伙”的意思", "一～人"},
    {"阳", "山的南面，水的北面", "衡～"},
    {"练", "白色的熟绢", "江平如～"},
    {"良", "诚然，的确", "古人秉烛夜游"},
    {"贵", "指中国贵州省", "云～高原"},
    {"卫", "古代称驴", "策双～来迎"},
    {"藏", "道教、佛教经典的总称", "道～"},
    {"卫", "中国明代驻兵的地点（后只用于地名）", "威海～"},
    {"守", "靠近，依傍", "～着水的地方"},
    {"败", "战胜，使失败", "大～敌军"},
    {"宫", "庙宇的名称", "雍和～"},
    {"否", "不，用在表示疑问的词句里", "可～"},
    {"拉", "割，用刀把东西切开一道缝或切断", "手上～了一个口子"},
    {"版", "上面有文字或图形的用木板或金属等制成供印刷用的东西", "木～书"},
    {"版", "报纸的一面", "头～头条重大新闻"},
    {"筑", "捣土的杵", "项王伐齐"},
    {"园", "旧指历代帝王以及亲王、妃嫔、公主之墓", "～庙"},
    {"牌", "商标", "雪花～电冰箱"},
    {"救", "终止", "濯以～热"},
    {"角", "突入海中的尖形的陆地（多用于地名）", "成山～"},
    {"角", "古代量器，酒的计量单位", "先取两～酒来"},
    {"毒", "恨，以为苦", "令人愤～"},
    {"含", "衔在嘴里，不吐出也不咽下", "～一口水"},
    {"饭", "吃饭，或给人饭吃", "～疏食饮水"},
    {"归", "由，属于", "这事～我办"},
    {"移", "旧时公文的一种，行文不相统属的官署间", "～文"},
    {"室", "机关团体内部的工作单位", "档案～"},
    {"怪", "怨，责备", "不～你"},
    {"控", "开弓", "弓不再～"},
    {"控", "人的头部朝下或使让残液流出容器的口朝下", "～净"},
    {"罢", "完了，毕", "吃～饭"},
    {"沿", "顺着，照着", "～着"},
    {"沿", "给衣物等的边上再加一条边", "～衣边"},
    {"两", "数目，二。一般用于量词和个、半、千、万、亿”前", "～个黄鹂"},
    {"两", "中国市制重量单位", "十～"},
    {"笔", "指散文", "谢玄晖善为诗"},
    {"介", "个（用于人）", "一～书生"},
    {"介", "传统戏曲脚本里表示情态动作的词", "笑～"},
    {"余", "十、百、千等整数或名数后的零数", "十～人"},
    {"余", "后", "劳动之～"},
    {"洋", "指现代化的（区别于土”）", "土～结合"},
    {"熟", "特指庄稼可收割或有收成", "一年三～"},
    {"喝", "特指喝酒", "～醉了"},
    {"臣", "官吏对君主的自称", "王必无人"},
    {"犯", "做错事情", "～错误"},
    {"顶", "到（某个时间）", "昨天～十二点才到家"},
    {"炮", "把物品放在器物上烘烤或焙", "把湿衣服搁在热炕上～干"},
    {"炮", "一种烹调方法，在旺火上急炒", "～羊肉"},
    {"亮", "明，有光", "天～了"},
    {"亮", "光线", "屋子里一点～儿也没有"},
    {"亮", "使声音响", "～开嗓子唱"},
    {"折", "断，弄断", "～断"},
    {"折", "断，", "绳子～了"},
    {"骨", "像骨的东西（指支撑物体的骨架）", "伞～"},
    {"序", "堂屋的东墙或西墙", "西～"},
    {"序", "评定功勋或才能", "～功"},
    {"序", "临别赠言", "赠～"},
    {"恶", "文言叹词，表示惊讶", "～，是何言也"},
    {"野", "艳丽，多姿", "佳～窈窕"},
    {"爷", "祖父，父亲", "～娘均健在"},
    {"未", "放在句末，表示疑问", "君除吏尽～"},
    {"齐", "中国朝代名", "南朝～"},
    {"针", "注射用的器具和药物", "～头"},
    {"坏", "表示程度深（用在动词后面）", "忙～了"},
    {"脱", "倘若，或许", "～有不测"},
    {"英", "用羽毛做的矛饰", "二矛重（chóng）～"},
    {"哥", "称呼年龄跟自己差不多的男子", "李二～"},
    {"宗", "量词。件或批", "两～事"},
    {"肉", "果实不脆、不酥", "～瓤西瓜"},
    {"肉", "〈方〉性子慢，动作迟缓", "～脾气"},
    {"软", "没有气力", "手～无劲"},
    {"祖", "出行时祭路神，引申为送行", "五月金陵西"},
    {"迫", "狭窄", "地势局～"},
    {"叶", "像叶子的", "铁～"},
    {"康", "空，空虚", "萝卜～了"},
    {"香", "舒适，受欢迎", "睡得可～"},
    {"厂", "棚舍", "枳篱茅～共桑麻"},
    {"拔", "夺取军事上的据点", "连～数城"},
    {"拔", "把东西放在凉水里使变凉", "把西瓜放在冰水里～一～"},
    {"尚", "矜夸，自负", "自～其功"},
    {"尚", "古，久远", "故乐之所由来者～矣"},
    {"谓", "告诉", "人～予曰"},
    {"轮", "像车轮的", "日～"},
    {"轮", "转动", "间或一～"},
    {"累", "照原数目多少而递增", "～进税"},
    {"累", "使疲劳", "病刚好，别再～着"},
    {"挂", "打电话，或放回耳机中止通话，亦指交换机接通电话", "给小张～个电话"},
    {"挂", "钩住", "衣服被钉子～住了"},
    {"挂", "物体表面蒙上或糊着", "脸上像～了一层霜"},
    {"迹", "追寻踪迹", "汉求将军急"},
    {"宜", "当然，无怪", "～其无往而不利也"},
    {"床", "井上围栏", "后园凿井银作～"},
    {"透", "达到饱满、充分的程度", "雨下～了"},
    {"镇", "将饮料等与冰或冷水放在一起使凉", "冰～汽水"},
    {"泛", "透出", "脸上～出了红晕"},
    {"泛", "水向四处漫流", "～溢"},
    {"荣", "草开花，亦泛指草木的花", "绿叶素～"},
    {"握", "量词，指一把大小或分量", "一～粗"},
    {"弱", "不够，差点儿，与强”相对", "三分之一～"},
    {"弱", "丧失（指人死）", "又～了一个"},
    {"绩", "把麻搓捻成线或绳", "纺～"},
    {"绩", "继", "子盍亦远～禹功"},
    {"啦", "助词，作用大致和了”相同", "你真的来～"},
    {"毛", "东西上长的霉菌", "久没见太阳"},
    {"福", "保祐", "小信未孚"},
    {"遍", "量词，次，回", "看了三～"},
    {"铺", "旧时指驿站。现多用于地名", "十里～"},
    {"暴", "鼓起来，突出", "～起青筋"},
    {"迹", "据实迹考知", "～汉功臣"},
    {"停", "止住，止息", "～止。～住"},
    {"停", "总数中分几份，其中一份叫一停", "八～儿有七～儿是好的"},
    {"订", "评议", "两刃相割"},
    {"套", "同类事物合成的一组", "一～制服"},
    {"套", "用绳子等做成的环", "牲口～"},
    {"奉", "恭敬地用手捧着", "～觞"},
    {"呀", "叹词，表示惊疑", "～！你流血了"},
    {"呀", "象声词，形容摩擦转动的声音", "两扇大门～的一声打开了"},
    {"频", "并列", "百嘉备舍"},
    {"烟", "烟气刺激使眼睛流泪或睁不开", "～了眼睛"},
    {"欲", "需要", "胆～大而心～细"},
    {"欲", "将要", "天～堕"},
    {"抱", "密合", "衣服～身儿"},
    {"抱", "量词表示两臂合围的量", "一～草"},
    {"课", "督促完成工作任务", "宜严～农桑"},
    {"也", "在否定句里表示语气的加强", "一点儿～不错"},
    {"也", "在复句中表转折意", "虽然你不说"},
    {"抢", "刮，擦磨", "剪子～菜刀"},
    {"抢", "当面责备或讽刺", "～白他一顿"},
    {"斯", "连词。就，乃，那么", "天下之道"},
    {"斯", "文言助词。同“兮”", "哀我人～"},
    {"怀", "归向，使降顺", "～敌附远"},
    {"亦", "表示加强或委婉的语气", "呜呼，～盛矣哉"},
    {"盖", "伞", "雨～"},
    {"盖", "方言，超出一般地好", "这本书真叫～"},
    {"盖", "用印，打上", "～章"},
    {"阻", "险要的地方，路难走", "～隘"},
    {"签", "用作标志的片条", "标～儿"},
    {"签", "迷信或赌博使用的片条", "求～祈神自欺欺人"},
    {"偏", "谦辞，向人称自己已用过茶饭等", "我～过了"},
    {"骑", "兼跨两边", "～缝盖章"},
    {"君", "封建时代的一种封号", "春申～"},
    {"爆", "烹调方法，快速油烹", "～鸡丁"},
    {"爆", "鼓出来", "眼睛～出"},
    {"卷", "书籍的册本或篇章", "上～"},
    {"讯", "告，陈诉", "夫也不良"},
    {"休", "旧指丈夫把妻子赶回母家，断绝夫妻关系", "～妻"},
    {"休", "助词，用于语末，与罢”、了”等用法相当", "归～"},
    {"顿", "书法上指运笔用力向下而暂不移动", "横的两头都要～一～"},
    {"顿", "次", "三～饭"},
    {"屋", "家", "吴中过客莫思家"},
    {"钢", "把刀在布、皮、石、或缸沿上用力摩擦几下，使锋利些", "把刀～一～"},
    {"胡", "文言疑问代词。什么，怎样", "～为慕大鲸"},
    {"截", "段", "一～儿路"},
    {"伍", "古代军队的编制", "一～（五人）"},
    {"冒", "复盖", "先设一铁板"},
    {"彻", "治，开发", "～田为粮"},
    {"亚", "较差", "他的体力不～于你"},
    {"努", "因用力太过，身体内部受伤", "用力不要太猛"},
    {"云", "文言助词，句首句中句末都用", "～谁之思"},
    {"借", "暂时把财物等给别人使用", "～钱给人"},
    {"弄", "设法取得", "～点钱花"},
    {"麻", "像腿、臂被压后的那种不舒服的感觉", "脚～了"},
    {"吃", "船身入水的深度", "～水深浅"},
    {"夺", "争先取到", "～得最后胜利"},
    {"夺", "漏掉（文字）", "第八行～一字"},
    {"陷", "凹进", "两眼深～"},
    {"甲", "居于首位的，超过所有其它的", "～等"},
    {"甲", "古代科举考试成绩名次的分类", "一～（名为进士及第”）"},
    {"甲", "植物果实的外壳", "～坼"},
    {"纯", "丝", "子曰"},
    {"秀", "谷物或植物吐穗开花", "麦苗～穗了"},
    {"抓", "捉捕", "～贼"},
    {"裂", "物体的两部分向两旁分开", "～着怀"},
    {"零", "整数以外的尾数", "～数儿"},
    {"潮", "方言，技术不高", "手艺～"},
    {"崇", "充，充满", "～酒于觞"},
    {"崇", "增长", "今将～诸侯之奸"},
    {"毁", "把成件的旧东西改造成别的东西", "一张旧桌子～成两个小凳子"},
    {"唱", "歌曲", "唱个～儿"},
    {"距", "相隔的空间和时间", "相～数里"},
    {"挑", "扁担等两头挂着东西，用肩担着", "～土"},
    {"挑", "用竿子棍棒等的一头举起或支起", "～起帘子"},
    {"挑", "用条状物或有尖的东西拨开或弄出来", "～打"},
    {"闪", "转侧身体躲避", "～开"},
    {"闪", "动作过猛或颠扑，以致扭伤", "～了脚"},
    {"荒", "严重缺乏，不够", "用煤～"},
    {"荒", "不实在的，不正确的", "～信"},
    {"旋", "转着圈切削", "用～床～零件"},
    {"剂", "做馒头或饺子等面食时，从和好的面上分出来的小块儿", "面～儿"},
    {"寺", "古代官署名", "太常～"},
    {"腐", "古代指施以宫刑", "～刑"},
    {"绕", "围着转", "～场一周"},
    {"饮", "给牲口喝水", "～马渭水"},
    {"涨", "多出来", "～出十块钱"},
    {"越", "消散", "精神劳则～"},
    {"托", "用手掌承着物品", "～着梨子"},
    {"蒙", "覆盖，遮蔽", "～上桌布"},
    {"蒙", "敬词。受，承", "多～指教"},
    {"蒙", "乱猜", "这次他～对了"},
    {"扎", "把儿，捆儿", "一～线"},
    {"庄", "封建社会里帝王贵族及地主占有的大片土地", "皇～"},
    {"柱", "形状像柱子的东西，或作用重要如柱子的", "水～"},
    {"穴", "旧艺人称在市场或广场上表演时所占的一块地方", "掌～的"},
    {"丹", "依成方制成的颗粒状或粉末状的中药", "丸散膏～"},
    {"摸", "用手接触或轻轻抚摩", "～他的头"},
    {"摸", "用手探取、寻找", "～鱼捞虾"},
    {"册", "古代帝王祭祀天地神仙的文书或封爵的诏书", "～文"},
    {"尾", "马尾巴上的长毛或蟋蟀等尾部的针状物", "马～罗筛"},
    {"腿", "器物上像腿的部分", "桌子～儿"},
    {"肯", "骨头上附着的肉", "～綮"},
    {"乃", "于是，这才", "河水浅"},
    {"乃", "是，就是", "非他～你"},
    {"乃", "却", "貌似稻苗"},
    {"乃", "只，仅", "天下胜者众矣"},
    {"尔", "而已，罢了（亦作耳”）", "布衣之怒"},
    {"裂", "破开，开了缝（fèng）", "～开"},
    {"镜", "镜子，反映形象的器具。古用铜磨制，今用玻璃涂水银制成", "铜～"},
    {"耳", "文言语气词（大致同矣”）", "且壮士不死则已"},
    {"荒", "包有", "奄有龟蒙"},
    {"庄", "庄家（赌博语，称第一次拿牌出牌的人）", "谁的～家"},
    {"渡", "由此到彼", "～过难关"},
    {"浮", "中医指脉搏浮在肌肤表层", "～脉"},
    {"饰", "假托，遮掩", "～辞"},
    {"奶", "用乳房给孩子喂奶", "～孩子"},
    {"幕", "覆盖", "解朝服而～之"},
    {"圈", "周，周遭", "跑了一～儿"},
    {"圈", "范围", "势力～"},
    {"圈", "划界，围住", "～地"},
    {"圈", "养家畜的棚栏", "～舍"},
    {"瓦", "盖瓦", "这间房就等～瓦"},
    {"董", "深藏", "年六十已上"},
    {"仰", "旧时公文用语。上行文中用在请、祈、恳”等字之前，表示恭敬；下行文中表示命令", "～即尊照"},
    {"豆", "古代盛肉或其他食品的器皿，形状像高脚盘", "俎～"},
    {"餐", "量词，指一顿饭", "一日三～"},
    {"哈", "方言，斥责", "～他一通"},
    {"盾", "盾形的东西（多指硬币上的纹章）", "金～"},
    {"炒", "把东西放在锅里搅拌着弄熟", "～菜"},
    {"坛", "古代举行祭祀、誓师等大典用的土和石筑的高台", "天～"},
    {"漫", "淹，水涨，水满外溢", "水～金山寺"},
    {"雕", "鸟类的一属，大型猛禽，羽毛褐色，上嘴勾曲，视力很强，利爪，能捕食山羊、野兔等（亦作鹫”）", "～悍"},
    {"肚", "器物下面的中心部分", "炉～儿"},
    {"倍", "某数的几倍等于用几乘某数", "二的五～是十"},
    {"倍", "增益", "焉用亡郑以～邻"},
    {"抚", "扶持，保护", "～养成人"},
    {"卡", "把人阻挡住", "～住敌人的退路"},
    {"御", "封建社会指上级对下级的治理，统治", "百官～事"},
    {"搭", "共同抬", "把桌子～起来"},
    {"档", "件，桩", "一～子事"},
    {"乘", "古代称兵车，四马一车为一乘", "～舆"},
    {"凉", "中国西晋末年至北魏，各族统治者在西北地区建立的割据政权", "五～"},
    {"凶", "厉害，过甚", "雨～风狂"},
    {"拖", "下垂", "带子～在地上了"},
    {"吓", "叹词，表示不满", "～，太欺负人了"},
    {"乌", "文言疑问词，哪，何", "～足道哉"},
    {"割", "灾害", "天降～于我家"},
    {"腹", "厚", "（冬季之月）冰方盛"},
    {"冬", "象声词，敲鼓声", "战鼓～～"},
    {"柔", "植物初生而嫩", "～荑"},
    {"削", "用刀切去或割去", "～皮"},
    {"削", "古代用来书写的刀", "～刀"},
    {"巡", "酒席上给全座依次斟酒一遍", "～杯"},
    {"弦", "系在弓背两端的、能发箭的绳状物", "弓～"},
    {"弦", "中医脉象名", "～脉"},
    {"诸", "犹于”", "宋人事资章甫适～越"},
    {"鸟", "脊椎动物的一纲，温血卵生，全身有羽毛，后肢能行走，前肢变为翅，一般能飞", "～类"},
    {"伯", "旧时对文章、道德足为表率者的尊称", "海内文章～"},
    {"锁", "紧皱眉头", "双眉深～"},
    {"锁", "一种缝纫法，针脚密，线斜交或钩连，多用于衣物边沿上", "～边"},
    {"邻", "接近，亲近", "～以理者"},
    {"袖", "藏在袖内", "～着利刃"},
    {"咬", "狗叫", "鸡叫狗～"},
    {"咬", "追赶进逼", "双方比分～得很紧"},
    {"遭", "量词。次，周", "这是头一～"},
    {"牧", "〈古〉官名", "州～"},
    {"遂", "就，于是", "乃拙地"},
    {"夹", "从两旁钳住", "使劲儿～住"},
    {"夹", "两旁有物限制住，在两者之间", "两山～一水"},
    {"雪", "擦拭", "晏子独笑于旁"},
    {"牙", "像牙齿形状的东西", "抽屉～子"},
    {"扇", "使手掌打", "～他两巴掌"},
    {"填", "形容声音巨大", "～然"},
    {"赋", "念诗或作诗", "登高～诗"},
    {"叔", "兄弟排行次序第三", "伯、仲、～、季"},
    {"腔", "器物的中空部分", "炉～"},
    {"掩", "关闭门、窗、箱等的时候被夹住", "关柜子～着了手"},
    {"跨", "骑，两脚分在器物的两边坐着或立着", "～马"},
    {"跨", "附在旁边", "～院"},
    {"凡", "总共", "全书～二十八卷"},
    {"伏", "趴，脸向下，体前屈", "～卧"},
    {"峡", "两山夹着的水道", "三门～"},
    {"荷", "感激别人的关心或帮助，常用在书信里。〈表〉礼貌", "深深感～"},
    {"雅", "中国周代朝庭上的乐歌", "风～颂"},
    {"拨", "用手指或棍棒等推动或挑动", "～动"},
    {"拨", "量词，用于成批的，分组的", "分成两～儿"},
    {"浅", "不久，时间短", "年代～"},
    {"浅", "程度不深的", "这篇文章很～"},
    {"拦", "对准，正对着", "～腰截断"},
    {"悠", "稳住，控制", "～着点劲"},
    {"肃", "躬身作揖，迎揖引进", "～客"},
    {"幼", "对儿童爱护", "～吾幼"},
    {"堆", "量词，用于成堆的物或成群的人", "一～人"},
    {"壳", "坚硬的外皮", "鸡蛋～儿"},
    {"抽", "把中间的取出", "把信～出"},
    {"抽", "用细长的、软的东西打", "用鞭子～"},
    {"糊", "粘合用的稠汁", "浆～"},
    {"糊", "烧焦", "饭～了"},
    {"糊", "粥类", "玉米～"},
    {"番", "倍", "产量翻了二～"},
    {"扣", "衣纽", "衣～"},
    {"扣", "绳结", "绳～儿"},
    {"披", "劈开，裂开", "竹竿～了"},
    {"歇", "〈方〉一会儿", "才过一～"},
    {"疯", "〈喻〉农作物生长旺盛，但不结果实", "油菜苗长～了"},
    {"秦", "中国朝代名", "～代"},
    {"堡", "古代指土筑的小城", "徐嵩、胡空各聚众五千"},
    {"堡", "古同铺”，驿站（今用于地名）", "十里～"},
    {"墨", "写字绘画用的黑色颜料", "一锭～"},
    {"衙", "唐代皇帝前殿", "元和十五年正月"},
    {"桃", "形状像桃子的", "棉～儿"},
    {"捧", "两手托着", "～心"},
    {"膜", "像膜的薄皮", "牛奶表面结了一层薄～"},
    {"净", "单，只，全", "满地～是树叶"},
    {"挤", "互相推、拥，用身体排开人或物", "～塞"},
    {"晃", "亮明", "～～的钢刀"},
    {"尺", "形容微少或短小", "～布"},
    {"漆", "用漆涂", "把门窗～一下"},
    {"滴", "液体一点一点地向下落", "～眼药"},
    {"漏", "物体由孔或缝透过", "壶里的水～光了"},
    {"漏", "中医指某些流出脓血黏液的病", "崩～"},
    {"鞭", "一种古代兵器，铁制有节，无锋刃", "钢～"},
    {"滋", "喷射", "往外～水"},
    {"抖", "称人突然发迹而有钱有势（多含讥讽意）", "这两年～起来了"},
    {"凌", "渡过，越过", "虽有江河之险"},
    {"吟", "鸣，叫", "风～"},
    {"扭", "拧伤", "～了腰"},
    {"扭", "违拗", "胳臂～不过大腿"},
    {"傻", "呆，愣", "吓～了"},
    {"拓", "以手推物", "孔子之劲"},
    {"牢", "养牲畜的圈（juàn）", "虎～"},
    {"哼", "轻声随口地唱", "他经常～着小曲"},
    {"亩", "田中高处，垄", "居于畎～之中"},
    {"瘦", "细削，单薄", "字小而～"},
    {"瘦", "遒劲有骨力", "书贵～硬"},
    {"撑", "用篙使船前进", "～船"},
    {"撑", "使张开", "～伞"},
    {"撑", "饱胀到容不下的程度", "吃～着了"},
    {"湾", "使船停住", "将船～在这儿"},
    {"赖", "怪罪，责备", "学习成绩差"},
    {"赖", "停在某地，不愿离开", "～在家里"},
    {"纬", "东西的横路", "～陌"},
    {"呵", "叹词，表示惊讶", "～，真不得了"},
    {"呵", "叹词。在句首，〈表〉赞叹或惊奇", "～，太好了"},
    {"呵", "叹词。在句首，〈表〉疑问或反问", "～，这是什么"},
    {"呵", "叹词。〈表〉应允、领悟或惊叹", "～，好吧"},
    {"阐", "开，开辟", "～并天下"},
    {"盼", "眼睛白黑分明", "～倩"},
    {"喷", "香气扑鼻", "～香的热馒头"},
    {"喷", "蔬菜、鱼虾、瓜果等上市正盛的时期", "西瓜～儿"},
    {"喷", "量词，指开花结实或成熟收割的次数", "头～棉花"},
    {"闷", "不出门", "～在家里"},
    {"闷", "紧闭，不让出气", "刚泡的茶～一～再喝"},
    {"踢", "用脚触击", "～毽子"},
    {"臭", "香气", "左佩刀"},
    {"副", "相配，相称（chèn）", "名实相～"},
    {"咽", "使嘴里的食物或别的东西通过咽头到食道里去", "～唾沫"},
    {"趁", "逐，追赶", "花底山蜂远～人"},
    {"雇", "租赁交通运输工具", "～车"},
    {"抹", "轻微的痕迹", "林梢一～青如画"},
    {"抹", "按着向下移动、除去", "～不下脸来"},
    {"狠", "凶恶，残忍", "心～"},
    {"狠", "勉强地抑制住难过的心情", "～着心把泪止住"},
    {"狠", "严厉地", "～批他一顿"},
    {"煎", "烹饪方法，把食物放在少量的热油里弄熟", "～鱼"},
    {"栏", "养家畜的圈（juàn）", "牛～"},
    {"栏", "纸、书、织物上的格子", "朱丝～"},
    {"妥", "安稳，停当（多用在动词后）", "已经商量～了"},
    {"皱", "使生褶纹", "～眉头"},
    {"炭", "像炭的东西", "山楂～"},
    {"摔", "很快地掉下", "别～下来"},
    {"勒", "套在牲畜上带帽子的笼头", "马～"},
    {"勒", "用绳子等捆住和套住，然后用力拉紧", "～紧"},
    {"杖", "古代刑罚之一，用棍打", "～脊"},
    {"屁", "小，没有作用", "顶个～"},
    {"罩", "捕鱼或养鸡鸭等用的竹笼子", "鸡～"},
    {"眠", "倒卧", "一日三～三起"},
    {"眠", "横放", "～琴绿阴"},
    {"蛮", "〈方〉很，挺", "～好"},
    {"捷", "战胜", "所获献～"},
    {"卧", "伏在桌子上睡觉", "伏案而～"},
    {"卧", "禽兽趴伏", "鸭～草地"},
    {"卧", "平放着", "木棍～着"},
    {"俩", "两个，少数几个（“俩”字后不能再用“个”或别的量词）", "咱～"},
    {"帽", "器物的顶罩或套儿", "笔～儿"},
    {"冻", "感到寒冷或受到寒冷", "外面很冷"},
    {"饿", "使受饿", "注意别～坏了"},
    {"斥", "开拓", "开地～境"},
    {"唉", "叹词，表示伤感或惋惜", "～，病了几天"},
    {"撰", "才能", "异乎三子者之～"},
    {"掠", "轻轻擦过或拂过", "飞燕～水"},
    {"掠", "砍伐", "禁止～林"},
    {"罗", "用罗筛东西", "～面"},
    {"冤", "欺骗", "不许～人"},
    {"袍", "衣服的前襟", "反袂拭面"},
    {"钉", "督促，催问", "～问"},
    {"糟", "坏事情", "办～了"},
    {"裹", "方言，吸（奶）", "小孩生下来就会～奶"},
    {"叉", "同‘杈’。用叉取东西", "～鱼"},
    {"叉", "挡住，卡住，堵住", "汽车太多"},
    {"叉", "分开成叉（chā）形", "～腿站着"},
    {"绵", "性情温和", "他平时挺～"},
    {"饲", "喂家畜、家禽的食物", "打草储～"},
    {"吵", "声音杂乱搅扰人", "～人"},
    {"轴", "量词，古代用于以轴装成的书卷，现用于缠在轴上的线以及装裱带轴子的字画等", "邺侯家多书"},
    {"栖", "鸟禽歇宿", "夫以鸟养养鸟者"},
    {"砸", "打坏，打破", "碗～了"},
    {"砸", "失败", "戏演～了"},
    {"僵", "相持不下，难于调和，难于处理", "弄～了"},
    {"僵", "向后倒下", "详～而弃酒"},
    {"扔", "强牵引", "攘臂而～之"},
    {"巩", "用皮革捆东西", "～用黄牛之革"},
    {"咳", "叹词，表示惋惜或后悔又表示招呼人，提醒人注意", "～！我昨天没去医院"},
    {"坟", "水边高地", "汶～"},
    {"屯", "村子", "皇姑～"},
    {"稿", "谷类植物的茎秆", "～秆"},
    {"兑", "液体从一个容器注入另一个容器，一种东西搀到另一种东西里去", "～点热水"},
    {"兑", "直", "松柏斯～"},
    {"堵", "墙", "围者如～"},
    {"肆", "古代指人处死刑后暴尸示众", "～诸市朝"},
    {"崩", "崩裂的东西击中", "放爆竹～了手"},
    {"崩", "称枪毙", "拉出去～了"},
    {"崩", "君主时代称帝王死", "驾～"},
    {"旬", "十岁为一旬", "年过六～"},
    {"骗", "跨过去，跳跃上去", "一～腿上了船"},
    {"洒", "东西散落", "粮食～了"},
    {"钩", "用钩形物搭、挂或探取", "～住树枝爬上去"},
    {"钩", "一种缝纫法，多指缝合衣边", "～贴边"},
    {"傅", "附着，使附着", "～粉"},
    {"吟", "．中国古代诗歌的一种名称", "秦妇～"},
    {"哼", "（ｈ与单纯的舌根鼻音拼合的音）表示不满意或不信任的声音", "～，我才不理他"},
    {"纬", "书名", "古七～"},
    {"枚", "古代行军时防止士卒喧哗的用具，状如箸，衔在口中", "又如赴敌之兵"},
    {"辐", "连结车辋和车毂的直条", "车～"},
    {"蛮", "〈古〉我国称南方的民族", "南～"},
    {"堤", "用土石等材料修筑的挡水的高岸", "河～"},
    {"涯", "水边，泛指边际", "～～"},
    {"捣", "冲，攻打", "直～敌巢"},
    {"泡", "像泡的东西", "电灯～儿"},
    {"淋", "过滤", "过～"},
    {"烛", "灯泡瓦特数的俗称", "十五～的灯泡"},
    {"衷", "福，善", "降～于下民"},
    {"衷", "正中不偏", "折～"},
    {"蜡", "〈古〉夏历年终的一种祭祀", "～祭"},
    {"疆", "划分界限", "楚子～之"},
    {"摊", "将糊状物放在热锅里铺成薄片煎熟", "～饼"},
    {"摊", "路旁或街旁摆的售货处", "书～"},
    {"摊", "遇到，碰上", "他～上了好事"},
    {"哎", "叹词，表示不满或提醒", "～，你怎么没来呢"},
    {"吊", "把毛皮缀在衣面上", "～皮袄"},
    {"刃", "用刀杀", "与人～我"},
    {"旷", "广大，空阔", "～野荒郊"},
    {"暇", "空闲，没有事的时候", "得～"},
    {"嚷", "吵闹", "大吵大～"},
    {"爪", "指甲或趾甲", "趾端有～"},
    {"爪", "鸟兽的脚指", "鹰～"},
    {"吁", "叹词，表示惊疑", "～，是何言欤"},
    {"缴", "系在箭上的丝绳", "一心以为有鸿鹄将至"},
    {"愈", "较好，胜过", "孰～"},
    {"拱", "向上或向前推，顶动", "～芽"},
    {"叠", "摺", "摺～"},
    {"叠", "乐曲的重复演奏", "阳关三～"},
    {"卿", "古代夫妻互称", "～～"},
    {"呜", "象声词", "汽笛～～地响"},
    {"禽", "鸟、兽的总称", "五～戏"},
    {"赫", "红如火烧，泛指红色", "～如渥赭"},
    {"膊", "分裂尸体而曝之", "杀而～诸城上"},
    {"粘", "东西互相附着连结在一起", "糖～牙"},
    {"倚", "随着，和着", "使慎夫人鼓瑟"},
    {"坝", "平地（多用于地名）", "雁门～"},
    {"痴", "谦辞，白白地", "～长"},
    {"搂", "用手或工具把东西聚集起来", "～柴火"},
    {"搂", "用手拢着提起", "～起裤子"},
    {"诵", "称述，述说", "王之为都者"},
    {"庸", "岂，怎么，难道", "～可弃乎"},
    {"庸", "〈古〉功劳", "～绩"},
    {"骚", "举止轻佻，作风下流", "～货"},
    {"膳", "进食", "宰夫～稻于梁西"},
    {"杈", "树枝的分岔，树干的分枝", "～子"},
    {"坠", "落，掉下", "～马"},
    {"莱", "古代指郊外轮休的田，亦指田废生草", "政烦赋重"},
    {"叮", "蚊虫等用针形口器吸食", "被蚊子～了一口"},
    {"寝", "面貌难看", "貌～"},
    {"虹", "指桥（因形似虹）", "～桥"},
    {"沾", "因接触而附着（zhuó）上", "～水"},
    {"熊", "方言，指斥责", "挨了一顿～"},
    {"寇", "侵略者来侵犯", "～边"},
    {"袱", "包裹或覆盖用的布单", "～子"},
    {"挠", "搔，轻轻抓", "～痒"},
    {"秃", "表示不圆满、不周全", "文章的开头写得有点～"},
    {"踩", "用脚登在上面，踏", "～了一脚泥"},
    {"乙", "指代一方", "甲方～方"},
    {"溯", "逆着水流的方向走", "～流而上"},
    {"迈", "超过", "则三王可～"},
    {"迈", "英里（用于机动车行车速度）", "每小时八十～"},
    {"甩", "虫类下卵", "蚕蛾～子儿"},
    {"粥", "用米面等食物煮成的半流质食品", "小米～"},
    {"沐", "润泽，或受润泽", "～恩"},
    {"沐", "整治", "助之～椁"},
    {"颖", "东西末端的尖锐部分", "锋～"},
    {"啸", "撮口作声，打口哨", "～歌"},
    {"啸", "飞机或子弹掠过时发出的声音", "飞机尖～着冲上蓝天"},
    {"嚼", "用牙齿咬碎", "细～慢咽"},
    {"挟", "心里怀着（怨恨等）", "～恨"},
    {"涛", "像波涛的声音", "松～阵阵"},
    {"梗", "植物的枝或茎", "菜～子"},
    {"梗", "直，挺立", "～着脖子"},
    {"腊", "晾干", "燃得而～之以为饵"},
    {"抄", "走简捷的路", "～近"},
    {"溢", "充满而外流", "洪水～"},
    {"撇", "由液体表面舀", "染粥时"},
    {"撇", "平着向前扔", "～手榴弹"},
    {"硝", "用朴硝或芒硝加黄米面等处理毛皮，使皮板儿柔软", "～皮子"},
    {"陌", "市中街道", "街～"},
    {"勿", "副词，不，不要", "请～动手"},
    {"谬", "差误", "差以毫厘"},
    {"缆", "系船用的粗绳或铁索", "船～"},
    {"缆", "使用绳索将船系住", "～船"},
    {"唬", "威吓（hè）", "虚张声势是～不住人的"},
    {"垦", "用力翻土", "耕～"},
    {"弧", "古代指木弓", "桑～"},
    {"憋", "勉强忍住", "他心里有话～不住"},
    {"扳", "扭转，", "～回败局"},
    {"奕", "下棋", "使弈秋诲二人～"},
    {"奕", "大", "息金消石"},
    {"奕", "美貌", "张华短章"},
    {"惕", "疾速", "一日～"},
    {"撮", "量词，用于成丛的毛发", "剪下一～头发"},
    {"撼", "用言语打动人", "微言～之"},
    {"桶", "形状像桶的", "皮～"},
    {"涩", "不光滑，不滑溜", "轮轴发～"},
    {"饵", "喂", "穷鱼～奔鲸"},
    {"溜", "房檐上安的接雨水用的长水槽", "水～"},
    {"溜", "量词，指行（háng）列，排", "一～三间房"},
    {"锥", "用锥子形的工具钻", "～探"},
    {"迄", "到，至", "起～"},
    {"狡", "凶暴", "猛禽～兽"},
    {"咧", "助词，与了”、啦”、喱”相似", "好～"},
    {"凹", "同洼”（用于地名）", "核桃～"},
    {"蔓", "蔓生植物的枝茎", "瓜～"},
    {"蔓", "细长能缠绕的茎", "瓜～儿"},
    {"揣", "放在衣服里", "～着手"},
    {"沧", "寒，冷", "日初出"},
    {"唐", "空，徒然", "功不～捐"},
    {"扛", "用肩膀承担", "～枪"},
    {"锣", "一种乐器，铜制，像盘，用槌子敲打出来", "～鼓经"},
    {"酿", "蜜蜂制蜜", "～蜜"},
    {"熏", "气味刺激人", "臭气～人"},
    {"豁", "开阔的山谷。〈引〉开阔", "～若天开"},
    {"豁", "深", "此江称～险"},
    {"羹", "用蒸煮等方法做成的糊状、冻状食物", "～汤"},
    {"茸", "草初生纤细柔软的样子", "绿～～的草地"},
    {"茸", "细柔的毛、发", "半脱紫～裘"},
    {"淹", "浸没（mò）", "水～"},
    {"淹", "皮肤被汗液浸渍", "胳肢窝被汗～得又痛又痒"},
    {"鄙", "中国周代地方组织单位之一，五百家为一鄙", "～师"},
    {"掉", "亿，引申为卖弄，", "耍～文"},
    {"耙", "用耙弄碎土块", "这块地～两遍了"},
    {"捎", "稍微向后倒退（多指骡马等）", "往后～"},
    {"廓", "空寂", "孤独悲忧穷戚兮"},
    {"眯", "尘土入眼，不能睁开看东西", "让沙子～了眼睛"},
    {"苛", "腐蚀性", "～性"},
    {"渣", "碎屑", "干粮～儿"},
    {"赂", "赠送的财物，亦泛指财物", "～之甚厚"},
    {"绰", "匆忙地抓起，拿起", "～起一根棍子"},
    {"邑", "旧指县", "～人"},
    {"蝉", "古代的一种薄绸，薄如蝉翼", "～纱"},
    {"靡", "无，没有", "天生万物"},
    {"靡", "倒下", "旗～"},
    {"刨", "减，除去", "～去五天"},
    {"翰", "长而坚硬的羽毛", "理翩振～"},
    {"竖", "旧称未成年的童仆，小臣，引申为卑贱的", "童～"},
    {"氓", "古代称民（特指外来的）", "～隶"},
    {"拴", "上闩", "门未～牢"},
    {"肘", "上臂与前臂相接处向外凸起的部分", "胳膊～儿"},
    {"绷", "拉紧；紧张", "不要把弦～得太紧了"},
    {"绷", "（物体）猛然弹起", "弹簧～飞了"},
    {"绷", "勉强支撑", "～住劲往下讲"},
    {"涝", "因雨水过多而积在田里或低洼处的水", "排～救灾"},
    {"捻", "用手指搓转（zhuàn）", "～麻绳"},
    {"捻", "搓成的条状物", "灯～儿"},
    {"乍", "张开，鼓起", "～着胆子"},
    {"拗", "弯曲使断，折", "竹竿～断了"},
    {"趟", "来往的次数", "走一～"},
    {"趟", "行（háng），行列", "两～桌子"},
    {"趟", "从浅水里走过去", "～水过河"},
    {"趟", "用犁、锄等把土翻开，除去杂草并给苗培土", "～地"},
    {"拧", "扭转，控制住东西的一部分而绞转", "～螺丝钉"},
    {"拧", "相反，不顺", "别让他俩闹～了"},
    {"拧", "握住物体的两端向相反的方向用力", "～手巾"},
    {"拧", "用两个手指扭住皮肉使劲转动", "～他一下"},
    {"洽", "沾湿，浸润", "内～五脏"},
    {"捅", "碰，触动", "纸真薄"},
    {"岔", "方言，嗓音失常", "～调"},
    {"锭", "量词，用于金银锭及墨", "一～金"},
    {"褐", "粗布或粗布衣服", "短～"},
    {"鹏", "传说中最大的鸟", "～之徙于南冥也"},
    {"烙", "用器物烫熨", "～衣服"},
    {"疤", "器物上像疤的痕迹", "坛子磕了一个～"},
    {"犁", "用犁耕地", "～地"},
    {"墅", "田野的草房", "草～"},
    {"瑟", "弦乐器，似琴。长近三米，古有五十根弦，后为二十五根或十六根弦，平放演奏", "鼓～"},
    {"刮", "在物体表面上涂抹", "～糨子"},
    {"刮", "风吹动", "大风～倒一棵树"},
    {"轧", "象声词，形容机器开动时发出的声响", "机声～～"},
    {"篡", "封建时代特指臣子夺取君位", "故得肆其奸慝"},
    {"篡", "泛指夺取", "大长公主执囚青"},
    {"撩", "用手舀着洒水", "先～水后扫地"},
    {"馋", "贪吃，专爱吃好的", "嘴～"},
    {"啄", "鸟类用嘴叩击并夹住东西", "～食"},
    {"箍", "用竹篾或金属条束紧，用带子之类勒住", "～桶"},
    {"箍", "紧紧套在东西外面的圈", "铁～儿"},
    {"剔", "从缝隙或孔洞里往外挑拨东西", "～牙"},
    {"侈", "浪费，用财物过度", "～糜"},
    {"嫡", "封建宗法制度中指正妻", "～庶"},
    {"粟", "古代泛称谷类", "重（zhòng）农贵～"},
    {"甸", "田野的出产物", "纳货贝于君"},
    {"撬", "用杠棒或尖利的工具借助支点拨动或挑（tiǎo）起东西", "把瓶盖～开"},
    {"掐", "用手的虎口及手指紧紧握住", "一把～住"},
    {"蹭", "由擦过而沾上", "～一身灰"},
    {"蹭", "一步一步缓慢地移动", "慢慢往前～"},
    {"蹭", "指白占便宜", "坐～车"},
    {"蚌", "生活在淡水里的一种软体动物，介壳长圆形，表面黑褐色，壳内有珍珠层，有的可以产出珍珠", "～胎"},
    {"夷", "中国旧时指外国或外国的", "华～杂处"},
    {"夷", "弄平", "～为平地"},
    {"夷", "等辈", "诸将皆陛下故等～"},
    {"汪", "液体聚集在一个地方", "地上～着水"},
    {"穗", "用丝线、布条或纸条等扎成的、挂起来往下垂的装饰品", "灯笼～儿"},
    {"馏", "把凉了的食品再蒸热", "把馒头～一～"},
    {"辙", "车行的一定路线", "上下～"},
    {"笋", "竹子的青皮", "～席"},
    {"倔", "言语粗直，态度不好", "那老头真～"},
    {"嚎", "大声叫或哭喊", "长～"},
    {"沥", "滴下", "～酒"},
    {"唧", "喷射（液体）", "～他一身水"},
    {"砚", "旧指同学关系（因同学共笔砚）", "同～"},
    {"耿", "微光闪烁", "～～残灯"},
    {"瞳", "懵懵懂懂，瞪着眼看的样子", "汝～焉如新生之犊"},
    {"踊", "古代受过刖刑的人的鞋", "履贱～贵"},
    {"苟", "马虎，随便", "～得"},
    {"坎", "指最紧要的地方或时机，当口儿", "这话可说到～儿上了"},
    {"坎", "指坏运气或被迫的处境", "今年是他的～儿"},
    {"轩", "古代一种有围棚或帷幕的车", "～驾"},
    {"簸", "用簸箕颠动米粮，扬去糠秕和灰尘", "～谷"},
    {"夯", "方言，用力打", "拿棍子～"},
    {"滔", "倨慢", "士不滥"},
    {"掖", "把东西塞在衣袋或夹缝里", "腰里～着手榴弹"},
    {"抠", "向狭窄的方面探求、探究", "～字眼儿"},
    {"漾", "液体溢出来", "～奶"},
    {"秧", "泛指植物的幼苗", "白菜～"},
    {"峦", "小而尖的山", "岗～"},
    {"峦", "连着的山", "山～起伏"},
    {"秆", "稻麦等植物的茎", "麦～儿"},
    {"拄", "用手扶着杖或棍支持身体的平衡", "～着拐棍走"},
    {"拄", "讽刺，驳倒", "（云）既论难"},
    {"趴", "身体向前靠在东西上", "～在桌子上"},
    {"诅", "求神加祸于别人，现泛指咒骂", "百姓之咎怨诽谤"},
    {"掰", "用手把东西分开或折断", "把烧饼～成两半"},
    {"燎", "挨近火而烧焦", "把头发～了"},
    {"埂", "田间稍稍高起的小路", "田～儿"},
    {"埂", "地势高起的长条地方", "山～"},
    {"苫", "用席、布等遮盖", "车上～块塑料布"},
    {"囤", "用竹篾、荆条等编织成的或用席箔等围成的存放粮食等农产品的器物", "粮～"},
    {"喂", "叹词。〈表〉招呼", "～，请进"},
    {"铡", "用铡刀切东西", "～草"},
    {"鞠", "穷困", "尔惟～自苦"},
    {"砍", "方言，把东西扔出去", "～砖头"},
    {"砍", "喻取缔（某组织）或取消（某项目、条款）", "原定的基建项目～了三分之一"},
    {"揍", "打碎", "小心别把碗～了"},
    {"嗡", "象声词", "飞机～～响"},
    {"叼", "用嘴衔住", "嘴里～着烟卷"},
    {"喳", "旧时仆役对主人的应诺声", "～，太后有何吩咐"},
    {"喳", "象声词，鸟叫声", "喜鹊～～叫"},
    {"瘸", "腿脚有毛病，行步时身体不平衡", "～腿"},
    {"蛀", "被虫子咬坏", "书本被虫～了"},
    {"掸", "用掸子轻轻拂打或抽", "～得很干净"},
    {"驹", "少壮的骏马，有时用以喻少年英俊的人", "千里～"},
    {"涮", "摇动着冲刷，略微洗洗", "～瓶子"},
    {"涮", "耍弄，骗", "别～我啦"},
    {"赊", "松，缓", "带～"},
    {"赊", "长，远", "蜀道～"},
    {"蔫", "植物失去水分而萎缩", "花～了"},
    {"甫", "刚刚，才", "年～弱冠"},
    {"瓤", "方言，不好，软弱", "赶车的技术不～"},
    {"碴", "碎片刺破皮肉", "手让玻璃～破了"},
    {"土", "民间生产的（区别于洋”）", "～方"},
    {"千", "数目，十个一百（在钞票和单据上常用大写仟”代）", "～周"},
    {"予", "同余”，我", "～智自雄"},
    {"扒", "拔", "勿剪勿～"},
    {"占", "估计上报", "令民得以律～租"},
    {"叽", "拟声词", "小鸟～～地叫"},
    {"四", "数名，三加一（在钞票和单据上常用大写肆”代）", "～方"},
    {"丛", "聚在一起的（人或物）", "人～"},
    {"价", "旧时称派遣传递东西或传达事情的人", "走～驰书来诣"},
    {"州", "古代的一种行政区划，所辖地区的大小历代不同（后多用于地名）", "～县"},
    {"呀", "助词，在句末，啊”受前一字的韵母ａ，ｅ，ｉ，ｏ，收音的影响而发出的变音", "这朵花～"},
    {"系", "某些学科中分类的名称", "汉藏（zàng）语～"},
    {"序", "〈古〉地方学校", "殷曰庠"},
    {"尿", "小便（限于名词）", "尿（niào）～"},
    {"鸦", "鸟类的一属，全身多为黑色，嘴大翼长，叫声丫丫”", "乌～"},
    {"哪", "助词，啊”字受到前一字韵母ｎ收音的影响而发生的变音", "加油干～"},
    {"很", "古代指争讼", "～无求胜"},
    {"独", "语助词，犹其”", "弃君之命"},
    {"桃", "落叶小乔木，品种很多，果实略呈球形，表面有短绒毛，味甜，有大核，核仁可入药", "～儿"},
    {"啊", "助词，在句末，表示惊叹的语气（常因前面字音不同而发生变音，可用不同的字来表示）", "你好～"},
    {"斋", "迷信者祭祀前整洁身心", "～祭"},
    {"啦", "像声词", "嗨～～"},
    {"宿", "夜", "一～"},
    {"祷", "祝愿，敬辞", "为～"},
    {"颇", "很，相当地；", "～为"},
    {"提", "古代鼓名", "师帅执～"},
    {"紫", "道教和某些朝代的统治者所崇尚的色彩，因而常在其宫室、服饰、用物前冠之以紫”", "～衣"},
    {"跑", "兽用脚刨土", "～槽"},
    {"跛", "腿或脚有病，走路时身体不平衡，", "瘸～脚"},
    {"槐", "落叶乔木。木材可供建筑和制家具。花蕾可做黄色染料", "～火"},
    {"路", "大，正", "厥声载～"},
    {"榜", "张贴出来的文告或名单", "～帖"},
    {"澳", "海边弯曲可以停船的地方（多用于地名）", "～门"},
    {"穆", "温和；", "～清"},
    {"蹋", "踏", "舞辄数十人相随"},
    {"省", "中国古官署名", "中书～"},
    // Where a rule put the colon one word off (卿 古代高级官名三公：九～, 语 说，谈寡言：少～).
    {"卿", "古代高级官名", "三公九～"},
    {"语", "说，谈", "寡言少～"},
    {"语", "告诉", "不以～人"},
    {"语", "告诉。", "莫～人"},
    {"奘", "粗大", "体胖腰～"},
    {"均", "皆，都，", "老少～安"},
    {"顶", "从下面拱起", "种子发芽把土～起来了"},
    {"暨", "和，同", "弟～兄"},
    {"几", "小或矮的桌子", "茶～儿"},
    {"几", "询问数量多少（估计不太大）的疑问词", "～个人"},
    {"拐", "帮助支撑身体的棍子", "木～棍"},
    {"软", "能力弱，质量差", "功夫～"},
    {"弓", "像弓的器具或形态", "胡琴～子"},
    {"飒", "形容风声", "秋风～～"},
    {"勾", "事情，多指坏事", "罪恶～当"},
    {"架", "用做支撑或存放物件的东西", "书～子"},
    {"童", "旧时未成年的仆人", "书～儿"},
    {"秧", "稻苗", "插～子"},
    {"质", "指产品或工作的优劣程度", "产品～量"},
    {"酸", "微痛乏力", "腰腿～痛"},
    {"钩", "形状像钩子的", "蝎的～子"},
    {"益", "富裕，富足", "其家必日～"},
    {"益", "副词。渐渐地", "时久，创伤～愈"},
    {"炫", "光明照耀", "光彩～目"},
    {"央", "尽，完了", "夜未～"},
    {"光", "敬词", "欢迎～临"},
    {"院", "专指学院", "大专～校"},
    {"诱", "吸引", "景色～人"},
    {"骤", "急，疾速，突然", "天气～冷"},
    {"子", "弟弟，子侄等", "职工～弟"},
    {"子", "后辈，年轻人", "工农～弟"},
    {"治", "旧称地方政府所在地", "府～"},
    {"见", "接触，遇到", "怕～风"},
    {"号", "物品的规格、等级", "特大～"},
    {"洼", "凹陷的地方", "水～儿"},
    {"笆", "用竹子、柳条、荆条等编成的像席箔那样的东西", "竹篾～"},
    {"拂", "违背，不顺", "忠言～耳"},
    {"闹", "生机勃勃，旺盛，声势浩大，热火朝天地搞", "红杏枝头春意～"},
    {"契", "刻的文字，近代称甲骨文", "书～"},
    {"倍", "更加，非常", "每逢佳节～思亲"},
    {"捶", "用拳头或棒槌敲打", "高兴得用力～了他一拳"},
    {"锌", "一种金属元素，旧称亚铅”或倭铅”，蓝白色结晶，质脆", "氧化～"},
    {"摔", "用力往下扔", "把帽子～在床上"},
    {"精", "明亮，光洁", "日月光～"},
    {"鞋", "穿在脚上便于走路的东西", "皮～"},
    {"凉", "喻灰心，失望", "听到这消息，我～了半截"},
    {"得", "极舒服，极适意", "这时要能洗上凉水澡，就～了"},
    {"中", "四方的中间点或部分", "圆的～心"},
    {"中", "在某个方面占重要位置的地方", "政治～心"},
    {"尖", "出类拔萃的人或事物", "技术～子"},
    {"块", "成疙瘩或成团的东西", "土～儿"},
    {"肚", "供食用的动物的胃", "猪～子"},
    {"屁", "胡说，没有道理的话", "这简直是～话"},
    {"坯", "用以指未成年的人", "好～子"},
    {"顾", "商店称来买货物的", "善待～客"},
    {"娘", "旧时对青年或中年妇女的尊称", "小～子"},
    {"掩", "利用某种条件或方式暗中保护", "那里有段土墙可作～护"},
    {"厢", "在正房前面两旁的房屋", "东～房"},
    {"盔", "像盆子而较深的器皿", "瓦～子"},
    {"签", "用竹木等做成的细条或片状物", "牙～子"},
    {"滚", "形容急速地翻腾", "风烟～～"},
    {"篮", "用竹、藤、柳条、塑料带等编成的上有提梁的盛物器", "竹～子"},
    {"个", "人或物体的大小", "高～子"},
    {"艺", "才能或方法", "领导～术"},
    {"爪", "像爪的东西，", "这个锅有三个～儿"},
    {"以", "放于位置词前〈表〉时间、方位、数量等的界限", "五天～内"},
    {"出", "显得量多", "这米～饭"},
    {"过", "次，回，遍", "把文件看了好几～儿"},
    {"夹", "夹东西的器具", "竹～子"},
    {"阳", "显露出来的", "化验～性"},
    {"邮", "有关邮务的", "买～票"},
    {"贪", "图财。原指贪财，后多指贪污。不知足的求取", "严惩～官"},
    {"迷", "使人陶醉", "景色～人"},
    {"烂", "程度极深", "台词背得～熟"},
    {"孩", "儿童，引申为子女", "男～儿"},
    {"紧", "供应不足，难以应付", "市场～张"},
    {"蒙", "形容雨点细小", "细雨～～"},
    {"溶", "水多的样子", "流水～～"},
    {"模", "大约", "在九点钟～样"},
    {"踏", "切实，不浮夸", "她工作挺～实"},
    {"缨", "像缨的东西", "萝卜～子"},
    {"下", "动物生产", "鸡～蛋"},
    {"飞", "极，非常", "这把剑～快"},
    {"孔", "通", "山间有～道"},
    {"考", "试验，测验", "期末～试"},
    {"压", "逼近", "大兵～境"},
    {"灰", "特指石灰", "刷～浆"},
    {"年", "时期", "乾隆～间"},
    {"间", "空隙", "工作～隙"},
    {"启", "开口", "难于～齿"},
    {"奖", "指彩金", "抽～券"},
    {"紧", "激烈，迫切，不松弛", "工作～张"},
    {"嘉", "表扬，赞美", "值得～奖"},
    {"踏", "安定，安稳", "心里～实"},
    {"上", "用在动词后边，表示开始、继续、趋向、完成", "爬～来"},
    {"茬", "短而硬的头发、胡子", "胡～子"},
    {"疯", "〈喻〉狂妄，猖狂", "说～话"},
    {"搅", "扰乱，打扰", "莫～乱"},
    {"赐", "敬辞", "请～教"},
    {"缓", "宽松，平和", "已～和"},
    {"稽", "停留，拖延", "莫～留"},
    {"开", "沸，滚", "喝～水"},
    {"爪", "禽兽的脚（多指有尖甲的）", "鸡～子"},
    {"服", "量词，指中药（亦作付”）", "两～药"},
    {"赶", "遇到（某种情形或机会）", "正～上"},
    {"和", "数学上指两个数或两个以上的数加起来的总数", "三跟五的～是八"},
    {"是", "表示适合", "来的～时候"},
    {"团", "中国共产主义青年团的简称", "她是～员"},
    {"起", "跟“来”连用，〈表〉觉醒或动作开始", "从梦中～来"},
    {"筋", "肌腱或附着在骨上的韧带", "伤及～骨"},
    {"缨", "用线或绳等做的装饰品", "帽～子"},
    {"已", "止，完毕，罢了", "争论不～"},
    {"王", "一族或一类中的首领", "山大～"},
    {"回", "说书的一个段落，章回小说的一章", "且听下～分解"},
    {"势", "男人或雄性动物的生殖器", "去～"},
    {"码", "指一件事或一类的事", "这是两～事"},
    {"盛", "炽烈", "年轻气～"},
    {"赖", "差，劣，坏", "这种电视机的质量不～"},
    {"围", "两手大拇指和食指合拢的圆周长", "腰大四～"},
    {"员", "量词。指人数", "已满～"},
    {"虏", "打仗时捉到的敌人", "优待俘～"},
    {"贩", "做买卖的行商或小商人", "小商～"},
    {"候", "看望，问好", "特意问～"},
    {"悄", "没有声音或声音很低，不让人知道", "深夜静～～"},
    {"隆", "兴旺", "生意兴～"},
    {"婶", "称呼与母亲同辈而年龄较轻的已婚妇女", "张大～儿"},
    {"期", "一段时间", "本学～"},
    {"期", "约定的时间", "莫误佳～"},
    {"粮", "农业税", "踊跃交公～"},
    {"塞", "边境上的险要地方", "海防要～"},
    {"嫁", "女子结婚", "她今天出～"},
    {"缠", "应付", "这个人真难～"},
    {"啸", "自然界发出的声音", "北风呼～"},
    {"兜", "承担，包下来", "出事我～着"},
    {"辈", "人活着的时间，毕生", "我这一～子"},
    {"集", "多篇著作汇编成的书", "短篇小说选～"},
    {"赢", "赌博或比赛获胜", "赌输～"},
    {"俯", "潜伏，卧伏", "季秋之月蛰虫咸～在内"},
    {"愧", "羞惭，心里觉得对不起", "～对"},
    {"矮", "等级地位低", "工资他比我～一级"},
};

// The definition's length in bytes where the table reads the line, npos where it does not.
std::size_t ReviewedColonAt(std::string_view sense, std::string_view ch) {
    for (const ReviewedColon& r : kReviewedColons)
        if (r.ch == ch && sense.starts_with(r.definition) && sense.substr(r.definition.size()).starts_with(r.example))
            return r.definition.size();
    return std::string_view::npos;
}

}  // namespace

ColonRepair RestoreExampleColon(std::string& sense, std::string_view ch, const WordList& words,
                                const ClauseIndex* clauses, const ExampleWitness* witness) {
    if (!IsGluedSense(sense)) return ColonRepair::NotGlued;
    const std::size_t number = NumberLength(sense);
    const std::u32string s = Decoded(std::string_view(sense).substr(number));
    const std::size_t p = s.find(kTilde);
    std::size_t end = s.find(U'。', p);
    if (end == std::u32string::npos) end = s.size();
    // Back over the clause's last characters, and over a reading a character of them carries
    // (行（xíng）～ is 行凶, 朝（zhāo）～暮楚).
    std::size_t lo = p;
    for (std::size_t taken = 0; lo > 0 && taken < 5;) {
        if (s[lo - 1] == U'）') {
            const std::size_t open = s.rfind(U'（', lo - 1);
            if (open == std::u32string::npos || open == 0 || !IsHan(s[open - 1]) ||
                !std::all_of(s.begin() + static_cast<std::ptrdiff_t>(open + 1),
                             s.begin() + static_cast<std::ptrdiff_t>(lo - 1), IsPinyinLetter))
                break;
            lo = open;
            continue;
        }
        if (IsPause(s[lo - 1])) break;
        --lo;
        ++taken;
    }
    std::size_t at = std::u32string::npos;
    const std::u32string head = Decoded(ch);
    for (std::size_t q = p + 1; q-- > lo;) {
        if (q == 0) break;
        if (!IsHan(s[q]) && s[q] != kTilde) continue;  // not inside a reading
        std::u32string w = WithoutParentheses(std::u32string_view(s).substr(q, end - q));
        for (std::size_t t; (t = w.find(kTilde)) != std::u32string::npos;) w.replace(t, 1, head);
        // An idiom only from a character: one written over a comma (差以毫厘，谬以千里) may have
        // begun in the definition.
        if (w.size() > 1 && (words.Knows(Encode(w)) || (!IsPause(s[q - 1]) && words.KnowsIdiom(Encode(w))))) at = q;
    }
    // Where the word found says nothing of the place, the other rules may.
    if (at != std::u32string::npos) at = AfterSentenceWord(s, at, words);
    // 相对 after a quoted term is the definition's (与干”相对～度 is 与干”相对：～度, not 相对湿度).
    if (at != std::u32string::npos && at > 0 && s[at - 1] == U'”' && s.compare(at, 2, U"相对") == 0 && at + 2 <= p)
        at += 2;
    // A complement found (不了, 得了) goes with the verb before it (表示可能或不可能看不～ is
    // 不可能：看不～), where a word of the definition ends before the verb.
    if (at != std::u32string::npos && at >= 2 && (s[at] == U'不' || s[at] == U'得') && IsHan(s[at - 1]) &&
        IsHan(s[at - 2]) && !words.Knows(Encode(s.substr(at - 1, 2))) &&
        EndsWithWord(std::u32string_view(s).substr(0, at - 1), words))
        --at;
    ColonRepair how = ColonRepair::ByWord;
    // A definition that is one word, or one character, ends where the ～ begins: the first
    // example cannot have begun inside it (请～茶 is 请：～茶, 任凭～他闹去 is 任凭：～他闹去).
    const std::u32string_view def = std::u32string_view(s).substr(0, p);
    const bool oneWord =
        std::none_of(def.begin(), def.end(), IsPause) &&
        ((def.size() == 1 && IsHan(def[0])) || (def.size() >= 2 && def.size() <= 4 && words.Knows(Encode(def))));
    if (at == std::u32string::npos && oneWord) {
        at = p;
        how = ColonRepair::ByDefinition;
    }
    if (at == std::u32string::npos) {
        if (LaterExamplesBeginWithTilde(s, end) && EndsWithWord(std::u32string_view(s).substr(0, p), words)) {
            at = p;
            how = ColonRepair::ByTilde;
        } else if (clauses && head.size() == 1 &&
                   (at = ColonByClause(s, p, head, words, *clauses)) != std::u32string::npos) {
            how = ColonRepair::ByClause;
        } else if (clauses && (at = ColonByNumber(s, p, words, *clauses)) != std::u32string::npos) {
            how = ColonRepair::ByNumber;
        } else if ((at = ColonAfterOf(s, p)) != std::u32string::npos) {
            how = ColonRepair::AfterOf;
        } else if ((at = ColonAfterGloss(s, p, words)) != std::u32string::npos) {
            how = ColonRepair::AfterGloss;
        } else if ((at = ColonAfterTerm(s, p)) != std::u32string::npos) {
            how = ColonRepair::AfterTerm;
        } else if ((at = ColonAfterNamedTerm(s, p)) != std::u32string::npos) {
            how = ColonRepair::AfterNamedTerm;
        } else if ((at = ColonAfterSynonyms(s, p)) != std::u32string::npos) {
            how = ColonRepair::AfterSynonyms;
        } else if ((at = ColonByLaterExample(s, p, head, words)) != std::u32string::npos) {
            how = ColonRepair::ByLaterExample;
        } else if (witness && head.size() == 1 &&
                   (at = ColonByWitness(s, p, head, words, clauses, *witness)) != std::u32string::npos) {
            how = ColonRepair::ByWitness;
        } else if ((at = ColonAfterWordSynonyms(s, p, words, clauses)) != std::u32string::npos) {
            how = ColonRepair::AfterWordSynonyms;
        } else if ((at = ColonBeforePronoun(s, p, words)) != std::u32string::npos) {
            how = ColonRepair::BeforePronoun;
        } else if ((at = ColonAfterAttribute(s, p)) != std::u32string::npos) {
            how = ColonRepair::AfterAttribute;
        } else if ((at = ColonByLaterLength(s, p, head, words)) != std::u32string::npos) {
            how = ColonRepair::ByLaterLength;
        } else if (head.size() == 1 &&
                   (at = ColonByPairedExamples(s, p, head, words, clauses, witness)) != std::u32string::npos) {
            how = ColonRepair::ByPairedExamples;
        } else if (head.size() == 1 &&
                   (at = ColonByPairedExamples(s, p, head, words, clauses, witness, false)) != std::u32string::npos) {
            how = ColonRepair::ByPairAmongExamples;
        } else if (head.size() == 1 &&
                   (at = ColonBeforeTildeWord(s, p, head, words, clauses)) != std::u32string::npos) {
            how = ColonRepair::BeforeTildeWord;
        } else if ((at = ColonBeforeBa(s, p, words)) != std::u32string::npos) {
            how = ColonRepair::BeforeBa;
        } else if (clauses && head.size() == 1 &&
                   (at = ColonByTildeAfterClause(s, p, head, words, *clauses)) != std::u32string::npos) {
            how = ColonRepair::ByTildeAfterClause;
        } else if (witness && head.size() == 1 &&
                   (at = ColonByWitnessedDefinition(s, p, head, *witness, clauses)) != std::u32string::npos) {
            how = ColonRepair::ByWitnessedDefinition;
        } else {
            return ColonRepair::Left;
        }
    }
    // The example begins after a stop: the stop stands where the colon was ("不痛快；惆～",
    // "儿媳，媳～", "免去灾难。～运"). After an opening mark or a 、 no example begins.
    if (at > 0 && std::u32string_view(U"（“‘《、！？").find(s[at - 1]) != std::u32string_view::npos)
        return ColonRepair::Left;
    if (at > 0 && std::u32string_view(U"；，。").find(s[at - 1]) != std::u32string_view::npos) {
        sense = sense.substr(0, number) + Encode(std::u32string_view(s).substr(0, at - 1)) + "：" +
                Encode(std::u32string_view(s).substr(at));
        return how;
    }
    sense = sense.substr(0, number) + Encode(std::u32string_view(s).substr(0, at)) + "：" +
            Encode(std::u32string_view(s).substr(at));
    return how;
}

bool ApplyReviewedColon(std::string& sense, std::string_view ch) {
    if (!IsGluedSense(sense)) return false;
    std::size_t first = 0;
    const std::size_t number = IsFullStopNumber(utf8::Next(sense, first)) ? first : NumberLength(sense);
    const std::size_t length = ReviewedColonAt(std::string_view(sense).substr(number), ch);
    if (length == std::string_view::npos) return false;
    // After a comma, a semicolon or a stop the colon stands in its place (表示语气，归去～兮 is
    // 表示语气：归去～兮; 语 告诉。莫～人, the stop of one source, is 告诉：莫～人).
    const std::string_view definition = std::string_view(sense).substr(number, length);
    std::size_t end = number + length;
    for (std::string_view mark : {"，", "；", "。"})
        if (definition.ends_with(mark)) end -= mark.size();
    sense = sense.substr(0, end) + "：" + sense.substr(number + length);
    return true;
}

bool DetailRecordFits(const nlohmann::ordered_json& entry, std::string_view ch, const std::set<Syllable>& modern,
                      const std::vector<ModernBlock>& blocks) {
    if (!entry.contains("pronunciations") || !entry["pronunciations"].is_array()) return false;
    std::size_t lines = 0, naming = 0, readings = 0;
    std::set<std::string> examples;
    for (const auto& p : entry["pronunciations"]) {
        if (!p.is_object() || !p.contains("pinyin") || !p["pinyin"].is_string()) return false;
        Reading r;
        if (!ParseReading(Trimmed(p["pinyin"].get<std::string>()), r) || r.syllables.size() != 1 ||
            !modern.count(r.syllables[0]))
            return false;
        ++readings;
        std::vector<std::string> senses;
        if (p.contains("explanations")) FlattenStrings(p["explanations"], senses);
        for (const std::string& s : senses) {
            // Quotations, word origins ("(爲字的本义是母猴…)") and bare word classes ("〈语气〉")
            // are the detailed text's, not a modern explanation.
            if (IsClassical(s) || s.starts_with("〈") || s.find("本义") != std::string::npos) return false;
            if (s.starts_with("【")) return false;  // a word's explanation ("【沉痼】积久难治的疾病")
            ++lines;
            naming += s.find(ch) != std::string::npos || s.find("～") != std::string::npos;
            CollectExamples(s, examples);
        }
    }
    if (readings == 0 || lines == 0 || naming * 2 < lines) return false;
    if (blocks.empty()) return true;
    std::set<std::string> theirs;
    for (const ModernBlock& b : blocks)
        for (const std::string& s : b.senses) CollectExamples(s, theirs);
    return std::any_of(examples.begin(), examples.end(), [&](const std::string& e) { return theirs.count(e) > 0; });
}

std::vector<std::string> BasicFromModern(const std::vector<ModernBlock>& blocks) {
    std::vector<std::string> out;
    for (const ModernBlock& b : blocks) {
        out.push_back(b.reading.Marked());
        out.insert(out.end(), b.senses.begin(), b.senses.end());
    }
    return out;
}

int AddMissingReadings(std::vector<std::string>& lines, const std::vector<std::string>& other,
                       const std::vector<Reading>& carried, std::string_view ch) {
    std::vector<Reading> explained;
    Reading r;
    for (const std::string& l : lines)
        if (ParseReading(l, r)) explained.push_back(r);
    int added = 0;
    for (std::size_t i = 0; i < other.size();) {
        if (!ParseReading(other[i], r)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        Reading next;
        while (end < other.size() && !ParseReading(other[end], next)) ++end;
        const bool wanted = std::find(carried.begin(), carried.end(), r) != carried.end() &&
                            std::find(explained.begin(), explained.end(), r) == explained.end();
        bool modern = end > i + 1, naming = false;
        for (std::size_t k = i + 1; k < end && modern; ++k) {
            const std::string& l = other[k];
            // Nor a fragment of the detailed text's word lists ("粥样)；血渌渌(鲜血淋漓)；…").
            const std::size_t close = std::min(l.find(')'), l.find("）")), open = std::min(l.find('('), l.find("（"));
            modern = !IsClassical(l) && !l.starts_with("〈") && !l.starts_with("【") &&
                     l.find("本义") == std::string::npos && l.find(';') == std::string::npos &&
                     // nor another reading's headline ("种（穘）zhǒng") run into this one's
                     !(l.starts_with(ch) && l.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) &&
                     (close == std::string::npos || (open != std::string::npos && open < close));
            naming |= l.find(ch) != std::string::npos || l.find("～") != std::string::npos;
        }
        if (wanted && modern && naming) {
            lines.insert(lines.end(), other.begin() + static_cast<std::ptrdiff_t>(i),
                         other.begin() + static_cast<std::ptrdiff_t>(end));
            explained.push_back(r);
            ++added;
        }
        i = end;
    }
    return added;
}

int DropRestartedRuns(std::vector<std::string>& lines) {
    std::vector<std::string> out;
    int last = 0, dropped = 0;
    bool dropping = false;
    for (std::string& l : lines) {
        Reading r;
        if (ParseReading(l, r)) {
            last = 0;
            dropping = false;
            out.push_back(std::move(l));
            continue;
        }
        const std::size_t n = NumberLength(l);
        if (n > 0 && l[0] != '(') {
            const int number = std::stoi(l.substr(0, n - 1));
            if (number <= last && !dropping) dropping = true;
            else if (dropping && number > last) dropping = false;
            if (!dropping) last = number;
        }
        if (dropping) {
            ++dropped;
            continue;
        }
        out.push_back(std::move(l));
    }
    lines = std::move(out);
    return dropped;
}

int RelabelTones(std::vector<std::string>& lines, const std::vector<Reading>& carried) {
    std::vector<Reading> named;
    Reading r;
    for (const std::string& l : lines)
        if (ParseReading(l, r)) named.push_back(r);
    int fixed = 0;
    for (std::string& l : lines) {
        if (!ParseReading(l, r) || std::find(carried.begin(), carried.end(), r) != carried.end()) continue;
        const Reading* same = OnlyOneSpeltAs(carried, r);
        if (!same || std::find(named.begin(), named.end(), *same) != named.end()) continue;
        l = same->Marked();
        ++fixed;
    }
    return fixed;
}

int OrderReadingGroups(std::vector<std::string>& lines, const std::vector<Reading>& carried) {
    std::vector<std::string> front;
    std::vector<std::pair<std::size_t, std::vector<std::string>>> groups;  // rank in carried, lines
    int dropped = 0;
    bool dropping = false;
    for (std::string& l : lines) {
        Reading r;
        if (ParseReading(l, r)) {
            const auto it = std::find(carried.begin(), carried.end(), r);
            dropping = it == carried.end();
            dropped += dropping;
            if (!dropping) groups.push_back({static_cast<std::size_t>(it - carried.begin()), {std::move(l)}});
            continue;
        }
        if (dropping) continue;
        if (groups.empty()) front.push_back(std::move(l));
        else groups.back().second.push_back(std::move(l));
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    lines = std::move(front);
    for (auto& [rank, g] : groups) lines.insert(lines.end(), g.begin(), g.end());
    return dropped;
}

}  // namespace qjdata
