#include "Idioms.h"

#include "Strings.h"
#include "Unihan.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace qjdata {
namespace utf8 = qj::utf8;
namespace {

std::string Clean(const std::string& s) {
    std::string t = Trimmed(s);
    return t == "无" ? std::string() : t;
}

bool IsQuoteMark(char32_t cp) { return cp == U'“' || cp == U'”' || cp == U'：' || cp == ' ' || cp == 0x3000; }

// The text with its private-use characters taken from the other source's same text, where
// the two agree everywhere else (quotation marks aside). A run of spaces inside the text is
// a character lost the same way (“瞋目  腕” for 瞋目扼腕).
bool MendPrivateUse(std::string& text, const std::string& other) {
    if (other.empty() || HasPrivateUse(other)) return false;
    const auto a = utf8::Decode(text), b = utf8::Decode(other);
    std::vector<char32_t> out;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const bool lostRun = i + 1 < a.size() && a[i] == ' ' && a[i + 1] == ' ' && i > 0 && j < b.size() &&
                             !IsQuoteMark(b[j]) && b[j] != a[i - 1];
        if (lostRun) {
            while (i < a.size() && a[i] == ' ') ++i;
            out.push_back(b[j++]);
            continue;
        }
        if (i < a.size() && IsQuoteMark(a[i])) {
            out.push_back(a[i++]);
            continue;
        }
        if (j < b.size() && IsQuoteMark(b[j])) {
            ++j;
            continue;
        }
        if (i >= a.size() || j >= b.size()) return false;
        if (utf8::IsPrivateUse(a[i])) out.push_back(b[j]);
        else if (a[i] == b[j]) out.push_back(a[i]);
        else return false;
        ++i;
        ++j;
    }
    text = utf8::Encode(out);
    return true;
}

// The idiom's own texts say how the character is read here: 足音“巨”, 足（jù）.
bool GlossesSyllable(const Idiom& id, char32_t ch) {
    const std::string c = utf8::Encode(ch);
    for (const IdiomTexts* t : {&id.bysyk, &id.xinhua})
        for (const std::string* text : {&t->explanation, &t->source, &t->example})
            for (std::string_view mark : {"音", "读", "：音", "：读", "（", "("})
                if (text->find(c + std::string(mark)) != std::string::npos) return true;
    return false;
}

// Does the word list's syllable replace the sources'? Only for an idiom in everyday use
// (among the list's modern words, more than once in 10^11 of its corpus: below that most
// are classical, and the list reads them character by character: 一朝天子一朝臣 zhāo),
// only for one of the standard dictionary's readings, never a neutral tone the list hears
// in speech, and never where the idiom's own texts gloss the character (卑谄足恭, 足音“巨”).
// The idiom sources follow another standard in many common idioms (一帆风顺 fán, 情不自禁 jìn,
// 一模一样 mó, 牵强附会 qiáng).
bool ListOverSource(const Idiom& id, char32_t ch, const Syllable& source, const Syllable& list,
                    const CharReadingsLookup& chars) {
    if (list == source || list.tone == 5 || !chars.standard || !chars.frequency) return false;
    return chars.frequency(id.utf8) > kEverydayIdiom && chars.standard(ch).count(list) && !GlossesSyllable(id, ch);
}

// Readings checked by hand in the standard dictionary where no rule above can decide: the
// sources and the word list, the only other witness, agree on a reading it does not give
// (衣锦还乡 yì, 衣 the verb; 牵一发而动全身 fà, hair; 相反相成 xiāng), or the list is right but the
// idiom is too rare in it to outweigh the sources (名胜古迹 jì), or it lacks the idiom.
constexpr std::pair<std::string_view, std::string_view> kReviewedReadings[] = {
    {"衣锦还乡", "yì jǐn huán xiāng"},     {"牵一发而动全身", "qiān yī fà ér dòng quán shēn"},
    {"相反相成", "xiāng fǎn xiāng chéng"}, {"天机不可泄露", "tiān jī bù kě xiè lòu"},
    {"名胜古迹", "míng shèng gǔ jì"},      {"风土人情", "fēng tǔ rén qíng"},
    {"与世无争", "yǔ shì wú zhēng"},       {"一语中的", "yī yǔ zhòng dì"},
};

