/*
 * Counts known kinds of damage in dictionary texts and prints a build's figures as a plain-text
 * summary. MeasureDefects reads a list of entries and returns a TextDefects, trying the repair
 * routines on copies so that the entries stay as they are. PrintReport takes a finished
 * BuildReport, which carries one such result from before and one from after, and sets the two side
 * by side through PrintBeforeAfter. Printing computes no figures, so the counters have to be
 * filled before the call. Each format string is tied to its arguments by position alone.
 */
#include "Report.h"

#include "Explanations.h"
#include "Texts.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace qjdata {
namespace utf8 = qj::utf8;

// Most checks give one flag per entry, so a field says how many entries have the defect, not how
// often it occurs. lostStops and medianLength are the exceptions. The quote index in s has to be
// filled beforehand: with an empty index no orphan counts as mendable.
TextDefects MeasureDefects(const std::vector<CommonTexts>& entries, const SourceSet& s) {
    TextDefects d;
    std::vector<long long> lengths;
    for (const CommonTexts& e : entries) {
        const MoreIndex more(WordsOf(s, e.ch));
        bool mendable = false, orphan = false, empty = false, cut = false, box = false, lost = false;
        bool english = false, code = false, header = false, ascii = false, repeated = false;
        int stops = 0;
        bool element = false;
        // These checks apply to both texts alike. The |= on a bool does not short-circuit, so each
        // check runs on every line even after its flag is set.
        for (const auto* lines : {&e.jijie, &e.xiangjie})
            for (const std::string& l : *lines) {
                // Each line is looked at alone, so a ” whose “ stands on the line before counts as
                // an orphan.
                orphan |= !OrphanCloses(l).empty();
                // Mendable repairs a copy and returns the number of quotes put back. An orphan
                // that fits two different places is not mended, so this count can stay below the
                // orphan count.
                mendable |= s.quotes.Mendable(l) > 0;
                empty |= IsEmptySenseNumber(l);
                box |= l.find("╝") != std::string::npos || l.find("╠") != std::string::npos;
                // Takes two question marks in a row; a single ? does not count, since it may be
                // real punctuation.
                lost |= HasLostCharacters(l);
                // True when MendPunctuation would change anything in the line. That includes
                // small-form marks, stray blanks and the letter ɑ, not just ASCII marks.
                ascii |= HasAsciiPunctuation(l);
                // Adds up symbols, not lines. Count looks at symbols between two Chinese
                // characters or ～, while Mend also handles those after a closing mark, so the two
                // can differ.
                stops += LostStopIndex::Count(l);
                // CapitaliseElementSymbols edits the string it is given, and l is const, so the
                // test needs its own copy.
                std::string copy = l;
                element |= CapitaliseElementSymbols(copy) > 0;
            }
        // Starting at 1 gives each line a predecessor and skips lists of no or one line. The two
        // lists are compared separately: a last line of jijie equal to the first of xiangjie is no
        // repeat.
        for (const auto* lines : {&e.jijie, &e.xiangjie})
            for (std::size_t i = 1; i < lines->size(); ++i) repeated |= (*lines)[i] == (*lines)[i - 1];
        // A line that looks broken off but ends with a stop is taken as complete. This test is for
        // jijie, the three below for xiangjie.
        for (const std::string& l : e.jijie) cut |= IsBrokenOff(l) && !EndsWithStop(l);
        for (const std::string& l : e.xiangjie) {
            english |= IsEnglishGlossLine(l);
            code |= IsCodeLine(l);
            header |= IsDetailHeaderLine(l);
        }
        // A bool adds 0 or 1: an entry with three orphan lines raises orphanAny by 1, while two
        // lost stops on one of its lines raise lostStops by 2.
        d.orphanMendable += mendable;
        d.orphanAny += orphan;
        d.emptyNumbers += empty;
        d.cutSenses += cut;
        d.boxDrawing += box;
        d.lostCharacters += lost;
        d.asciiPunctuation += ascii;
        d.repeatedLines += repeated;
        d.lostStops += stops;
        // Needs the head character too, because a leftover such as 刷2 is recognised as the head
        // followed by one digit from 1 to 9.
        d.detailLeftovers += HasDetailLeftovers(e.xiangjie, e.ch);
        bool numberedForm = false;
        // The check takes the whole list and an index rather than one line, so it cannot join the
        // loops above.
        for (std::size_t i = 0; i < e.xiangjie.size(); ++i) numberedForm |= NumbersAForm(e.xiangjie, i);
        d.numberedForms += numberedForm;
        d.elementSymbols += element;
        d.englishGloss += english;
        d.codeLines += code;
        d.detailHeader += header;
        // The test for an empty jijie has to come first, since front() on an empty vector is
        // undefined.
        d.rawHeader += !e.jijie.empty() && IsRawHeaderLine(e.ch, e.jijie.front());
        long long n = 0;
        // Measures in code points, so a Chinese character counts 1 and not its three or four UTF-8
        // bytes. An entry without jijie adds a length of 0 and pulls the median down.
        for (const std::string& l : e.jijie) n += static_cast<long long>(utf8::Decode(l).size());
        lengths.push_back(n);
    }
    if (!lengths.empty()) {
        // Puts just the middle element in its sorted place, which is cheaper than a full sort.
        // With an even number it is the upper of the two middle ones: for 9, 2, 7, 5 the index is
        // 2 and the median 7. With no entries the default value stays.
        std::nth_element(lengths.begin(), lengths.begin() + static_cast<long>(lengths.size() / 2), lengths.end());
        d.medianLength = lengths[lengths.size() / 2];
    }
    return d;
}

