/*
 * Checks the dictionary from its tables and record files up to what a search shows. A scan reads
 * fixed records through a THandleFile, hands them one by one to a match rule and collects the
 * record numbers, counted from 1, and the text of the hits, which the grid functions then lay out
 * in rows. Text is handled as GBK, two bytes to a Chinese character, so the u8 literals go through
 * the codec before they are used. The scan tests write small record files into a temporary folder
 * of their own. The two Simplified tests share one TSimplifier, and a character table given to it
 * stays in use after the call.
 */
#include "dict/BuShouTable.h"
#include "dict/CharSearch.h"
#include "dict/IdiomSearch.h"
#include "dict/IndexCheck.h"
#include "dict/Scan.h"
#include "dict/TextLookUp.h"
#include "dict/TypedPinyin.h"
#include "platform/GbkCodec.h"
#include "variant/Simplified.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

using namespace qj;
using namespace qj::dict;

// An empty slot stands before each of the 17 stroke groups, and one more closes the table at 294.
// The 18 empty slots and 277 radicals make up the 295 slots. The zero third byte ends each
// two-byte radical as a string.
TEST(BuShouTable, SlotsGroupsAndTheBytesThatMatter) {
    std::vector<int> empty;
    int radicals = 0;
    for (int i = 0; i < BuShouSlotCount; ++i) {
        EXPECT_EQ(BuShouTable[i][2], 0);
        if (BuShouSlot(i).empty()) empty.push_back(i);
        else ++radicals;
    }
    EXPECT_EQ(empty,
              (std::vector<int>{0, 9, 40, 85, 139, 169, 202, 227, 245, 259, 266, 275, 280, 285, 288, 290, 292, 294}));
    EXPECT_EQ(radicals, 277);
    EXPECT_EQ(BuShouSlot(184), "\xFE\x71");  // ⺮
    EXPECT_EQ(BuShouSlot(8), "\x81\x7C");    // 亅 in group 1 ...
    EXPECT_EQ(BuShouSlot(37), "\x81\x7C");   // ... and in group 2
    EXPECT_EQ(BuShouSlot(1), "一");
    EXPECT_EQ(BuShouSlot(140), "玉");
    EXPECT_EQ(BuShouSlot(293), "龠");
}

// The list is the slot table moved down by one, because 不使用 takes place 0: slot 184 is found at
// 185. The empty slots become headings, and the closing slot 294 has no entry, so 1 + 17 + 277
// gives 295.
TEST(BuShouTable, CombinedSearchListHasHeadingsAndRadicals) {
    const std::vector<std::string> list = BuShouListEntries();
    ASSERT_EQ(list.size(), 295u);
    EXPECT_EQ(list[0], "不使用");
    EXPECT_EQ(list[1], "1画");
    EXPECT_EQ(list[2], "一");
    EXPECT_EQ(list[10], "2画");
    EXPECT_EQ(list[185], "\xFE\x71");
    EXPECT_EQ(list[276], "12画");
    EXPECT_EQ(list[293], "17画");
    EXPECT_EQ(list[294], "龠");
    // Length tells the two sorts of entry apart: a radical is two bytes, while a heading such as
    // 1画 is three and 12画 four.
    for (int i = 1; i < 295; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)].size() == 2, !BuShouSlot(i - 1).empty());
}

