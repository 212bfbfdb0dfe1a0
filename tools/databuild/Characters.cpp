/*
 * Picks the dictionary's characters from the parsed JSON list, then gives each a radical, a stroke
 * count and readings. ChooseCharacters decides which entries stay and in what order;
 * AssignRadicalsStrokesReadings fills in the built fields of that same vector, so it runs second.
 * Both add to one CharacterCounts for the report, and both throw SourceError instead of returning
 * a short or incomplete set.
 */
#include "Characters.h"

#include "Strings.h"
#include "Sources.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <unordered_set>

namespace qjdata {

std::vector<CharInfo> ChooseCharacters(const nlohmann::json& charBase, std::size_t count,
                                       const std::function<std::string(const std::string&)>& gbkOf,
                                       CharacterCounts& counts) {
    std::vector<CharInfo> chars;
    std::unordered_set<std::string> seen;
    for (const auto& e : charBase) {
        CharInfo c;
        c.utf8 = e.value("char", "");
        c.gbk = gbkOf(c.utf8);
        // The first entry of a character wins. The size test stands before the insert, so a
        // refused text never enters seen.
        if (c.gbk.size() != 2 || !seen.insert(c.utf8).second) continue;
        c.index = e.value("index", 0);
        c.frequency = e.value("frequency", 5);
        c.sourceStrokes = e.value("strokes", 0);
        c.sourceRadical = e.value("radicals", "");
        if (e.contains("pinyin") && e["pinyin"].is_array())
            for (const auto& p : e["pinyin"])
                if (p.is_string()) c.sourcePinyin.push_back(p.get<std::string>());
        c.cp = qj::utf8::Decode(c.utf8).front();
        chars.push_back(std::move(c));
    }
    counts.gbkCharacters = chars.size();
    if (chars.size() < count)
        throw SourceError("char_base.json has only " + std::to_string(chars.size()) + " GBK characters");
    // The rarest go first: lowest frequency class, then the highest index.
    std::vector<std::size_t> order(chars.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A larger frequency number means a rarer character, so class 5 is dropped before class 0.
    // Within a class, index 900 goes before index 100.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (chars[a].frequency != chars[b].frequency) return chars[a].frequency > chars[b].frequency;
        return chars[a].index > chars[b].index;
    });
    // Marks are set instead of erasing, because order holds positions in chars that must stay
    // valid.
    std::vector<bool> drop(chars.size(), false);
    // With 5 characters and a count of 3, the first 2 entries of order are marked. The size check
    // above keeps this unsigned subtraction from wrapping.
    for (std::size_t i = 0; i < chars.size() - count; ++i) drop[order[i]] = true;
    std::vector<CharInfo> kept;
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (!drop[i]) kept.push_back(std::move(chars[i]));
    std::stable_sort(kept.begin(), kept.end(), [](const CharInfo& a, const CharInfo& b) { return a.index < b.index; });
    return kept;
}

void AssignRadicalsStrokesReadings(std::vector<CharInfo>& chars, const UnihanMap& unihan,
                                   const std::map<std::string, char32_t>& radicals,
                                   const std::function<std::string(const std::string&)>& gbkOf,
                                   const std::function<bool(const std::string&)>& isRadical, CharacterCounts& counts) {
    static const std::map<std::string, std::string> kRadicalFix = {{"龜", "龟"}, {"齲", "齿"}, {"釆", "采"}};
    std::vector<std::string> failed;
    for (CharInfo& c : chars) {
        const auto uh = unihan.find(c.cp);
        const UnihanEntry* u = uh == unihan.end() ? nullptr : &uh->second;

        c.readings = ChooseReadings(u, c.sourcePinyin);
        counts.sourceReadingsRefused += c.readings.sourceRefused;
        switch (c.readings.tier) {
            case ReadingChoice::Standard: ++counts.standardReadings; break;
            case ReadingChoice::Modern: ++counts.modernReadings; break;
            case ReadingChoice::Historical: ++counts.historicalReadings; break;
            case ReadingChoice::None: ++counts.noReadings; break;
        }

        std::string rad = gbkOf(c.sourceRadical);
        // Four attempts, each made only if the one before gave no table radical: the source's own,
        // the fixed replacements, Unihan's radical number, and the simplified form of that
        // radical.
        if (!isRadical(rad)) {
            ++counts.radicalsMapped;
            const auto fix = kRadicalFix.find(c.sourceRadical);
            rad = fix != kRadicalFix.end() ? gbkOf(fix->second) : std::string();
            if (!isRadical(rad) && u && !u->rs.empty()) {
                // Only the first of several values counts: "85.7 86.3" gives "85.7", and then
                // "85".
                const std::string num = SplitOn(SplitOn(u->rs, ' ').front(), '.').front();
                auto r = radicals.find(num);
                // An apostrophe after the number marks a simplified radical. If the table lacks
                // 120', plain 120 is looked up.
                if (r == radicals.end() && num.ends_with('\'')) r = radicals.find(num.substr(0, num.size() - 1));
                if (r != radicals.end()) {
                    rad = gbkOf(qj::utf8::Encode(r->second));
                    if (!isRadical(rad)) {
                        const auto ru = unihan.find(r->second);
                        if (ru != unihan.end() && !ru->second.simplified.empty())
                            rad = gbkOf(qj::utf8::Encode(ru->second.simplified.front()));
                    }
                }
            }
            // Failures are gathered so that one error names every character concerned.
            if (!isRadical(rad)) failed.push_back(c.utf8);
        }
        c.radicalGbk = rad;
        // Unihan's stroke count wins when it is positive; the source's count only fills the gap.
        c.strokes = u && u->strokes > 0 ? u->strokes : c.sourceStrokes;
        if (u && u->strokes > 0 && u->strokes != c.sourceStrokes) ++counts.strokesFromUnihan;
    }
    if (!failed.empty()) {
        std::string list;
        for (const std::string& s : failed) list += s + " ";
        throw SourceError("no radical of the table for: " + list);
    }
}

}  // namespace qjdata
