/*
 * Builds the program's data files out of the source data sets. BuildDat drives the run:
 * LoadSources fills one SourceSet with the parsed files and the indexes made from them, then the
 * characters are chosen, given readings and explained one at a time. PointOrGloss follows as a
 * separate pass, because it must know which other characters ended up with a Chinese text. The
 * idioms come after that and take their readings from the finished characters. All steps add their
 * counts to one BuildReport, and the order of repairs inside Explain matters, since later ones
 * search for marks that earlier ones restore.
 */
#include "DataBuild.h"

#include "Strings.h"
#include "Output.h"
#include "Report.h"
#include "Strokes.h"
#include "Sources.h"
#include "db/Schema.h"
#include "dict/BuShouTable.h"
#include "dict/Records.h"
#include "platform/GbkCodec.h"
#include "platform/IniFile.h"
#include "platform/TextLines.h"
#include "platform/Utf8.h"
#include "variant/Simplified.h"
#include "dat/Files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>

namespace qjdata {
namespace fs = std::filesystem;
namespace utf8 = qj::utf8;
namespace {

constexpr const char* kSourcesSetting = "QJ_SOURCES_DIR";
constexpr std::size_t kWordsShown = 12;

// GBK bytes of a text that is entirely GBK; empty when any character is not.
std::string StrictGbk(const std::string& text) {
    bool lossless = true;
    std::string g = qj::codec::Utf8ToGbk(text, &lossless);
    return lossless ? g : std::string();
}

bool IsTableRadical(const std::string& gbk) { return qj::dict::IsBuShou(gbk); }

// Maps each character to its longest codes, joined by commas. Lines with the codes a, abc, ab and
// abd for one character end as "abc,abd": abc replaces a, ab is too short, and abd joins abc.
std::unordered_map<std::string, std::string> LoadWubi(const std::string& path) {
    std::unordered_map<std::string, std::vector<std::string>> codes;
    bool body = false;
    for (const std::string& line : qj::SplitLines(ReadWhole(path, "QJ_WUBI_DICT"))) {
        // Everything up to and including the line "..." is header and gives no entries.
        if (!body) {
            body = line == "...";
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const auto f = SplitOn(line, '\t');
        // Entries for words of several characters are skipped, as is any line without a second
        // field.
        if (f.size() < 2 || utf8::Decode(f[0]).size() != 1) continue;
        auto& list = codes[f[0]];
        const std::size_t longest = list.empty() ? 0 : list.front().size();
        // All codes in a list have the same length, so the first one tells the length of the rest.
        // A longer code replaces the whole list.
        if (f[1].size() > longest) list = {f[1]};
        else if (f[1].size() == longest && std::find(list.begin(), list.end(), f[1]) == list.end())
            list.push_back(f[1]);
    }
    std::unordered_map<std::string, std::string> out;
    for (auto& [ch, list] : codes) {
        std::string joined;
        for (const std::string& c : list) joined += (joined.empty() ? "" : ",") + c;
        out[ch] = joined;
    }
    return out;
}

// Walks to every string at any depth. Iterating over an object yields its values, so the key names
// stay out of both indexes.
void CollectQuotes(const nlohmann::ordered_json& j, QuoteIndex& q, LostStopIndex& stops) {
    if (j.is_string()) {
        q.Add(j.get<std::string>());
        stops.Add(j.get<std::string>());
    } else if (j.is_array() || j.is_object()) {
        for (const auto& x : j) CollectQuotes(x, q, stops);
    }
}

// The hand errata in every text of a character's detailed entry, where the same slips stand.
int MendDetailByHand(const std::string& ch, nlohmann::ordered_json& j) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        const int n = MendByHand(ch, text);
        // The string is written back only when something was mended; the count travels up through
        // the recursion to the caller.
        if (n) j = text;
        return n;
    }
    int n = 0;
    if (j.is_array() || j.is_object())
        for (auto& v : j) n += MendDetailByHand(ch, v);
    return n;
}

// The traditional forms come first, and with traditionalOnly they are the whole result. A null
// entry gives an empty list, so callers need not test for a character unknown to Unihan.
std::vector<std::string> Variants(const UnihanEntry* u, bool traditionalOnly) {
    std::vector<std::string> out;
    if (!u) return out;
    for (char32_t v : u->traditional) out.push_back(utf8::Encode(v));
    if (traditionalOnly) return out;
    for (const auto* list : {&u->zvar, &u->semantic, &u->simplified})
        for (char32_t v : *list) out.push_back(utf8::Encode(v));
    return out;
}

// The pointer leads into the map itself and is good only while the map lives and keeps that entry.
const UnihanEntry* Lookup(const UnihanMap& m, char32_t cp) {
    const auto it = m.find(cp);
    return it == m.end() ? nullptr : &it->second;
}

// Readings of more than one syllable are left out, since a set of syllables cannot represent them.
std::set<Syllable> SingleSyllables(const std::vector<Reading>& readings) {
    std::set<Syllable> out;
    for (const Reading& x : readings)
        if (x.syllables.size() == 1) out.insert(x.syllables[0]);
    return out;
}

// A line counts as a reading heading when ParseReading accepts it; the parsed value itself is not
// used.
bool HasReadingLine(const std::vector<std::string>& lines) {
    Reading r;
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return ParseReading(l, r); });
}

// Explains a reading the entry does not carry.
bool ExplainsForeignReading(const std::vector<std::string>& lines, const std::vector<Reading>& carried) {
    Reading r;
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return ParseReading(l, r) && std::find(carried.begin(), carried.end(), r) == carried.end();
    });
}

bool HasGluedSense(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return LacksExampleColon(l); });
}