int ApplyReviewedReading(const std::string& idiom, const std::vector<char32_t>& cps, std::vector<Syllable>& s,
                         const CharReadingsLookup& chars) {
    for (const auto& [word, reading] : kReviewedReadings) {
        if (word != idiom) continue;
        const std::vector<Syllable> r = ParseSyllables(reading);
        if (r.size() != cps.size() || s.size() != cps.size()) return 0;
        for (std::size_t k = 0; k < cps.size(); ++k)
            if (!chars.any(cps[k]).count(r[k])) return 0;  // a table out of step with the data changes nothing
        int changed = 0;
        for (std::size_t k = 0; k < cps.size(); ++k) changed += !(s[k] == r[k]);
        s = r;
        return changed;
    }
    return 0;
}

}  // namespace

bool HasPrivateUse(const std::string& s) {
    for (std::size_t i = 0; i < s.size();)
        if (utf8::IsPrivateUse(utf8::Next(s, i))) return true;
    return false;
}

std::vector<char32_t> IdiomCharacters(const std::string& s) {
    std::vector<char32_t> out;
    for (char32_t cp : utf8::Decode(s))
        if (cp != U'，' && cp != ',' && cp != ' ') out.push_back(cp);
    return out;
}

Syllable CitationTone(char32_t ch, Syllable s) {
    if (ch == U'一' && s.toneless == "yi" && (s.tone == 2 || s.tone == 4)) s.tone = 1;
    if (ch == U'不' && s.toneless == "bu" && s.tone == 2) s.tone = 4;
    return s;
}

int MarkLostCharacters(std::string& text) {
    std::vector<char32_t> s = utf8::Decode(text);
    // A run of them closing the text is the source's debris, no character of it.
    while (!s.empty() && (utf8::IsPrivateUse(s.back()) || s.back() == ' ')) s.pop_back();
    int marked = 0;
    for (char32_t& c : s)
        if (utf8::IsPrivateUse(c)) {
            c = U'□';
            ++marked;
        }
    text = utf8::Encode(s);
    return marked;
}

bool RepairAuthorMark(std::string& text, bool& changed) {
    changed = false;
    const std::string star = "★";
    const std::size_t last = text.rfind(star);
    if (last == std::string::npos) return true;
    const std::string before = text.substr(0, last), cite = Trimmed(text.substr(last + star.size()));
    if (before.find(star) != std::string::npos || cite.empty() || cite.find("《") == std::string::npos) return false;
    text = Trimmed(before) + "（" + cite + "）";
    changed = true;
    return true;
}

Idiom* IdiomSet::Find(const std::string& w) {
    if (w.empty() || HasPrivateUse(w)) return nullptr;
    auto it = pos_.find(w);
    if (it != pos_.end()) return &idioms_[it->second];
    const std::string g = gbkOf_(w);
    if (g.size() < 4 || g.size() > 34 || g.size() % 2) return nullptr;
    for (std::size_t i = 0; i < g.size(); i += 2)
        if (static_cast<unsigned char>(g[i]) < 0x81 || static_cast<unsigned char>(g[i + 1]) < 0x40) return nullptr;
    pos_.emplace(w, idioms_.size());
    idioms_.emplace_back();
    idioms_.back().utf8 = w;
    idioms_.back().gbk = g;
    return &idioms_.back();
}

void IdiomSet::AddBysyk(const std::vector<std::vector<std::string>>& rows) {
    for (const auto& f : rows) {
        if (f.size() < 7) continue;
        Idiom* id = Find(Trimmed(f[1]));
        if (!id || id->fromBysyk) continue;
        id->fromBysyk = true;
        id->bysykPinyin = f[2];
        id->bysyk = {Clean(f[3]), Clean(f[4]), Clean(f[5])};
        bysykOrder_.push_back(id->utf8);
    }
}