// Cell takes the column first, then the row. The 17 headings, 25 radical rows and 17 gaps fill
// rows 0 to 58, and one more row follows them. A row holds 20 radicals: slot 37 is number 27 of
// group 2 counted from 0, so it lands in column 7 of that group's second row, row 5.
TEST(BuShouTable, PickerGridHasAHeadingRowBeforeEachGroupAndAGapAfter) {
    const BuShouGrid grid = LayoutBuShouGrid(5);
    EXPECT_EQ(grid.rowCount, 60);
    // Heading row, first radical row and last radical row of each group. Group 3 has 44 radicals,
    // which need the three rows 8 to 10; row 11 is its gap and row 12 the next heading.
    const int rows[17][3] = {{0, 1, 1},    {3, 4, 5},    {7, 8, 10},   {12, 13, 15}, {17, 18, 19}, {21, 22, 23},
                             {25, 26, 27}, {29, 30, 30}, {32, 33, 33}, {35, 36, 36}, {38, 39, 39}, {41, 42, 42},
                             {44, 45, 45}, {47, 48, 48}, {50, 51, 51}, {53, 54, 54}, {56, 57, 57}};
    for (int g = 0; g < 17; ++g) {
        EXPECT_EQ(grid.groupRows[g][0], rows[g][1]) << g + 1;
        EXPECT_EQ(grid.groupRows[g][1], rows[g][2]) << g + 1;
        EXPECT_EQ(GroupOfRow(grid, rows[g][0]), 0);  // heading rows belong to no group
    }
    EXPECT_EQ(grid.Cell(0, 0), "1画");
    EXPECT_EQ(grid.Cell(0, 7), "3画");
    // The first cell of a two-digit heading holds the number alone, unlike the 12画 of the combined
    // list.
    EXPECT_EQ(grid.Cell(0, 41), "12");
    EXPECT_EQ(grid.Cell(0, 18), "玉");
    EXPECT_EQ(grid.Cell(7, 1), "\x81\x7C");
    EXPECT_EQ(grid.Cell(7, 5), "\x81\x7C");
    EXPECT_EQ(grid.Cell(0, 57), "龠");
    EXPECT_EQ(grid.Cell(8, 1), "");
    EXPECT_EQ(GroupOfRow(grid, 1), 1);
    EXPECT_EQ(GroupOfRow(grid, 5), 2);
    EXPECT_EQ(GroupOfRow(grid, 57), 17);
    // The gap after the last group, and a row above the grid, belong to no group just as headings
    // do.
    EXPECT_EQ(GroupOfRow(grid, 58), 0);
    EXPECT_EQ(GroupOfRow(grid, -1), 0);
}

// Each case damages one field of the second record, and the message must name both that record,
// counted from 1, and the field. A message about another record or field fails the test even
// though the damage was noticed.
TEST(IndexCheck, EachFieldOfACharacterRecordIsCheckedAndTheRecordNamed) {
    qjtest::TempDir dir;
    const std::string path = dir / "RavOdi.dat";
    qjtest::WriteRavOdi(path, {{"一", "yi", "一", 1}, {"二", "er", "二", 2}});
    const std::string good = qjtest::ReadFile(path);
    EXPECT_EQ(CheckRavOdiIndex(good), "");
    using L = RavOdiLayout;
    // Records follow each other without a file header, so the second one starts one record size
    // into the file.
    const std::size_t second = RavOdiRecordSize;
    struct Case {
        std::size_t at, count;
        char byte;
        const char* said;
    } cases[] = {
        {second + L::CharOffset, 1, '\0', "第 2 条记录的汉字"},                    // no character
        {second + L::CharOffset + 1, 1, '\0', "第 2 条记录的汉字"},                // half of one
        {second + L::CharOffset + 2, 1, 'x', "第 2 条记录的汉字"},                 // more than one
        {second + L::ReadingsOffset, 1, 'Y', "第 2 条记录的拼音"},                 // a capital
        {second + L::ReadingsOffset, L::ReadingsWidth, 'a', "第 2 条记录的拼音"},  // no end
        {second + L::RadicalOffset, 1, 'x', "第 2 条记录的部首"},
        {second + L::StrokesOffset, 1, '\0', "第 2 条记录的笔画数"},
        {second + L::StrokesOffset, 1, '\x46', "第 2 条记录的笔画数"},  // 70
    };
    for (const Case& c : cases) {
        std::string bad = good;
        // As many bytes go in as come out, so the file keeps its length and only the chosen field
        // can be at fault.
        bad.replace(c.at, c.count, std::string(c.count, c.byte));
        const std::string why = CheckRavOdiIndex(bad);
        EXPECT_NE(why.find(c.said), std::string::npos) << c.said << ": " << why;
    }
    std::string last = good;
    // Together with the refused 0 and 70 above, this fixes the accepted stroke counts at 1 to 69.
    // Using the last record also shows that the check reads to the end of the file.
    last[last.size() - RavOdiRecordSize + L::StrokesOffset] = 69;  // the most a character has
    EXPECT_EQ(CheckRavOdiIndex(last), "");
}