// The other source's detailed texts of a character: its entry in word.json and the record's
// quotations, where a glued sense's example may be written out.
ExampleWitness WitnessOf(const SourceSet& s, const std::string& ch) {
    std::vector<std::string> texts;
    // Either source may lack the character. The witness is then built from the other one alone, or
    // from no texts.
    if (const auto it = s.xinhuaTexts.find(ch); it != s.xinhuaTexts.end())
        for (const XinhuaWord& w : it->second) {
            texts.push_back(w.more);
            texts.push_back(w.explanation);
        }
    if (const auto it = s.detailOf.find(ch); it != s.detailOf.end()) FlattenStrings(*it->second, texts);
    return ExampleWitness(texts);
}

// Does a basic text keep a sense glued to its examples once its marks and colons are mended
// as the chosen text's are?
bool StaysGlued(std::vector<std::string> lines, const std::string& ch, const SourceSet& s,
                const ExampleWitness& witness) {
    // The lines arrive by value and the counts are thrown away, so this trial changes neither the
    // caller's text nor the report.
    LostStopIndex::Counts unused;
    PairQuotesAcrossLines(lines);
    // True after either of two results: a colon that could be restored only by one of the two weak
    // kinds below, or a line that still reads as glued after all repairs.
    bool glued = false;
    for (std::string& l : lines) {
        s.stops.Mend(l, ch, unused);
        MendPunctuation(l);
        // A colon after a quoted term, or where the other source writes the definition, tells
        // nothing of the record: records of 天 and 运 that lost their words' headings would
        // pass on such colons alone. Nor do the colons read by hand, which are not tried here.
        const ColonRepair how = RestoreExampleColon(l, ch, s.wordList, &s.clauses, &witness);
        glued |= how == ColonRepair::AfterNamedTerm || how == ColonRepair::ByWitnessedDefinition;
    }
    return glued || std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return IsGluedSense(l); });
}

