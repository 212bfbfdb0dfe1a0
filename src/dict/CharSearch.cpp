/*
 * Decides whether one character record fits a search by strokes, pinyin, character, radical or a
 * combination of them. The tests keep no state between records and compare text through the gbk
 * helpers, whose Pos counts from 1 and gives 0 when nothing is found. A separate splitter turns
 * typed keywords into a list of words.
 */
#include "dict/CharSearch.h"

#include "platform/GbkText.h"

namespace qj::dict {
namespace {

// P begins t, and t does not sort before P.
bool Begins(std::string_view t, std::string_view p) {
    return gbk::Compare(t, p) >= 0 && gbk::Equal(t.substr(0, p.size()), p);
}

}  // namespace

bool MatchBiHua(const RavOdiRecord& rec, int strokes) { return RecordStrokes(rec) == strokes; }

bool MatchPinYin(std::string_view readings, std::string_view pinyin) {
    const int c = gbk::Pos(",", readings);
    // With "hao,he" c is 4: the first reading is the 3 bytes before the comma, and offset 4 is the
    // first byte after it.
    if (c > 1) {
        if (Begins(readings.substr(0, static_cast<std::size_t>(c - 1)), pinyin)) return true;
        return Begins(readings.substr(static_cast<std::size_t>(c)), pinyin);
    }
    return Begins(readings, pinyin);
}

bool MatchHanZi(std::string_view character, std::string_view typed) { return gbk::Pos(character, typed) >= 1; }

bool MatchBuShou(const RavOdiRecord& rec, std::string_view radical, int radicalStrokes, int remaining) {
    if (!gbk::Equal(RecordRadical(rec), radical)) return false;
    if (remaining == 0) return true;
    if (remaining < 0) return false;
    // A radical of 3 strokes with 5 remaining fits a total of 8.
    return radicalStrokes + remaining == RecordStrokes(rec);
}

std::vector<std::string> SplitKeywords(std::string_view keywords) {
    std::vector<std::string> list;
    if (keywords.empty()) return list;
    std::string rest(keywords);
    // The added space ends the last word too, so each turn cuts at a space and shortens the rest.
    // A leading space gives p = 1 and an empty word, which is dropped.
    rest += ' ';
    while (!rest.empty()) {
        const int p = gbk::Pos(" ", rest);
        if (p == 0) {  // cannot happen after the appended space; stay safe anyway
            list.push_back(rest);
            break;
        }
        std::string word = rest.substr(0, static_cast<std::size_t>(p - 1));
        if (!word.empty()) list.push_back(std::move(word));
        rest = gbk::TrimLeft(std::string_view(rest).substr(static_cast<std::size_t>(p)));
    }
    return list;
}

bool MatchInitial(std::string_view readings, std::string_view initial) {
    const int c = gbk::Pos(",", readings);
    if (gbk::Equal(readings.substr(0, 1), initial)) return true;
    if (c >= 2) return gbk::Equal(readings.substr(static_cast<std::size_t>(c)).substr(0, 1), initial);
    return false;
}

bool MatchCombined(const RavOdiRecord& rec, int recordNumber, const CombinedQuery& q, const MeaningTest& meaning) {
    bool pass = true;
    if (!q.initial.empty() && !MatchInitial(RecordReadings(rec), q.initial)) pass = false;
    if (pass && !q.radical.empty() && !gbk::Equal(RecordRadical(rec), q.radical)) pass = false;
    if (pass && q.minStrokes > 0 && RecordStrokes(rec) < q.minStrokes) pass = false;
    if (q.scope != MeaningScope::Off && !meaning(recordNumber)) pass = false;
    return pass;
}

}  // namespace qj::dict