void IdiomSet::AddXinhua(const std::string& word, const std::string& pinyin, const IdiomTexts& texts) {
    Idiom* id = Find(Trimmed(word));
    if (!id || id->fromXinhua) return;
    id->fromXinhua = true;
    id->xinhuaPinyin = pinyin;
    id->xinhua = {Clean(texts.explanation), Clean(texts.source), Clean(texts.example)};
    xinhuaOrder_.push_back(id->utf8);
}

void IdiomSet::Build(const CharReadingsLookup& chars, const std::unordered_map<std::string, std::string>& wordReadings,
                     IdiomCounts& counts, const LostStopIndex* modernWords, const BigramCounts* bigrams) {
    QuoteIndex quotes;
    LostStopIndex stops;
    if (modernWords) stops.AddWordsOf(*modernWords);
    for (const Idiom& id : idioms_) {
        if (id.fromBysyk)
            for (const std::string* t : {&id.bysyk.explanation, &id.bysyk.source, &id.bysyk.example}) quotes.Add(*t);
        for (const IdiomTexts* texts : {&id.bysyk, &id.xinhua})
            for (const std::string* t : {&texts->explanation, &texts->source, &texts->example}) stops.Add(*t);
    }
    for (Idiom& id : idioms_) {
        BuildReading(id, chars, wordReadings, counts);
        BuildTexts(id, quotes, stops, bigrams, counts);
        for (const Syllable& s : id.syllables) {
            id.sortToneless += (id.sortToneless.empty() ? "" : " ") + s.toneless;
            id.sortNumbered += (id.sortNumbered.empty() ? "" : " ") + s.Numbered();
        }
        counts.unusable += !id.usable;
    }
}

void IdiomSet::BuildReading(Idiom& id, const CharReadingsLookup& chars,
                            const std::unordered_map<std::string, std::string>& wordReadings, IdiomCounts& counts) {
    const std::vector<char32_t> cps = IdiomCharacters(id.utf8);
    std::vector<Syllable> first = ParseSyllables(id.fromBysyk ? id.bysykPinyin : id.xinhuaPinyin);
    std::vector<Syllable> second =
        id.fromBysyk && id.fromXinhua ? ParseSyllables(id.xinhuaPinyin) : std::vector<Syllable>{};
    std::vector<Syllable> list;
    if (const auto it = wordReadings.find(id.utf8); it != wordReadings.end()) list = ParseSyllables(it->second);
    if (list.size() != cps.size()) list.clear();
    if (second.size() != cps.size()) second.clear();

    std::vector<Syllable> s = first;
    if (s.size() != cps.size()) {
        if (!second.empty()) {
            s = second;
            second.clear();
            ++counts.readingsFromOtherSource;
        } else if (!list.empty()) {
            s.clear();
            for (std::size_t k = 0; k < cps.size(); ++k) s.push_back(CitationTone(cps[k], list[k]));
            ++counts.readingsFromOtherSource;
        } else {
            s.clear();
            for (char32_t cp : cps) {
                const auto r = chars.chosen(cp);
                s.push_back(!r.empty() && r.front().syllables.size() == 1 ? r.front().syllables.front() : Syllable{});
            }
            ++counts.readingsDerived;
        }
    }
    for (std::size_t k = 0; k < cps.size(); ++k) {
        const std::set<Syllable>& any = chars.any(cps[k]);
        const bool listed = any.count(s[k]) > 0;
        const bool hasList = !list.empty();
        const Syllable fromList = hasList ? CitationTone(cps[k], list[k]) : Syllable{};
        if (listed) {
            // Both sources give a reading of the character but disagree: the word list decides.
            if (!second.empty() && !(second[k] == s[k]) && any.count(second[k]) && hasList && fromList == second[k]) {
                s[k] = second[k];
                ++counts.syllablesTieBroken;
            } else if (hasList && ListOverSource(id, cps[k], s[k], fromList, chars)) {
                s[k] = fromList;
                ++counts.syllablesFromWordListAgainstSource;
            } else {
                ++counts.syllablesOk;
            }
            continue;
        }
        if (!second.empty() && any.count(second[k])) {  // the other idiom source has a reading of it
            s[k] = second[k];
            ++counts.syllablesFromOtherSource;
            continue;
        }
        if (hasList && any.count(fromList)) {
            s[k] = fromList;
            ++counts.syllablesFromWordList;
            continue;
        }
        const auto only = chars.chosen(cps[k]);
        if (only.size() == 1 && only.front().syllables.size() == 1) {
            s[k] = only.front().syllables.front();
            ++counts.syllablesOnlyReading;
            continue;
        }
        ++counts.syllablesUnsettled;
    }
    counts.syllablesReviewed += ApplyReviewedReading(id.utf8, cps, s, chars);
    id.syllables = std::move(s);
}