// The explanations of one character, with their opening quotes mended.
void Explain(CharInfo& c, const SourceSet& s, const std::vector<ModernBlock>& blocks, BuildReport& r) {
    ExplanationCounts& counts = r.texts;
    const std::vector<const XinhuaWord*> words = WordsOf(s, c.utf8);
    const MoreIndex more(words);
    const UnihanEntry* u = Lookup(s.unihan, c.cp);
    const auto d = s.detailOf.find(c.utf8);
    // Common means that the character has a detailed record. Most of the r.basic figures are kept
    // for these characters only.
    const bool common = d != s.detailOf.end();
    const ExampleWitness witness = WitnessOf(s, c.utf8);
    if (common) {
        // What the record alone gave before it was checked, for the report.
        ExplanationCounts unused;
        // Built with throwaway counts, because the same call further down counts for real if the
        // record is chosen.
        const std::vector<std::string> unchecked =
            BasicFromDetail(*d->second, c.utf8, c.readings.readings, AnyReading(u), more, unused);
        r.basic.noReadingBefore += !HasReadingLine(unchecked);
        r.basic.foreignBefore += ExplainsForeignReading(unchecked, c.readings.readings);
        r.basic.gluedBefore += HasGluedSense(unchecked);
        // A record whose senses lost the colons before their examples, where the modern block
        // keeps them all once mended, is damaged: the block is taken.
        const bool fits = DetailRecordFits(*d->second, c.utf8, SingleSyllables(c.readings.readings), blocks);
        // The record loses only if it is the character's own, a modern block exists, and the
        // record stays glued where the block does not. Without a block, a glued record is kept.
        const bool gluedRecord = fits && !blocks.empty() && StaysGlued(unchecked, c.utf8, s, witness) &&
                                 !StaysGlued(BasicFromModern(blocks), c.utf8, s, witness);
        r.basic.gluedRecords += gluedRecord;
        if (fits && !gluedRecord) {
            c.jijie = BasicFromDetail(*d->second, c.utf8, c.readings.readings, AnyReading(u), more, counts);
            // Restarted runs go before missing readings are added, in this branch and in the next,
            // so lines about to be dropped do not hide a missing reading.
            r.basic.restartedLines += DropRestartedRuns(c.jijie);
            r.basic.readingsAdded += AddMissingReadings(c.jijie, BasicFromModern(blocks), c.readings.readings, c.utf8);
            ++r.basic.fromRecord;
        } else {
            // Only a record that does not fit counts here; one refused for its glued senses was
            // counted in gluedRecords.
            r.basic.notOwnBefore += !fits;
            if (!blocks.empty()) {
                c.jijie = BasicFromModern(blocks);
                std::vector<std::string> record = unchecked;
                // Works on a copy because unchecked is const. The refused record still serves as a
                // source of readings that the modern block lacks.
                DropRestartedRuns(record);
                r.basic.readingsAdded += AddMissingReadings(c.jijie, record, c.readings.readings, c.utf8);
                ++r.basic.fromModern;
            } else {
                // No other text to take: the record where it at least writes the character (铝).
                ++r.basic.other;
                // If no line names the character, jijie stays empty and the fallbacks below supply
                // the text.
                if (std::any_of(unchecked.begin(), unchecked.end(),
                                [&](const std::string& l) { return l.find(c.utf8) != std::string::npos; }))
                    c.jijie = BasicFromDetail(*d->second, c.utf8, c.readings.readings, AnyReading(u), more, counts);
            }
        }
    }
    // From here on each source is tried only while jijie is empty: the basic text of word.json,
    // the opening of the detailed text, then the modern block. Rare characters start here, having
    // no record.
    if (c.jijie.empty()) c.jijie = BasicFromXinhua(c.utf8, words, more, counts, Variants(u, false));
    // Built before the next fallback, which takes its lines from xiangjie.
    c.xiangjie = DetailFromXinhua(c.utf8, words, Variants(u, true), Variants(u, false), counts);
    // A basic text that was only its header line: the detailed text's first senses.
    const bool hadBasic =
        std::any_of(words.begin(), words.end(), [](const XinhuaWord* w) { return !RawLines(w->explanation).empty(); });
    // hadBasic limits this to characters whose word.json explanation had at least one raw line.
    if (c.jijie.empty() && hadBasic) c.jijie = BasicFromDetailText(c.xiangjie, more, counts);
    if (c.jijie.empty()) c.jijie = BasicFromModern(blocks);
    // Readings the entry does not carry are not explained; the commonest reading comes first.
    counts.readingLinesFixed += RelabelTones(c.jijie, c.readings.readings);
    // A reading no basic text explains: the detailed text's definitions of it (长 zhǎng).
    const int fromDetail = AddReadingsFromDetail(c.jijie, c.xiangjie, c.readings.readings);
    r.basic.readingsFromDetail += fromDetail;
    if (common) r.basic.readingsFromDetailCommon += fromDetail;
    // The ordering works on a copy, so that the unordered text is still there if no reading
    // heading survives.
    std::vector<std::string> ordered = c.jijie;
    const int dropped = OrderReadingGroups(ordered, c.readings.readings);
    // A common character's text that explains none of its readings is another character's
    // (瞭 given hóu 半盲); a rare one's may explain only readings Unihan's modern fields lack.
    if (HasReadingLine(c.jijie) && !HasReadingLine(ordered) && !common) ordered = c.jijie;
    else r.readingsDroppedFromBasic += dropped;
    // When the unordered text was restored above, the lines dropped from the copy were not added
    // to the report.
    c.jijie = std::move(ordered);
    // A text of one reading that does not name it.
    if (!c.jijie.empty() && !HasReadingLine(c.jijie) && c.readings.readings.size() == 1)
        c.jijie.insert(c.jijie.begin(), c.readings.readings.front().Marked());
    // The marks first: the other source's quotations are found by the Chinese marks around them.
    std::string entry;
    // Joins both texts as they stand before any mark is mended. Each line is then mended against
    // the same picture of the entry, whatever has already changed in the lines before it.
    for (const auto* text : {&c.jijie, &c.xiangjie})
        for (const std::string& l : *text) entry += l + "\n";
    for (auto* text : {&c.jijie, &c.xiangjie}) {
        // Pairs that span lines need the whole text, so this runs before the line by line repairs.
        r.punctuationMended += PairQuotesAcrossLines(*text);
        for (std::string& l : *text) {
            s.stops.Mend(l, c.utf8, r.stops, entry);
            r.punctuationMended += MendPunctuation(l);
            r.elementSymbols += CapitaliseElementSymbols(l);
            r.degreeSigns += MendDegreeSigns(l);
            r.latinBytes += MendLatinBytes(l);
        }
        // Repeats are looked for after the repairs, so the lines are compared in their mended
        // form.
        r.repeatedLinesDropped += DropRepeatedLines(*text);
    }
    r.detailLinesTidied += TidyDetail(c.xiangjie, c.utf8);
    // After the marks: a lost stop ("称～∥～人工呼吸" for 。何) hides where an example ends. The
    // detailed text ends with a copy of the modern block; its senses get their colons too.
    const auto restore = [&](std::string& l) {
        // A colon read by hand takes precedence; the general rules are tried only when none
        // applies to this line.
        return ApplyReviewedColon(l, c.utf8) ? ColonRepair::ByHand
                                             : RestoreExampleColon(l, c.utf8, s.wordList, &s.clauses, &witness);
    };
    for (std::string& l : c.xiangjie) {
        const ColonRepair how = restore(l);
        // Every result except NotGlued and Left means that a colon was restored, including those
        // set by hand.
        r.detailColons += how != ColonRepair::NotGlued && how != ColonRepair::Left;
    }
    if (common) r.detailGlued += HasGluedSense(c.xiangjie);
    for (std::string& l : c.jijie) {
        const ColonRepair how = restore(l);
        // The colon has been restored by now for rare characters too; only the tallies below are
        // limited to common ones.
        if (!common) continue;
        // A line has exactly one ColonRepair result, so at most one of these counters grows for
        // it.
        r.basic.colonsByWord += how == ColonRepair::ByWord;
        r.basic.colonsByTilde += how == ColonRepair::ByTilde;
        r.basic.colonsByDefinition += how == ColonRepair::ByDefinition;
        r.basic.colonsByClause += how == ColonRepair::ByClause;
        r.basic.colonsByNumber += how == ColonRepair::ByNumber;
        r.basic.colonsAfterOf += how == ColonRepair::AfterOf;
        r.basic.colonsAfterGloss += how == ColonRepair::AfterGloss;
        r.basic.colonsAfterTerm += how == ColonRepair::AfterTerm;
        r.basic.colonsAfterSynonyms += how == ColonRepair::AfterSynonyms;
        r.basic.colonsByLaterExample += how == ColonRepair::ByLaterExample;
        r.basic.colonsByWitness += how == ColonRepair::ByWitness;
        r.basic.colonsAfterWordSynonyms += how == ColonRepair::AfterWordSynonyms;
        r.basic.colonsBeforePronoun += how == ColonRepair::BeforePronoun;
        r.basic.colonsAfterAttribute += how == ColonRepair::AfterAttribute;
        r.basic.colonsByLaterLength += how == ColonRepair::ByLaterLength;
        r.basic.colonsByPairedExamples += how == ColonRepair::ByPairedExamples;
        r.basic.colonsByPairAmongExamples += how == ColonRepair::ByPairAmongExamples;
        r.basic.colonsBeforeTildeWord += how == ColonRepair::BeforeTildeWord;
        r.basic.colonsBeforeBa += how == ColonRepair::BeforeBa;
        r.basic.colonsByTildeAfterClause += how == ColonRepair::ByTildeAfterClause;
        r.basic.colonsAfterNamedTerm += how == ColonRepair::AfterNamedTerm;
        r.basic.colonsByWitnessedDefinition += how == ColonRepair::ByWitnessedDefinition;
        r.basic.colonsByHand += how == ColonRepair::ByHand;
    }
    if (common) {
        // The same three tests as on the unchecked record above, so the before and after figures
        // can be compared directly.
        r.basic.noReadingAfter += !HasReadingLine(c.jijie);
        r.basic.foreignAfter += ExplainsForeignReading(c.jijie, c.readings.readings);
        r.basic.gluedAfter += HasGluedSense(c.jijie);
    }
    // Runs on both texts once their marks are mended. Commentary and speech quotes are restored in
    // the detailed text alone.
    for (std::string& l : c.jijie) r.quotesMendedBasic += s.quotes.Mend(l);
    for (std::string& l : c.xiangjie) {
        r.quotesMendedDetail += s.quotes.Mend(l);
        r.commentaryQuotes += RestoreCommentaryQuote(l);
        r.speechQuotes += RestoreSpeechQuote(l);
    }
    const auto isWord = [&s](const std::string& w) { return s.wordList.HasWord(w); };
    for (auto* text : {&c.jijie, &c.xiangjie})
        for (std::string& l : *text)
            // Twice: an item quoted in the first pass shows where the next one begins.
            for (int pass = 0; pass < 2; ++pass) r.wordsQuoted += QuoteNamedWords(l, isWord);
    // The last repair, made when the marks and quotes beside the blanks are in their final place.
    for (auto* text : {&c.jijie, &c.xiangjie})
        for (std::string& l : *text) r.punctuationMended += DropDebrisBlanks(l);
}

