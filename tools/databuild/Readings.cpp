/*
 * Merges a character's readings from several fields into one ordered list without duplicates, and
 * derives the toneless index string from such a list. A reading keeps the place of its first
 * appearance, so the order in which fields are added is the order of preference. Word frequencies
 * are gathered apart, per character and syllable; OrderByUse sorts by them, and
 * KeepDictionaryFirst, which expects the sorted list, may then lift one reading back to the front.
 */
#include "Readings.h"

#include "Strings.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace qjdata {
namespace {

void Add(std::vector<Reading>& out, const Reading& r) {
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
}

void AddField(std::vector<Reading>& out, std::string_view field) {
    for (const std::string& t : FieldReadings(field)) {
        Reading r;
        if (ParseReading(t, r)) Add(out, r);
    }
}

// How much a reading is used; one of several syllables (瓩 qiānwǎ) counts as unused.
double Used(const Reading& r, const std::map<Syllable, double>* use) {
    if (!use || r.syllables.size() != 1) return 0.0;
    const auto it = use->find(r.syllables[0]);
    return it == use->end() ? 0.0 : it->second;
}

}  // namespace

ReadingChoice ChooseReadings(const UnihanEntry* u, const std::vector<std::string>& sourceReadings) {
    ReadingChoice c;
    std::vector<Reading> source;
    for (const std::string& s : sourceReadings) {
        Reading r;
        if (ParseReading(Trimmed(s), r)) Add(source, r);
        else ++c.sourceRefused;
    }
    if (u && !u->tghz.empty()) {
        std::vector<Reading> standard, customary;
        AddField(standard, u->tghz);
        AddField(customary, u->mandarin);
        // Customary readings the standard confirms go first, then the rest of the standard, then
        // customary ones it lacks: standard A, B, C with customary C, D gives C, A, B, D.
        for (const Reading& r : customary)
            if (std::find(standard.begin(), standard.end(), r) != standard.end()) Add(c.readings, r);
        for (const Reading& r : standard) Add(c.readings, r);
        for (const Reading& r : customary) Add(c.readings, r);
        // The 1983 modern dictionary's readings are modern too (谷 yù, 六 lù, 乘 shèng): the
        // entry shows them, while the index keeps what its searches have always found.
        c.searchOrder = c.readings;
        AddField(c.readings, u->xhc);
        // Empty only when none of the three fields gave a usable reading; searchOrder is then
        // empty too.
        if (!c.readings.empty()) {
            c.tier = ReadingChoice::Standard;
            return c;
        }
    }
    // searchOrder stays empty from here on, which makes WriteCharacters index the readings in
    // their own order.
    if (u) AddField(c.readings, u->mandarin);
    for (const Reading& r : source) Add(c.readings, r);
    if (u) AddField(c.readings, u->xhc);
    if (!c.readings.empty()) {
        c.tier = ReadingChoice::Modern;
        return c;
    }
    if (u) AddField(c.readings, u->hanyu);
    c.tier = c.readings.empty() ? ReadingChoice::None : ReadingChoice::Historical;
    return c;
}

std::set<Syllable> AnyReading(const UnihanEntry* u) {
    std::set<Syllable> out;
    if (!u) return out;
    for (const std::string* f : {&u->mandarin, &u->tghz, &u->xhc, &u->hanyu, &u->pinlu})
        for (const std::string& t : FieldReadings(*f)) {
            // Readings of several syllables do not parse here and are left out.
            Syllable s;
            if (ParseSyllable(t, s)) out.insert(s);
        }
    return out;
}

std::vector<Syllable> CitationTones(std::string_view wordUtf8, std::string_view reading) {
    const std::vector<char32_t> chars = qj::utf8::Decode(wordUtf8);
    std::vector<Syllable> syllables = ParseSyllables(reading);
    // ParseSyllables drops what it cannot read, so differing counts mean that syllables and
    // characters cannot be paired.
    if (syllables.size() != chars.size()) return {};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'一' && syllables[i].toneless == "yi") syllables[i].tone = 1;
        if (chars[i] == U'不' && syllables[i].toneless == "bu") syllables[i].tone = 4;
    }
    return syllables;
}

void ReadingUse::Add(std::string_view wordUtf8, std::string_view reading, double frequency) {
    // A word whose reading does not go character by character tells nothing.
    const std::vector<Syllable> syllables = CitationTones(wordUtf8, reading);
    if (syllables.empty() || frequency <= 0) return;
    const std::vector<char32_t> chars = qj::utf8::Decode(wordUtf8);
    // The sizes are equal here, as CitationTones returned a non-empty list. A repeated character
    // counts each time: 一心一意 at 10 adds 20 to yī.
    for (std::size_t i = 0; i < chars.size(); ++i) use_[chars[i]][syllables[i]] += frequency;
}

const std::map<Syllable, double>* ReadingUse::Of(char32_t cp) const {
    const auto it = use_.find(cp);
    return it == use_.end() ? nullptr : &it->second;
}

void OrderByUse(std::vector<Reading>& readings, const std::map<Syllable, double>* use) {
    if (!use) return;
    std::stable_sort(readings.begin(), readings.end(),
                     [&](const Reading& a, const Reading& b) { return Used(a, use) > Used(b, use); });
}

void KeepDictionaryFirst(std::vector<Reading>& readings, const Reading& first, const std::map<Syllable, double>* use) {
    const auto it = std::find(readings.begin(), readings.end(), first);
    if (it == readings.end() || it == readings.begin() || first.syllables.size() != 1) return;
    // With the factor 4, a front reading at 300 gives way to a first at 100, since 300 < 400,
    // while one at 400 stays. When first has no recorded use the right side is 0 and the order
    // stands.
    if (Used(readings.front(), use) >= kUseOverDictionary * Used(first, use)) return;
    std::rotate(readings.begin(), it, std::next(it));
}

std::string IndexReadings(const std::vector<Reading>& readings, std::size_t maxBytes, bool& cut) {
    std::string out;
    std::set<std::string> seen;
    cut = false;
    for (const Reading& r : readings) {
        const std::string t = r.Toneless();
        if (!seen.insert(t).second) continue;
        const std::size_t grown = out.size() + (out.empty() ? 0 : 1) + t.size();
        // A reading that does not fit is skipped, but a shorter one after it may still go in. With
        // maxBytes 10, zhuang takes 6, chuang would make 13 and is cut, and za makes 9, giving
        // zhuang,za.
        if (grown > maxBytes) {
            cut = true;
            continue;
        }
        out += (out.empty() ? "" : ",") + t;
    }
    return out;
}

}  // namespace qjdata