namespace {

// A 出处 whose passage lost its opening "：“": a closing ” with no “ before it.
bool LostPassageOpen(std::string_view source) {
    const std::size_t close = source.find("”");
    return close != std::string_view::npos && source.rfind("“", close) == std::string_view::npos;
}

}  // namespace

void IdiomSet::BuildTexts(Idiom& id, const QuoteIndex& quotes, const LostStopIndex& stops, const BigramCounts* bigrams,
                          IdiomCounts& counts) {
    auto garbled = [&](const std::string& text) {
        const std::string g = bigrams ? gbkOf_(text) : std::string();
        return !g.empty() && HasShiftedGbk(text, g, *bigrams);
    };
    auto field = [&](std::string IdiomTexts::*f) {
        const std::string& b = id.bysyk.*f;
        const std::string& x = id.xinhua.*f;
        std::string t = !b.empty() ? b : x;
        const bool fromX = b.empty();
        const std::string& other = fromX ? b : x;
        if (f == &IdiomTexts::source) counts.sourcesLostOpenBefore += LostPassageOpen(t);
        // Never shown read one byte off: the other source's copy, or nothing.
        auto unshifted = [&] {
            if (!garbled(t)) return;
            const bool otherClean = t != other && !other.empty() && !garbled(other) && !HasPrivateUse(other);
            t = otherClean ? other : std::string();
            ++(otherClean ? counts.garbledReplaced : counts.garbledEmptied);
        };
        unshifted();
        if (HasPrivateUse(t)) {
            // The other copy of such a text lacks the character or is read one byte off from
            // it on (有如巳铡！ for 有如皦日。”): never taken whole. What neither has is marked lost.
            if (MendPrivateUse(t, other)) ++counts.privateUseMended;
        }
        bool changed = false;
        if (!RepairAuthorMark(t, changed)) {
            std::string alt = other;
            bool altChanged = false;
            if (!alt.empty() && RepairAuthorMark(alt, altChanged) && alt.find("★") == std::string::npos) {
                t = alt;
            } else {
                ++counts.authorMarksLeft;
                id.usable = false;
            }
        }
        counts.authorMarks += changed;
        while (t.starts_with("。")) {
            t.erase(0, std::string_view("。").size());
            ++counts.leadingStops;
        }
        counts.titleMarksBalanced += BalanceTitleMarks(t);
        counts.punctuationMended += MendPunctuation(t);
        stops.Mend(t, "", counts.lostStops);
        counts.quotesMended += quotes.Mend(t);
        if (f == &IdiomTexts::source) counts.titleColonsRestored += RestoreTitleColon(t);
        counts.idiomNamesQuoted += QuoteNamedIdioms(t, [this](const std::string& w) { return pos_.count(w) > 0; });
        // Last: □ is a symbol of the row whose symbols between characters the stop repair reads as lost.
        counts.privateUseMarked += MarkLostCharacters(t);
        id.texts.*f = Trimmed(t);
        if (f == &IdiomTexts::source) counts.sourcesLostOpenAfter += LostPassageOpen(id.texts.*f);
    };
    field(&IdiomTexts::explanation);
    field(&IdiomTexts::source);
    field(&IdiomTexts::example);
}

}  // namespace qjdata