// An empty text counts as not GBK, because StrictGbk returns an empty string for it as well.
bool AllGbk(const std::string& utf8Text) { return !StrictGbk(utf8Text).empty(); }

// The traditional forms and the commonest words, for the lines beside the explanations.
void FormsAndWords(CharInfo& c, const SourceSet& s, BuildReport& r) {
    if (const UnihanEntry* u = Lookup(s.unihan, c.cp))
        for (char32_t t : u->traditional) {
            const std::string f = utf8::Encode(t);
            // A character that Unihan lists as its own traditional form is not repeated, and a
            // form outside GBK is left out.
            if (t == c.cp || !AllGbk(f)) continue;
            c.traditional += (c.traditional.empty() ? "" : "、") + f;
        }
    // Asks for at most kWordsShown words, with AllGbk as the filter. The result reads like
    // 长期(chángqī)、增长(zēngzhǎng).
    for (const auto& [word, reading] : s.wordList.WordsWith(c.cp, kWordsShown, AllGbk))
        c.words += (c.words.empty() ? "" : "、") + word + "(" + reading + ")";
    r.withTraditional += !c.traditional.empty();
    r.withWords += !c.words.empty();
}

// A character without a Chinese text points at the form that has one, or gives Unihan's
// English gloss. The pointer stands under each reading the two share that the other's text
// explains (鷄 jī: jī / 同“鸡”。; 瞭 liào, liǎo: liǎo / “了”的繁体字。).
void PointOrGloss(std::vector<CharInfo>& chars, const SourceSet& s, BuildReport& r) {
    const UnihanMap& unihan = s.unihan;
    Coverage& cov = r.coverage;
    // From a character's text to its place in chars, needed to reach the text of a form pointed
    // at.
    std::unordered_map<std::string, std::size_t> pos;
    for (std::size_t i = 0; i < chars.size(); ++i) pos[chars[i].utf8] = i;
    // Worked out for the whole list first, since a character may point at one that stands later in
    // it.
    std::vector<bool> chinese(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) chinese[i] = !chars[i].jijie.empty();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        CharInfo& c = chars[i];
        // Detailed texts are counted on their own. Apart from that, each character lands in
        // exactly one of basic, pointer, english or nothing.
        if (!c.xiangjie.empty()) ++cov.detailed;
        if (chinese[i]) {
            ++cov.basic;
            continue;
        }
        const UnihanEntry* u = Lookup(unihan, c.cp);
        if (!u) {
            ++cov.nothing;
            continue;
        }
        // A form can be pointed at only if it is another character, is in the dictionary and has a
        // Chinese text of its own. This also rules out a pointer that leads to another pointer.
        auto explained = [&](char32_t v) {
            const auto p = pos.find(utf8::Encode(v));
            return v != c.cp && p != pos.end() && chinese[p->second];
        };
        std::string text;
        char32_t target = 0;
        // The test for an empty text makes the first match final, here and in the loops below. A
        // direct simplified form therefore beats any variant.
        for (char32_t v : u->simplified)
            if (text.empty() && explained(v)) {
                text = "“" + utf8::Encode(v) + "”的繁体字。";
                target = v;
            }
        // A variant stands for its simplified form where it has one (鷄 → 雞 → 鸡).
        for (const auto* list : {&u->zvar, &u->semantic})
            for (char32_t v : *list) {
                // The variant's simplified forms are tried before the variant itself, so 鷄 points
                // at 鸡 even if 雞 has a text too.
                if (const UnihanEntry* vu = Lookup(unihan, v))
                    for (char32_t sv : vu->simplified)
                        if (text.empty() && explained(sv)) {
                            text = "同“" + utf8::Encode(sv) + "”。";
                            target = sv;
                        }
                if (text.empty() && explained(v)) {
                    text = "同“" + utf8::Encode(v) + "”。";
                    target = v;
                }
            }
        // target is still zero when no form qualified, and the English gloss is tried instead.
        if (target) {
            // The readings the form pointed at explains in its own text: 了's explains le and liǎo,
            // not liào, which 瞭 keeps for itself (瞭望).
            std::vector<Reading> theirs;
            Reading x;
            for (const std::string& l : chars[pos.at(utf8::Encode(target))].jijie)
                if (ParseReading(l, x)) theirs.push_back(x);
            std::vector<const Reading*> shared;
            // Walks this character's own readings, so the shared ones keep its order and not the
            // target's.
            for (const Reading& y : c.readings.readings)
                if (std::find(theirs.begin(), theirs.end(), y) != theirs.end()) shared.push_back(&y);
            // With no shared reading the pointer stays a single line without a heading.
            if (!shared.empty()) {
                std::string named;
                // The pointer is repeated under each shared reading. For 鷄 this gives jī<br>同“鸡”。,
                // and two shared readings give four pieces separated by <br>.
                for (const Reading* y : shared) named += (named.empty() ? "" : "<br>") + y->Marked() + "<br>" + text;
                text = named;
                // Explain counted this common character as having no reading line because its
                // jijie was empty, so that count is taken back here.
                if (s.detailOf.count(c.utf8)) --r.basic.noReadingAfter;  // the 简介 shown has one now
                ++cov.pointerReadings;
            }
        }
        if (!text.empty()) ++cov.pointer;
        else if (!u->definition.empty()) {
            text = "英文释义：" + u->definition;
            ++cov.english;
        } else {
            ++cov.nothing;
        }
        // Left empty when there is neither a form to point at nor an English definition.
        c.pointer = text;
    }
}

}  // namespace