// The three scans share buf, ids and text on purpose, so that anything left over from one scan
// would show up in the next.
TEST(CharScan, FindsInFileOrderPumpsEveryRecordAndZeroesShortReads) {
    qjtest::TempDir dir;
    const std::string path = dir / "RavOdi.dat";
    qjtest::WriteRavOdi(path, {{"一", "yi", "一", 1}, {"二", "er", "二", 2}, {"十", "shi", "十", 2}});
    THandleFile f;
    ASSERT_TRUE(f.Open(path));
    RavOdiRecord buf{};
    // The 99 and the "stale" text must be gone afterwards: a scan replaces what its outputs held
    // and does not add to it.
    std::vector<std::int32_t> ids{99};
    std::string text = "stale";
    int pumps = 0, lastProgress = 0;
    TPump pump([&] {
        ++pumps;
        return true;
    });
    ScanHooks hooks{[&](int n) { lastProgress = n; }, &pump};
    EXPECT_EQ(ScanRavOdi(
                  f, buf, [](const RavOdiRecord& r, int) { return MatchBiHua(r, 2); }, ids, text, hooks),
              ScanEnd::Completed);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(text, "二十");
    // The pump runs once for each record, hit or not, which keeps a long scan without hits
    // responsive and able to stop.
    EXPECT_EQ(pumps, RavOdiRecordCount);
    EXPECT_EQ(lastProgress, RavOdiRecordCount);

    // A short file: records past its end are empty, never the last record again.
    const std::string shortPath = dir / "short.dat";
    // One record is written here. If its bytes stayed in buf after the short read, the following
    // record numbers would match two strokes as well and ids would hold more than 1. The empty
    // hooks show that progress and pump are both optional.
    qjtest::WriteRavOdi(shortPath, {{"二", "er", "二", 2}}, 1);
    THandleFile s;
    ASSERT_TRUE(s.Open(shortPath));
    ScanRavOdi(s, buf, [](const RavOdiRecord& r, int) { return MatchBiHua(r, 2); }, ids, text, {});
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1}));

    // An invalid handle finds nothing and reads no stale buffer.
    THandleFile none;
    // ids and text still hold the hit of the scan before, so finding them empty proves that they
    // are cleared even when nothing can be read.
    ScanRavOdi(none, buf, [](const RavOdiRecord& r, int) { return MatchBiHua(r, 2); }, ids, text, {});
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(text, "");
}

// The pump is asked before a record is tested. It answers true nine times and false on the tenth
// call, so nine records are tested; asking after the test would give ten.
TEST(CharScan, StopsAtTheNextRecordWhenThePumpSaysSo) {
    qjtest::TempDir dir;
    qjtest::WriteRavOdi(dir / "r.dat", {{"一", "yi", "一", 1}});
    THandleFile f;
    ASSERT_TRUE(f.Open(dir / "r.dat"));
    RavOdiRecord buf{};
    std::vector<std::int32_t> ids;
    std::string text;
    int pumps = 0, tests = 0;
    TPump pump([&] { return ++pumps < 10; });
    ScanHooks hooks{nullptr, &pump};
    EXPECT_EQ(ScanRavOdi(
                  f, buf,
                  [&](const RavOdiRecord&, int) {
                      ++tests;
                      return true;
                  },
                  ids, text, hooks),
              ScanEnd::Stopped);
    EXPECT_EQ(tests, 9);
}