namespace {

// One row of a comparison. The counts are long long to match the %lld they are printed with, and
// what is a borrowed pointer that has to outlive the call.
struct BeforeAfter {
    const char* what;
    long long before, after;
};

// Writes all rows on one line, each closed by a semicolon. The names go in as arguments of %s, so
// a percent sign in one would print as it stands.
void PrintBeforeAfter(std::FILE* f, const char* title, std::initializer_list<BeforeAfter> rows) {
    std::fprintf(f, "  %s (before -> after):", title);
    for (const BeforeAfter& d : rows) std::fprintf(f, " %s %lld -> %lld;", d.what, d.before, d.after);
    std::fprintf(f, "\n");
}

}  // namespace

// Writes to f without closing it; the stream stays the caller's. A new counter needs both a
// conversion in the text and an argument at the same position.
void PrintReport(const BuildReport& r, std::FILE* f) {
    const TextDefects &b = r.before, &a = r.after;
    // The 20823 is part of the text, not a counter, and so is the 3,500 further down. Neither
    // follows a change in the data.
    std::fprintf(f, "qjdatabuild: %zu GBK characters in char_base, 20823 kept\n", r.chars.gbkCharacters);
    std::fprintf(
        f, "  radicals mapped onto the table %d; stroke counts from Unihan differing %d; readings cut at 19 bytes %d\n",
        r.chars.radicalsMapped, r.chars.strokesFromUnihan, r.readingsCut);
    std::fprintf(
        f, "  readings: standard (kTGHZ2013) %d, modern %d, historical only %d, none %d; source readings refused %d\n",
        r.chars.standardReadings, r.chars.modernReadings, r.chars.historicalReadings, r.chars.noReadings,
        r.chars.sourceReadingsRefused);
    std::fprintf(
        f, "  readings shown most used first (pinyin-pro's modern words): %d entries begin with another reading\n",
        r.firstReadingByUse);
    std::fprintf(f, "  of the 3,500 common characters, %d no longer carry a kHanyuPinyin reading\n",
                 r.commonWithHistoricalReadings);
    // The figure in parentheses belongs to the pointer count before it and is not a further class
    // of entries.
    const Coverage& c = r.coverage;
    std::fprintf(
        f,
        "  explanations: basic (Chinese) %d, detailed %d, pointer %d (under the readings the two share %d), English "
        "%d, nothing %d\n",
        c.basic, c.detailed, c.pointer, c.pointerReadings, c.english, c.nothing);
    const ExplanationCounts& t = r.texts;
    // readingLinesDropped is printed here and again among the repairs below. It is the same
    // counter, so the two figures must not be added.
    std::fprintf(f,
                 "  basic texts: senses per reading %d, general text %d, other source %d; reading lines fixed %d, "
                 "reading lines dropped %d\n",
                 t.basicFromDetail, t.basicDetailContents, t.basicFromXinhua, t.readingLinesFixed,
                 t.readingLinesDropped);
    // The literals join into one long format. The quotes are given as two figures, first those of
    // the basic texts, then those of the detailed ones, and these come from r while most others
    // come from t.
    std::fprintf(
        f,
        "  repairs: headers %d, classical lines before a headline the detailed text has whole %d, headline readings on "
        "their own line %d, empty numbers %d, cut lines %d, split lines "
        "joined %d, stock lines %d, "
        "detail headers %d, English lines %d, code lines %d, numbers joined %d, traditional forms moved %d "
        "(wrong ones fixed %d), variant forms named 异体 %d, forms left out %d, cut lines completed %d, reading lines "
        "dropped %d, basic from the detailed text %d, another character's entry run into the text %d, "
        "quotes mended %d + %d, texts mended by hand (lost bytes, a passage run in, a slip) %d\n",
        t.headersDropped, t.classicalCopiesDropped, t.headlineReadingsApart, t.emptyNumbersDropped, t.cutLinesDropped,
        t.splitLinesJoined, t.stockLinesDropped, t.detailHeadersDropped, t.englishLinesDropped, t.codeLinesDropped,
        t.numbersJoined, t.traditionalLines, t.traditionalFixed, t.variantLines, t.formsLeftOut, t.cutLinesCompleted,
        t.readingLinesDropped, t.basicFromDetailText, t.foreignEntriesCut, r.quotesMendedBasic, r.quotesMendedDetail,
        r.mendedByHand);
    // Each defect over the 3,500 common characters, in the sources' texts and in the built ones.
    PrintBeforeAfter(
        f, "defects over the 3,500",
        {
            {"orphan \u201d the other source could mend", b.orphanMendable, a.orphanMendable},
            {"orphan \u201d of any kind", b.orphanAny, a.orphanAny},
            {"raw header", b.rawHeader, a.rawHeader},
            {"detail header", b.detailHeader, a.detailHeader},
            {"English gloss", b.englishGloss, a.englishGloss},
            {"code lines", b.codeLines, a.codeLines},
            {"empty sense numbers", b.emptyNumbers, a.emptyNumbers},
            {"cut senses", b.cutSenses, a.cutSenses},
            {"box drawing", b.boxDrawing, a.boxDrawing},
            {"lost characters (runs of ?)", b.lostCharacters, a.lostCharacters},
            {"ASCII punctuation or look-alikes", b.asciiPunctuation, a.asciiPunctuation},
            {"repeated lines", b.repeatedLines, a.repeatedLines},
            {"lost stops (A1 symbols between characters)", b.lostStops, a.lostStops},
            {"xiangjie leftovers (debris first line, heading \u52372)", b.detailLeftovers, a.detailLeftovers},
            {"traditional form numbered as sense (1)", b.numberedForms, a.numberedForms},
            {"element symbols lower-cased", b.elementSymbols, a.elementSymbols},
            {"median jijie length", b.medianLength, a.medianLength},
        });
    // The three stop counts exclude each other: a symbol is confirmed by the same passage found
    // whole, replaced by the rule alone, or left because it may be a formula's sign. Those left
    // between two characters still show up as lost stops when the text is measured.
    std::fprintf(
        f,
        "  punctuation: marks mended %d, repeated lines dropped %d, xiangjie lines tidied %d; words and "
        "characters named in a text given back their “ %d, commentaries after a citation their ：“ %d, "
        "speeches in a citation %d; degree signs written as a Latin-1 byte %d, other Latin-1 letters and signs %d; "
        "lost stops restored %d where the other "
        "source has the sentence whole, %d by the rule alone, %d left (a formula's sign)\n",
        r.punctuationMended, r.repeatedLinesDropped, r.detailLinesTidied, r.wordsQuoted, r.commentaryQuotes,
        r.speechQuotes, r.degreeSigns, r.latinBytes, r.stops.confirmed, r.stops.byRule, r.stops.left);
    const BuildReport::Basic& j = r.basic;
    // The last two figures overlap in scope: readings from the detailed text are given first for
    // the common characters, then for all entries.
    std::fprintf(f,
                 "  jijie of the 3,500: char_common_detail's record %d, the modern block of word.json %d, other %d; "
                 "records refused as not the character's own modern text %d, as glued where the modern block is not "
                 "%d; lines of a lost word's senses dropped %d; readings added from the other source %d, from the "
                 "detailed text's definitions %d (all entries %d)\n",
                 j.fromRecord, j.fromModern, j.other, j.notOwnBefore, j.gluedRecords, j.restartedLines, j.readingsAdded,
                 j.readingsFromDetailCommon, j.readingsFromDetail);
    // Here both halves of a row come from the same structure, in paired Before and After fields,
    // not from the two TextDefects.
    PrintBeforeAfter(f, "readings and senses over the 3,500",
                     {
                         {"jijie without a reading line", j.noReadingBefore, j.noReadingAfter},
                         {"jijie explaining a reading the entry lacks", j.foreignBefore, j.foreignAfter},
                         {"jijie with a sense glued to its examples", j.gluedBefore, j.gluedAfter},
                         {"entries lacking a kXHC1983 reading", j.missingReadingsBefore, j.missingReadingsAfter},
                     });
    // All values here are printed with %d, so two swapped arguments would still compile and merely
    // stand under the wrong label. The last few come from r and change scope between all entries
    // and the common ones, as the text says.
    std::fprintf(
        f,
        "  colons restored before examples: %d by a known word, %d after a definition of one word, %d by the ～ "
        "examples, %d by known clauses on both sides, %d before a measure word's number, %d after a definition ending "
        "with 的, %d after one ending with a gloss in parentheses, %d after a quoted term, %d after one-character "
        "synonyms, %d by the shape of a later example, %d where the other source writes the example out, %d after "
        "synonyms of a word each, %d before a pronoun the example begins with, %d after an "
        "attribute and its degree, %d by the one later example's length that fits, %d where every later example is two "
        "characters, %d where the first is a character and the ～ after a word of the definition, %d before a ～ and "
        "one or two characters after a word that names, %d before the 把 of an example, %d by the ～ examples after a "
        "clause the sources write whole, %d after a term the definition names in quotes, %d where the other source "
        "writes the definition, %d read by hand in the commonest characters; in xiangjie (all "
        "entries) %d, xiangjie of the 3,500 with a glued sense still %d; readings no longer "
        "explained in jijie %d (all "
        "entries); traditional forms shown %d, words shown %d\n",
        j.colonsByWord, j.colonsByDefinition, j.colonsByTilde, j.colonsByClause, j.colonsByNumber, j.colonsAfterOf,
        j.colonsAfterGloss, j.colonsAfterTerm, j.colonsAfterSynonyms, j.colonsByLaterExample, j.colonsByWitness,
        j.colonsAfterWordSynonyms, j.colonsBeforePronoun, j.colonsAfterAttribute, j.colonsByLaterLength,
        j.colonsByPairedExamples, j.colonsByPairAmongExamples, j.colonsBeforeTildeWord, j.colonsBeforeBa,
        j.colonsByTildeAfterClause, j.colonsAfterNamedTerm, j.colonsByWitnessedDefinition, j.colonsByHand,
        r.detailColons, r.detailGlued, r.readingsDroppedFromBasic, r.withTraditional, r.withWords);
    const IdiomCounts& i = r.idioms;
    // The figure in parentheses comes from r, not from the idiom counts, though it stands among
    // them.
    std::fprintf(f,
                 "  idiom readings: from the other source %d, derived %d; syllables ok %d, from the other source %d, "
                 "from the word list %d, "
                 "only reading %d, tie broken by the word list %d, unsettled %d (of the chosen, outside before %d); "
                 "the list's standard reading over the sources' in everyday idioms %d, checked by hand %d\n",
                 i.readingsFromOtherSource, i.readingsDerived, i.syllablesOk, i.syllablesFromOtherSource,
                 i.syllablesFromWordList, i.syllablesOnlyReading, i.syllablesTieBroken, i.syllablesUnsettled,
                 r.idiomSyllablesOutsideBefore, i.syllablesFromWordListAgainstSource, i.syllablesReviewed);
    // The pairs joined by a plus are parts of one total: stops confirmed by another passage plus
    // stops restored by the rule. The arrow joins a count before and after.
    std::fprintf(
        f,
        "  idiom texts: author marks %d (left %d), private-use mended from the other copy %d, marked lost (□) %d, "
        "quotes mended %d, "
        "title marks %d, ASCII marks %d, leading stops %d, idioms left out %d; chosen with \u2605 before %d, private "
        "use before %d; "
        "lost stops restored %d + %d by the rule, %d left; title colons restored %d, sources whose passage lacks its "
        "opening “ %d -> %d; texts read one byte off: "
        "the other source's %d, left empty %d; idioms named in a text given back their “ %d\n",
        i.authorMarks, i.authorMarksLeft, i.privateUseMended, i.privateUseMarked, i.quotesMended, i.titleMarksBalanced,
        i.punctuationMended, i.leadingStops, i.unusable, r.idiomStarsBefore, r.idiomPrivateUseBefore,
        i.lostStops.confirmed, i.lostStops.byRule, i.lostStops.left, i.titleColonsRestored, i.sourcesLostOpenBefore,
        i.sourcesLostOpenAfter, i.garbledReplaced, i.garbledEmptied, i.idiomNamesQuoted);
    // The strings need c_str() because %s takes a char pointer; r outlives the call, so the
    // pointers stay valid.
    std::fprintf(f, "  ChengYu.dat %zu idioms (first %s, last %s); ChengYu.txt %zu idioms, MinChengYu.txt %zu idioms\n",
                 r.idiomCount, r.firstIdiom.c_str(), r.lastIdiom.c_str(), r.fullList, r.miniList);
    std::fprintf(f, "  FanJian.txt: %d characters that OpenCC's t2s simplifies\n", r.simplifiedCharacters);
    // Refused entries are counted among those without strokes as well. Of 10 characters with 2
    // missing and 1 refused, this prints 7, 3 and 1.
    std::fprintf(f, "  stroke order: %d characters, %d without (entries refused %d)\n", r.strokes.characters,
                 r.strokes.without, r.strokes.refused);
    std::fprintf(f, "  built in %.1f s\n", r.seconds);
}

}  // namespace qjdata