// Splits at every <br> and drops empty pieces, so "a<br><br>b" gives a and b, and an empty text
// gives no lines.
std::vector<std::string> SplitBr(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = text.find("<br>", start);
        std::string part(text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (!part.empty()) out.push_back(std::move(part));
        if (p == std::string_view::npos) break;
        // Skips the four characters of the tag just found.
        start = p + 4;
    }
    return out;
}

// The pointers lead into s.xinhuaTexts, so the SourceSet must outlive them and stay unchanged. An
// unknown character gives an empty list.
std::vector<const XinhuaWord*> WordsOf(const SourceSet& s, const std::string& ch) {
    std::vector<const XinhuaWord*> out;
    if (const auto it = s.xinhuaTexts.find(ch); it != s.xinhuaTexts.end())
        for (const XinhuaWord& w : it->second) out.push_back(&w);
    return out;
}

// Parses each source, applies the hand errata to it, and only then feeds the shared indexes, so
// that they learn from mended text. A new erratum must likewise be applied before the Add calls
// for its source.
SourceSet LoadSources(const Options& o) {
    SourceSet s;
    s.unihan = LoadUnihan(o.unihan);
    s.radicals = LoadRadicals(o.unihan);
    // The Wubi table is optional; without a path the map stays empty.
    if (!o.wubi.empty()) s.wubi = LoadWubi(o.wubi);
    s.charBase = nlohmann::json::parse(ReadDataSet(o.sources, "mapull/char_base.json", kSourcesSetting));
    // ordered_json keeps the keys in file order where plain json would sort them, so the texts of
    // a record are walked in the order they were written.
    s.charDetail =
        nlohmann::ordered_json::parse(ReadDataSet(o.sources, "mapull/char_common_detail.json", kSourcesSetting));
    for (auto& e : s.charDetail) s.mendedByHand += MendDetailByHand(e.value("char", ""), e);
    s.words = nlohmann::json::parse(ReadDataSet(o.sources, "xinhua/word.json", kSourcesSetting));
    s.xinhuaIdioms = nlohmann::json::parse(ReadDataSet(o.sources, "xinhua/idiom.json", kSourcesSetting));
    for (auto& e : s.xinhuaIdioms)
        for (const char* f : {"explanation", "derivation", "example"})
            if (e.contains(f) && e[f].is_string()) {
                std::string text = e[f].get<std::string>();
                if (const int n = MendByHand(e.value("word", ""), text)) {
                    e[f] = text;
                    s.mendedByHand += n;
                }
            }
    s.bysyk = ParseCsv(ReadDataSet(o.sources, "bysyk/chinese-idioms-12976.txt", kSourcesSetting));
    // Column 1 holds the idiom and columns 3 to 5 its texts. Short rows are mended as far as they
    // reach.
    for (auto& row : s.bysyk)
        for (std::size_t f = 3; row.size() > 1 && f < row.size() && f < 6; ++f)
            s.mendedByHand += MendByHand(row[1], row[f]);
    s.thuocl = qj::SplitLines(ReadDataSet(o.sources, "thuocl/THUOCL_chengyu.txt", kSourcesSetting));
    const nlohmann::json readings =
        nlohmann::json::parse(ReadDataSet(o.sources, "pinyin-pro/idiom_pinyin.json", kSourcesSetting));
    // Entries whose value is not a string are passed over.
    for (const auto& [k, v] : readings.items())
        if (v.is_string()) s.wordReadings[k] = v.get<std::string>();
    const nlohmann::json modern =
        nlohmann::json::parse(ReadDataSet(o.sources, "pinyin-pro/modern.json", kSourcesSetting));
    // Only entries of the form [reading, number] are used. Each one feeds the use of readings, the
    // word list and the words known to the stop index.
    for (const auto& [word, v] : modern.items())
        if (v.is_array() && v.size() == 2 && v[0].is_string() && v[1].is_number()) {
            s.readingUse.Add(word, v[0].get<std::string>(), v[1].get<double>());
            s.wordList.Add(word, v[0].get<std::string>(), v[1].get<double>());
            s.stops.AddWord(word);
        }
    for (const auto& e : s.words) {
        // The texts are mended straight after they are read, before any index sees them.
        XinhuaWord w{e.value("explanation", ""), e.value("more", "")};
        for (std::string* text : {&w.explanation, &w.more}) s.mendedByHand += MendByHand(e.value("word", ""), *text);
        s.quotes.Add(w.explanation);
        s.quotes.Add(w.more);
        s.stops.Add(w.explanation);
        s.stops.Add(w.more);
        s.clauses.Add(w.explanation);
        s.clauses.Add(w.more);
        // Headwords found inside the detailed text are passed on to the stop index as words too.
        for (const std::string& head : s.wordList.AddHeadsOf(w.more)) s.stops.AddWord(head);
        s.bigrams.Add(w.explanation);
        s.bigrams.Add(w.more);
        // Moved last, because the calls above still read w. Several entries for one character
        // collect in one list in file order.
        s.xinhuaTexts[e.value("word", "")].push_back(std::move(w));
    }
    for (const auto& e : s.xinhuaIdioms) {
        s.wordList.AddIdiom(e.value("word", ""));
        for (const char* f : {"explanation", "derivation", "example"}) {
            s.bigrams.Add(e.value(f, ""));
            s.clauses.Add(e.value(f, ""));
        }
    }
    for (const auto& row : s.bysyk) {
        if (row.size() > 1) s.wordList.AddIdiom(row[1]);
        for (std::size_t f = 3; f < row.size() && f < 6; ++f) {
            s.bigrams.Add(row[f]);
            s.clauses.Add(row[f]);
        }
    }
    for (const auto& e : s.charDetail) {
        // Stores the address of an element of s.charDetail, so that array must not grow or be
        // reordered afterwards. If a character occurs twice, the later record is the one found.
        s.detailOf[e.value("char", "")] = &e;
        CollectQuotes(e, s.quotes, s.stops);
        std::vector<std::string> texts;
        FlattenStrings(e, texts);
        for (const std::string& t : texts) s.clauses.Add(t);
    }
    return s;
}