// Rows are hits / columns + 1 in whole numbers, so an exact multiple adds an empty row: 25 hits in
// 25 columns give 2 rows. There is at least one column, even for a zero or negative width, which
// also keeps the division valid.
TEST(Grid, CharacterShapeFollowsWidthAndHits) {
    struct Case {
        int width;
        std::size_t hits;
        int cols, rows;
    } cases[] = {
        {971, 0, 25, 1},  {971, 24, 25, 1}, {971, 25, 25, 2}, {971, 26, 25, 2}, {971, 50, 25, 3},
        {500, 10, 12, 1}, {104, 5, 1, 6},   {0, 3, 1, 4},     {-10, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const GridShape s = RavOdiGridShape(c.width, 35, c.hits);
        EXPECT_EQ(s.cols, c.cols) << c.width << "/" << c.hits;
        EXPECT_EQ(s.rows, c.rows) << c.width << "/" << c.hits;
    }
    // The hits arrive as one string, which is cut into two-byte characters; cells past the last
    // hit are filled with empty strings.
    const std::vector<std::string> cells = RavOdiGridCells("一二三", {2, 2});
    EXPECT_EQ(cells, (std::vector<std::string>{"一", "二", "三", ""}));
    // The index runs along the rows: row 1 of 25 columns plus column 3 gives 28. With 28 hits the
    // last index is 27, so the same cell then answers -1.
    EXPECT_EQ(GridCellIndex({25, 3}, 3, 1, 50), 28);
    EXPECT_EQ(GridCellIndex({25, 3}, 3, 1, 28), -1);
    EXPECT_EQ(GridCellIndex({25, 3}, -1, 0, 28), -1);
}

// The typed text is compared with the start of two places only, the whole string and what follows
// the first comma. For "a,b,zhong" that second place is "b,zhong", so "zh" is not found. Case
// counts, and typed text longer than the reading does not match.
TEST(CharSearch, PinYinPrefixOnFirstReadingOrAfterFirstComma) {
    struct Case {
        const char* readings;
        const char* typed;
        bool hit;
    } cases[] = {
        {"zhong", "zh", true},
        {"zhong", "zhong", true},
        {"zhong", "zhongg", false},
        {"chong,zhong", "zh", true},  // everything after the first comma
        {"a,b,zhong", "zh", false},   // only the third reading begins with it
        {"chang,zhang", "zhang", true},
        {"chang,zhang", "c", true},
        {"Zhong", "z", false},
        {",zhong", "zh", false},
        {",zhong", ",z", true},  // a leading comma is not a separator
        {"", "a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchPinYin(c.readings, c.typed), c.hit) << c.readings << " / " << c.typed;
}

// The record's character is looked for within the typed text, so any of several typed characters
// can hit. The search keeps to character boundaries: A1 B0 does occur in B0 A1 B0 B4, but as the
// end of one character and the start of the next.
TEST(CharSearch, HanZiRadicalAndStrokes) {
    EXPECT_TRUE(MatchHanZi("中", "中国"));
    EXPECT_TRUE(MatchHanZi("国", " 中国"));
    EXPECT_FALSE(MatchHanZi("\xA1\xB0", "\xB0\xA1\xB0\xB4"));  // across two typed characters
    EXPECT_FALSE(MatchHanZi("中", "?"));                       // an unencodable character typed

    RavOdiRecord r;
    // The radical's own strokes and the remaining ones must add up to the record's 11: 3 + 8 hits,
    // 3 + 7 does not. A remainder of 0 leaves the strokes open, while -1 is taken as a number and
    // gives 2.
    PackRavOdiRecord("清", "qing", "氵", 11, r);
    struct Case {
        const char* radical;
        int k, rem;
        bool hit;
    } cases[] = {
        {"氵", 3, 0, true}, {"氵", 3, 8, true}, {"氵", 3, 7, false}, {"氵", 3, -1, false}, {"水", 4, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchBuShou(r, c.radical, c.k, c.rem), c.hit) << c.rem;
}

// Only the ASCII space separates keywords. Runs of spaces and a space at the end give no empty
// keyword, which would otherwise become a condition of its own.
TEST(CombinedSearch, KeywordSplitAndConditions) {
    EXPECT_EQ(SplitKeywords("水   火 "), (std::vector<std::string>{"水", "火"}));
    EXPECT_EQ(SplitKeywords("水\t火"), (std::vector<std::string>{"水\t火"}));
    EXPECT_EQ(SplitKeywords("水\xA1\xA1火"), (std::vector<std::string>{"水\xA1\xA1火"}));  // full-width space joins
    EXPECT_TRUE(SplitKeywords("").empty());

    struct Case {
        const char* readings;
        const char* initial;
        // Initials follow the same two places as a pinyin prefix, the start of the readings and
        // the text after the first comma.
        bool hit;
    } initials[] = {
        {"zhong", "z", true},  {"chong,zhong", "z", true}, {"a,b,zhong", "z", false},
        {"Zhong", "z", false}, {",zhong", "z", false},
    };
    for (const Case& c : initials) EXPECT_EQ(MatchInitial(c.readings, c.initial), c.hit) << c.readings;

    RavOdiRecord r;
    PackRavOdiRecord("清", "qing", "氵", 11, r);
    int lookups = 0;
    bool holds = true;
    // Stands in for the meaning query and counts its calls, so the test can see when a record
    // causes a lookup as well as what the answer does to the result.
    const MeaningTest meaning = [&](int) {
        ++lookups;
        return holds;
    };
    CombinedQuery q;
    // A query with nothing set accepts any record, and each condition set below narrows it.
    EXPECT_TRUE(MatchCombined(r, 1, q, meaning));
    EXPECT_EQ(lookups, 0);  // no meaning condition, no lookup
    // The lower bound is inclusive: 11 strokes pass a minimum of 11 and fail one of 12.
    q.minStrokes = 11;
    EXPECT_TRUE(MatchCombined(r, 1, q, meaning));
    q.minStrokes = 12;
    q.scope = MeaningScope::Jijie;
    EXPECT_FALSE(MatchCombined(r, 1, q, meaning));
    EXPECT_EQ(lookups, 1);  // queried although the strokes already turned it away
    q.minStrokes = 0;
    // With the stroke bound back at 0, the meaning is the only condition left that can turn the
    // record away.
    holds = false;
    EXPECT_FALSE(MatchCombined(r, 1, q, meaning));
    holds = true;
    q.scope = MeaningScope::Both;
    EXPECT_TRUE(MatchCombined(r, 1, q, meaning));
    // The conditions are joined by "and": the meaning holds, yet the other radical is enough to
    // refuse the record.
    q.radical = "水";
    EXPECT_FALSE(MatchCombined(r, 1, q, meaning));
}

// An ASCII equals sign stands for any one character and is stored as the two bytes A1 EF. A single
// byte left at the end gets a space, "爱a" growing from 3 to 4 bytes, so the pattern stays a row of
// two-byte units.
TEST(IdiomSearch, PatternBuilding) {
    EXPECT_EQ(MakeChengYuPattern("百战不="), "百战不\xA1\xEF");
    EXPECT_EQ(MakeChengYuPattern("===="), "\xA1\xEF\xA1\xEF\xA1\xEF\xA1\xEF");
    EXPECT_EQ(MakeChengYuPattern("爱a"), "爱a ");
    EXPECT_EQ(MakeChengYuPattern("\xA3\xBD"), "\xA3\xBD");  // the full-width equals sign is a character
}

// A pattern is compared from the idiom's first character and may be shorter than it: "百" hits, "战"
// does not, but "=战" does because the wildcard takes up the first place. Five wildcards ask for
// more characters than the four there are.
TEST(IdiomSearch, MatchAndScan) {
    const std::string idiom = "百战不殆";
    struct Case {
        std::string pattern;
        bool hit;
    } cases[] = {
        {MakeChengYuPattern("百战不="), true}, {MakeChengYuPattern("百"), true},  {MakeChengYuPattern("===="), true},
        {MakeChengYuPattern("====="), false},  {MakeChengYuPattern("=战"), true}, {MakeChengYuPattern("战"), false},
        {MakeChengYuPattern("百a"), false},    {std::string(36, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchChengYu(c.pattern, idiom), c.hit) << c.pattern;

    qjtest::TempDir dir;
    qjtest::WriteChengYu(dir / "c.dat", {"爱不释手", "百战不殆", "爱屋及乌"}, 3);  // a short file
    THandleFile f;
    ASSERT_TRUE(f.Open(dir / "c.dat"));
    std::vector<std::int32_t> ids;
    std::string hits;
    int progress = 0;
    // Progress runs to the full record count although the file ends after three records. Each hit
    // is followed by a $, the last one too, and ChengYuGridCells splits the string at these marks.
    ScanChengYu(f, MakeChengYuPattern("爱"), ids, hits, {[&](int n) { progress = n; }, nullptr});
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(hits, "爱不释手$爱屋及乌$");
    EXPECT_EQ(progress, ChengYuRecordCount);

    // 800 / 200 gives 4 columns and 8 / 4 + 1 gives 3 rows. A width of 150 would give none, so one
    // column is the least.
    const GridShape s = ChengYuGridShape(800, 200, 8);
    EXPECT_EQ(s.cols, 4);
    EXPECT_EQ(s.rows, 3);  // an exact multiple leaves an empty row
    EXPECT_EQ(ChengYuGridShape(150, 200, 2).cols, 1);
    const std::vector<std::string> cells = ChengYuGridCells(hits, 2, {4, 1});
    EXPECT_EQ(cells, (std::vector<std::string>{"爱不释手", "爱屋及乌", "", ""}));
}

// Tone 0 means that none was typed, and 5 is the neutral tone, which may also be typed as 0. The
// spellings ü, u: and v all become v. One space may stand before the tone number, but a space at
// the end, a second tone or other text makes the whole input no pinyin.
TEST(TypedPinyin, AsPeopleTypeItAndWhatIsNoPinyin) {
    struct Case {
        const char8_t* typed;
        const char* toneless;  // nullptr: no pinyin, searched as before
        int tone;
    };
    for (const Case& c : {Case{u8"zhong", "zhong", 0}, {u8"Zhong", "zhong", 0},   {u8"ZHONG1", "zhong", 1},
                          {u8"zhong1", "zhong", 1},    {u8"zhong 4", "zhong", 4}, {u8"zhong5", "zhong", 5},
                          {u8"zhong0", "zhong", 5},    {u8"zhōng", "zhong", 1},   {u8"lǜ", "lv", 4},
                          {u8"lü", "lv", 0},           {u8"lü4", "lv", 4},        {u8"lu:", "lv", 0},
                          {u8"nu:3", "nv", 3},         {u8"lv", "lv", 0},         {u8"zh", "zh", 0},
                          {u8"zhōng1", nullptr, 0},  // a mark and a number
                          {u8"zhong6", nullptr, 0},    {u8"zhong1a", nullptr, 0}, {u8"zhong guo", nullptr, 0},
                          {u8"zhong ", nullptr, 0},    {u8"1", nullptr, 0},       {u8"中", nullptr, 0},
                          {u8"zh中", nullptr, 0},      {u8"", nullptr, 0}}) {
        const std::string gbk = codec::Utf8ToGbk(qjtest::U8(c.typed));
        const auto t = dict::ParseTypedPinyin(gbk);
        SCOPED_TRACE(qjtest::U8(c.typed));
        ASSERT_EQ(t.has_value(), c.toneless != nullptr);
        // A refused text has no parts to compare; the line above has already checked that the
        // refusal was expected.
        if (!t) continue;
        EXPECT_EQ(t->toneless, c.toneless);
        EXPECT_EQ(t->tone, c.tone);
    }
    // Unlike the prefix search, this compares a whole reading with its tone, and every reading in
    // the list counts, not just the first.
    EXPECT_TRUE(dict::HasTonedReading("zhong1,zhong4", {"zhong", 4}));
    EXPECT_FALSE(dict::HasTonedReading("zhong1,zhong4", {"zhong", 3}));
    EXPECT_FALSE(dict::HasTonedReading("zhong1", {"zho", 1}));  // a whole syllable
    EXPECT_FALSE(dict::HasTonedReading("", {"zhong", 1}));
}

// Several traditional forms may share one simplified form, as 發 and 髮 do. Text that is already
// simplified, plain letters and an empty text come back unchanged.
TEST(Simplified, TraditionalFormsToTheDictionarysOwn) {
    variant::TSimplifier& s = variant::TSimplifier::Shared();
    ASSERT_TRUE(s.Problem().empty()) << s.Problem();
    for (auto [typed, simplified] : {std::pair{u8"長", u8"长"},
                                     {u8"國", u8"国"},
                                     {u8"發", u8"发"},
                                     {u8"髮", u8"发"},
                                     {u8"後", u8"后"},
                                     {u8"千鈞一髮", u8"千钧一发"},
                                     {u8"中国", u8"中国"},
                                     {u8"zhong", u8"zhong"},
                                     {u8"", u8""}}) {
        const std::string gbk = codec::Utf8ToGbk(reinterpret_cast<const char*>(typed));
        EXPECT_EQ(s.Simplify(gbk), codec::Utf8ToGbk(reinterpret_cast<const char*>(simplified)))
            << reinterpret_cast<const char*>(typed);
    }
    // The typed text is kept in front and its simplified form added after it, but only if the two
    // differ; 长 is therefore not doubled.
    EXPECT_EQ(variant::WithSimplified(codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"長"))),
              codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"長长")));
    EXPECT_EQ(variant::WithSimplified(codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"长"))),
              codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"长")));
}

