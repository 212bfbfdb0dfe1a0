#include "Readings.h"

#include <algorithm>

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
        for (const Reading& r : customary)
            if (std::find(standard.begin(), standard.end(), r) != standard.end()) Add(c.readings, r);
        for (const Reading& r : standard) Add(c.readings, r);
        for (const Reading& r : customary) Add(c.readings, r);
        if (!c.readings.empty()) {
            c.tier = ReadingChoice::Standard;
            return c;
        }
    }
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
            Syllable s;
            if (ParseSyllable(t, s)) out.insert(s);
        }
    return out;
}

std::string IndexReadings(const std::vector<Reading>& readings, std::size_t maxBytes, bool& cut) {
    std::string out;
    std::set<std::string> seen;
    cut = false;
    for (const Reading& r : readings) {
        const std::string t = r.Toneless();
        if (!seen.insert(t).second) continue;
        const std::size_t grown = out.size() + (out.empty() ? 0 : 1) + t.size();
        if (grown > maxBytes) {
            cut = true;
            continue;
        }
        out += (out.empty() ? "" : ",") + t;
    }
    return out;
}

}  // namespace qjdata