namespace {

// Where word.json has no text for the character, the built text stands in, so the character looks
// alike before and after.
std::vector<std::string> RawBasic(const SourceSet& s, const std::string& ch, const std::vector<std::string>& built) {
    std::vector<std::string> lines;
    for (const XinhuaWord* w : WordsOf(s, ch))
        for (std::string& l : RawLines(w->explanation)) lines.push_back(std::move(l));
    return lines.empty() ? built : lines;  // the report's before figures count the other source's text
}

// Stock lines are left out. Unlike RawBasic there is no fallback, so the result may be empty.
std::vector<std::string> RawDetail(const SourceSet& s, const std::string& ch) {
    std::vector<std::string> lines;
    for (const XinhuaWord* w : WordsOf(s, ch))
        for (std::string& l : RawLines(w->more))
            if (!IsStockLine(l)) lines.push_back(std::move(l));
    return lines;
}

// The syllables outside their characters' readings, the ★ and the private-use characters of
// the first source's texts, before any repair.
void MeasureIdiomsBefore(const std::vector<Idiom>& idioms, const std::vector<std::size_t>& chosen,
                         const CharReadingsLookup& chars, BuildReport& r) {
    for (std::size_t i : chosen) {
        const Idiom& id = idioms[i];
        const auto cps = IdiomCharacters(id.utf8);
        // Takes the pinyin of whichever source the idiom came from, just as that source wrote it.
        const auto syl = ParseSyllables(id.fromBysyk ? id.bysykPinyin : id.xinhuaPinyin);
        if (syl.size() == cps.size()) {
            for (std::size_t k = 0; k < cps.size(); ++k)
                r.idiomSyllablesOutsideBefore += chars.any(cps[k]).count(syl[k]) == 0;
        } else {
            // With unequal numbers the syllables cannot be matched to characters, so every
            // character counts as outside: four characters with three syllables add 4.
            r.idiomSyllablesOutsideBefore += static_cast<int>(cps.size());
        }
        bool star = false, pua = false;
        for (auto f : {&IdiomTexts::explanation, &IdiomTexts::source, &IdiomTexts::example}) {
            // Chosen text by text: the bysyk version where there is one, otherwise the xinhua
            // version.
            const std::string& t = !(id.bysyk.*f).empty() ? id.bysyk.*f : id.xinhua.*f;
            star |= t.find("★") != std::string::npos;
            pua |= HasPrivateUse(t);
        }
        // Adds one per idiom, however many of its three texts contain a star. Private-use
        // characters are counted the same way.
        r.idiomStarsBefore += star;
        r.idiomPrivateUseBefore += pua;
    }
}

// The idioms of the dictionary: frequent ones first, then the curated set, then the best
// documented, then the rest; an idiom with a text that could not be repaired is left out.
std::vector<std::size_t> ChooseIdioms(IdiomSet& set, const std::vector<std::string>& thuoclOrder, std::size_t count) {
    std::vector<Idiom>& idioms = set.All();
    std::vector<std::size_t> chosen;
    std::vector<bool> taken(idioms.size(), false);
    // Refuses an idiom that is already taken, not needed or not usable, and everything once count
    // is reached. The passes below may therefore overlap freely, and the earliest one decides.
    auto take = [&](const std::string& w, bool need) {
        const std::size_t i = set.IndexOf(w);
        if (taken[i] || !need || !idioms[i].usable || chosen.size() >= count) return;
        taken[i] = true;
        chosen.push_back(i);
    };
    // Looks at the source's own texts and wants all three of them: explanation, source and
    // example.
    auto complete = [&](const std::string& w) {
        const Idiom& id = idioms[set.IndexOf(w)];
        return !id.xinhua.explanation.empty() && !id.xinhua.source.empty() && !id.xinhua.example.empty();
    };
    // A frequent idiom is taken in this pass only if it has an explanation; one without may still
    // come in through a later pass.
    for (const std::string& w : thuoclOrder) take(w, !idioms[set.IndexOf(w)].texts.explanation.empty());
    for (const std::string& w : set.BysykOrder()) take(w, true);
    for (const std::string& w : set.XinhuaOrder()) take(w, complete(w));
    for (const std::string& w : set.XinhuaOrder()) take(w, true);
    // Even the last pass, which accepts any usable idiom, did not fill the required number.
    if (chosen.size() < count) throw SourceError("only " + std::to_string(chosen.size()) + " idioms fit a slot");
    return chosen;
}

// Sorts positions and leaves the idioms where they are. The toneless key decides first, then the
// numbered one. The GBK bytes separate idioms that sound alike, which std::sort would otherwise
// leave in no fixed order.
void DictionaryOrder(const std::vector<Idiom>& idioms, std::vector<std::size_t>& v) {
    std::sort(v.begin(), v.end(), [&](std::size_t a, std::size_t b) {
        const Idiom &x = idioms[a], &y = idioms[b];
        return std::tie(x.sortToneless, x.sortNumbered, x.gbk) < std::tie(y.sortToneless, y.sortNumbered, y.gbk);
    });
}

// Storage behind the functions of a CharReadingsLookup, filled on demand. It belongs to the caller
// of MakeLookup and must outlive the lookup.
struct CharLookups {
    std::unordered_map<char32_t, std::set<Syllable>> any, standard;
    std::unordered_map<char32_t, std::vector<Reading>> chosen;
};

CharReadingsLookup MakeLookup(const SourceSet& s, const std::vector<CharInfo>& chars, CharLookups& cache) {
    // The idioms' readings and their order in the index are derived from the order the
    // character index keeps, not from the display order by use.
    for (const CharInfo& c : chars)
        cache.chosen[c.cp] = c.readings.searchOrder.empty() ? c.readings.readings : c.readings.searchOrder;
    CharReadingsLookup l;
    // Returns a reference into the cache. That is sound because an unordered_map does not move its
    // elements when others are inserted, so a set handed out earlier stays valid.
    l.standard = [&s, &cache](char32_t cp) -> const std::set<Syllable>& {
        auto it = cache.standard.find(cp);
        if (it == cache.standard.end()) {
            std::set<Syllable> out;
            // The xhc field is consulted only when tghz is empty; the two are not merged. A
            // character without an entry gets an empty set, which is cached too.
            if (const UnihanEntry* u = Lookup(s.unihan, cp))
                for (const std::string& t : FieldReadings(!u->tghz.empty() ? u->tghz : u->xhc))
                    if (Syllable x; ParseSyllable(t, x)) out.insert(x);
            it = cache.standard.emplace(cp, std::move(out)).first;
        }
        return it->second;
    };
    l.frequency = [&s](const std::string& word) { return s.wordList.FrequencyOf(word); };
    l.any = [&s, &cache](char32_t cp) -> const std::set<Syllable>& {
        auto it = cache.any.find(cp);
        if (it == cache.any.end()) it = cache.any.emplace(cp, AnyReading(Lookup(s.unihan, cp))).first;
        return it->second;
    };
    l.chosen = [&s, &cache](char32_t cp) {
        auto it = cache.chosen.find(cp);
        // Characters of the dictionary were entered above. Any other one gets its readings from
        // Unihan alone, without source pinyin.
        if (it == cache.chosen.end())
            it = cache.chosen.emplace(cp, ChooseReadings(Lookup(s.unihan, cp), {}).readings).first;
        return it->second;
    };
    return l;
}

void BuildIdioms(const SourceSet& s, const std::vector<CharInfo>& chars, const std::string& password,
                 const std::string& out, BuildReport& r) {
    // The set is filled from both sources before Build, because Build works on the idioms as a
    // whole and ChooseIdioms then reads its results.
    IdiomSet set(StrictGbk);
    set.AddBysyk(s.bysyk);
    for (const auto& e : s.xinhuaIdioms)
        set.AddXinhua(e.value("word", ""), e.value("pinyin", ""),
                      {e.value("explanation", ""), e.value("derivation", ""), e.value("example", "")});
    std::vector<std::string> thuoclOrder;
    for (const std::string& line : s.thuocl) {
        const std::string w = Trimmed(SplitOn(line, '\t').front());
        // Words unknown to the set are dropped here, since IndexOf is later called on this list
        // without another check.
        if (!w.empty() && set.Find(w)) thuoclOrder.push_back(w);
    }
    CharLookups cache;
    const CharReadingsLookup lookup = MakeLookup(s, chars, cache);
    set.Build(lookup, s.wordReadings, r.idioms, &s.stops, &s.bigrams);
    std::vector<std::size_t> chosen = ChooseIdioms(set, thuoclOrder, qj::dict::ChengYuRecordCount);
    // Measures the raw source texts of the chosen idioms only, so the figures describe what
    // actually goes into the dictionary.
    MeasureIdiomsBefore(set.All(), chosen, lookup, r);
    // Has to come before the write and before the first and last idiom are noted, as both rely on
    // the final order.
    DictionaryOrder(set.All(), chosen);
    WriteIdioms(out, set.All(), chosen, password);
    r.idiomCount = chosen.size();
    r.firstIdiom = set.All()[chosen.front()].utf8;
    r.lastIdiom = set.All()[chosen.back()].utf8;

    // all covers every idiom of the set, including those left out of the dictionary. frequent
    // holds only the THUOCL words that were chosen.
    std::vector<std::size_t> all(set.All().size()), frequent;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::vector<bool> inDictionary(set.All().size(), false), listed(set.All().size(), false);
    for (std::size_t i : chosen) inDictionary[i] = true;
    for (const std::string& w : thuoclOrder) {
        const std::size_t i = set.IndexOf(w);
        // listed keeps a word that occurs twice in the THUOCL list from being written twice.
        if (inDictionary[i] && !listed[i]) {
            listed[i] = true;
            frequent.push_back(i);
        }
    }
    DictionaryOrder(set.All(), all);
    DictionaryOrder(set.All(), frequent);
    WriteWordList(out + "/ChengYu.txt", set.All(), all);
    WriteWordList(out + "/MinChengYu.txt", set.All(), frequent);
    r.fullList = all.size();
    r.miniList = frequent.size();
}

// Stops the build when the settings give no password. The message names the settings file and
// nothing from it.
std::string ReadPassword(const std::string& settings) {
    const std::string password = qj::TIniFile(settings).ReadString("database", "password", "");
    if (password.empty()) throw SourceError("no [database] password in " + settings);
    return password;
}

}  // namespace