// The steps depend on their order, since each table that is accepted replaces the way single
// characters are converted from then on.
TEST(Simplified, SingleCharactersFromTheTableTheDataBuildWrote) {
    variant::TSimplifier& s = variant::TSimplifier::Shared();
    ASSERT_TRUE(s.Problem().empty()) << s.Problem();
    auto g = [](const char8_t* u) { return codec::Utf8ToGbk(reinterpret_cast<const char*>(u)); };
    qjtest::TempDir dir;
    const std::string small = dir / "small.txt", bad = dir / "bad.txt", full = dir / "full.txt";
    qjtest::WriteFile(small, g(u8"長\t长\n"));
    qjtest::WriteFile(bad, "x\n");
    EXPECT_EQ(s.UseCharacterTable(dir / "none.txt"), "");  // no table: the converter as before
    EXPECT_EQ(s.Simplify(g(u8"國")), g(u8"国"));
    EXPECT_EQ(s.UseCharacterTable(small), "");
    EXPECT_EQ(s.Simplify(g(u8"長")), g(u8"长"));
    // The small table lists 長 alone, and a character it lacks is returned as it is, without asking
    // the converter. A table must therefore cover every character that should change.
    EXPECT_EQ(s.Simplify(g(u8"國")), g(u8"國"));      // one character: the table's answer alone
    EXPECT_EQ(s.Simplify(g(u8"國家")), g(u8"国家"));  // a text: the converter
    EXPECT_NE(s.UseCharacterTable(bad), "");          // not as written: said, and not used
    // The lines must rise by their GBK bytes because they are searched by halving. 長 is E9 4C and
    // 國 is 87 F8, so this order is refused although both lines are well formed.
    qjtest::WriteFile(bad, g(u8"長\t长\n國\t国\n"));
    EXPECT_NE(s.UseCharacterTable(bad), "");  // out of order: could not be halved
    // The table the data build writes gives the converter's answer for every character.
    const std::string table = variant::CharacterTable(s);
    EXPECT_NE(table.find(g(u8"髮\t发\n")), std::string::npos);
    qjtest::WriteFile(full, table);
    // This also puts a complete table into the shared object. With the small one left in place, 國
    // would stay unsimplified for any test that runs later in the same process.
    EXPECT_EQ(s.UseCharacterTable(full), "");
    // Simplify answers a single character from the table and SimplifyByConverter goes past it, so
    // the two sides come from different sources. 后 and 中 stand for characters that are already in
    // simplified use.
    for (const char8_t* c : {u8"國", u8"長", u8"后", u8"乾", u8"中", u8"鍾", u8"妳"})
        EXPECT_EQ(s.Simplify(g(c)), s.SimplifyByConverter(g(c))) << reinterpret_cast<const char*>(c);
}