BuildReport BuildDat(const Options& o) {
    const auto t0 = std::chrono::steady_clock::now();
    BuildReport r;
    fs::create_directories(o.out);
    // Settings first: the databases are keyed with its password, which is never printed.
    const std::string settingsBytes = ReadWhole(o.settings, "--settings");
    const std::string password = ReadPassword(o.settings);
    // Stays const for the whole run, which keeps the pointers in detailOf and those from WordsOf
    // valid.
    const SourceSet s = LoadSources(o);
    r.mendedByHand = s.mendedByHand;

    std::vector<CharInfo> chars = ChooseCharacters(s.charBase, qj::dict::RavOdiRecordCount, StrictGbk, r.chars);
    AssignRadicalsStrokesReadings(chars, s.unihan, s.radicals, StrictGbk, IsTableRadical, r.chars);
    // Runs parallel to chars: blocks[i] belongs to chars[i], so chars must not be reordered
    // between the two loops.
    std::vector<std::vector<ModernBlock>> blocks;
    blocks.reserve(chars.size());
    for (CharInfo& c : chars) {
        blocks.push_back(ModernBlocks(c.utf8, WordsOf(s, c.utf8)));
        // Saved before the readings are sorted by use, because the index and the idioms follow the
        // earlier order.
        if (c.readings.searchOrder.empty()) c.readings.searchOrder = c.readings.readings;
        OrderByUse(c.readings.readings, s.readingUse.Of(c.cp));
        // Works on the order that OrderByUse has just left, so the two calls cannot be swapped.
        if (!blocks.back().empty())
            KeepDictionaryFirst(c.readings.readings, blocks.back().front().reading, s.readingUse.Of(c.cp));
        // searchOrder cannot be empty here: it was copied from readings above if it had nothing of
        // its own.
        if (!c.readings.readings.empty() && !(c.readings.readings[0] == c.readings.searchOrder[0]))
            ++r.firstReadingByUse;
    }
    std::vector<CommonTexts> before, after;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        CharInfo& c = chars[i];
        Explain(c, s, blocks[i], r);
        FormsAndWords(c, s, r);
        // The comparison below covers only characters with a detailed record; the rest are
        // finished at this point.
        if (!s.detailOf.count(c.utf8)) continue;
        // Comes after Explain because RawBasic may fall back on the finished jijie. The raw texts
        // are still intact, as Explain only reads the sources.
        before.push_back({c.utf8, RawBasic(s, c.utf8, c.jijie), RawDetail(s, c.utf8)});
        if (const UnihanEntry* u = Lookup(s.unihan, c.cp); u && !u->tghz.empty()) {
            std::set<Syllable> without;  // the readings before kXHC1983 was added
            for (const std::string* f : {&u->tghz, &u->mandarin})
                for (const std::string& t : FieldReadings(*f))
                    if (Syllable x; ParseSyllable(t, x)) without.insert(x);
            const std::set<Syllable> carried = SingleSyllables(c.readings.readings);
            // Inside this block these flags hide the two vectors of the same names; the push after
            // the block reaches the vector again.
            bool before = false, after = false;
            for (const std::string& t : FieldReadings(u->xhc))
                if (Syllable x; ParseSyllable(t, x)) {
                    // However many xhc readings are missing, a character adds at most one to each
                    // figure.
                    before |= !without.count(x);
                    after |= !carried.count(x);
                }
            r.basic.missingReadingsBefore += before;
            r.basic.missingReadingsAfter += after;
        }
        after.push_back({c.utf8, c.jijie, c.xiangjie});
        if (const UnihanEntry* u = Lookup(s.unihan, c.cp)) {
            for (const std::string& t : FieldReadings(u->hanyu)) {
                Reading x;
                if (!ParseReading(t, x)) continue;
                // Tones are ignored, so a hanyu reading that differs from a carried one only in
                // tone is not counted. The first syllable really missing counts the character once
                // and ends the search.
                const bool kept = std::any_of(c.readings.readings.begin(), c.readings.readings.end(),
                                              [&](const Reading& y) { return y.Toneless() == x.Toneless(); });
                if (!kept) {
                    ++r.commonWithHistoricalReadings;
                    break;
                }
            }
        }
    }
    // Measured before PointOrGloss, so pointers and English glosses play no part in either figure.
    r.before = MeasureDefects(before, s);
    r.after = MeasureDefects(after, s);
    // Needs the final jijie of every character, hence its own pass after the loop, and must fill
    // pointer before the characters are written.
    PointOrGloss(chars, s, r);
    WriteCharacters(o.out, chars, s.wubi, password, r.readingsCut);
    BuildIdioms(s, chars, password, o.out, r);
    {
        // The enclosing block releases the parsed stroke data as soon as its file is written.
        const nlohmann::json strokes =
            nlohmann::json::parse(ReadDataSet(o.sources, "hanzi-writer/strokes.json", kSourcesSetting));
        WriteWhole(o.out + "/BiShun.dat", BuildStrokeFile(strokes, chars, r.strokes));
    }
    {
        // The converter's answer for every single character, so that the program need not
        // load it to look one up.
        qj::variant::TSimplifier& simplifier = qj::variant::TSimplifier::Shared();
        // The converter reports its problem in GBK, while error messages here are UTF-8.
        if (!simplifier.Problem().empty()) throw SourceError(qj::codec::GbkToUtf8(simplifier.Problem()));
        const std::string table = qj::variant::CharacterTable(simplifier);
        // The table has one line per character, so counting line ends counts the characters.
        r.simplifiedCharacters = static_cast<int>(std::count(table.begin(), table.end(), '\n'));
        // The first four characters of the constant are cut off before the rest is joined to the
        // output folder. A change to that prefix has to be matched here.
        WriteWhole(o.out + "/" + std::string(qj::dat::SimplifiedTable).substr(4), table);
    }
    // Writes back the bytes read at the start, unchanged. Mode 0600 lets only the owner read the
    // file, since it contains the password.
    WriteWhole(o.out + "/app.ini", settingsBytes, 0600);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

}  // namespace qjdata