// Blanks and punctuation around the text are dropped before its kind is chosen. One or two Chinese
// characters are looked up as characters, the texts of four and six as a long text. Pinyin keeps
// its capitals and tone as typed, and digits alone ask for nothing.
TEST(TextLookUp, WhatATextMetAnywhereAsksFor) {
    using Kind = TextLookUp::Kind;
    struct Case {
        const char8_t* text;
        Kind kind;
        const char8_t* looked;
    };
    for (const Case& c : {Case{u8"国", Kind::Characters, u8"国"},
                          {u8" 中国。\n", Kind::Characters, u8"中国"},
                          {u8"“一心一意”", Kind::Long, u8"一心一意"},
                          {u8"我们去中国吧", Kind::Long, u8"我们去中国吧"},
                          {u8"zhong1", Kind::Pinyin, u8"zhong1"},
                          {u8"Zhōng", Kind::Pinyin, u8"Zhōng"},
                          {u8"。，！", Kind::None, u8""},
                          {u8"12", Kind::None, u8""},
                          {u8"", Kind::None, u8""}}) {
        const TextLookUp t = PlanLookUp(codec::Utf8ToGbk(reinterpret_cast<const char*>(c.text)));
        EXPECT_EQ(t.kind, c.kind) << reinterpret_cast<const char*>(c.text);
        EXPECT_EQ(t.text, codec::Utf8ToGbk(reinterpret_cast<const char*>(c.looked)));
    }
    // Knows 中 only, so the search below has to pass over 我, 们 and 去 before it succeeds, and finds
    // nothing in a text without 中.
    const auto known = [](std::string_view c) { return c == codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"中")); };
    EXPECT_EQ(FirstKnownCharacter(codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"我们去中国")), known),
              codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"中")));
    EXPECT_EQ(FirstKnownCharacter(codec::Utf8ToGbk(reinterpret_cast<const char*>(u8"我们")), known), "");
}
