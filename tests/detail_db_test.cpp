/*
 * Checks how dictionary entries are read from keyed database files, searched by meaning and laid
 * out as display text. The database tests write a small file into a temporary directory, point a
 * connection at it with SetDatabase, and then open queries or let the detail readers open and
 * close the connection themselves. Texts go in as UTF-8 through U8 and come out as GBK, so plain
 * literals here are GBK bytes and can be compared directly. Opened handles and the texts read for
 * searching outlive the objects that asked for them, so several tests compare counters before and
 * after, and call CloseCachedHandles once done.
 */
#include "db/Database.h"
#include "db/Schema.h"
#include "detail/DetailView.h"
#include "detail/MeaningSearch.h"
#include "platform/GbkCodec.h"
#include "platform/Error.h"
#include "DbFixture.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qj;

using qjtest::U8;

TEST(DetailView, CharacterEntryBytesExactly) {
    detail::RavOdiEntry e{"中", "zhōng,zhòng", "zhong1,zhong4", "丨", "khk", "简", "一<br>二<br>三", 4, "", ""};
    const std::string hy(49, '-');
    // The bytes are spelled out to pin the GBK output, tone marks included. The literal has to be
    // split before "4)": a hex escape takes in all hex digits that follow, so \xBA4 would be read
    // as one escape.
    EXPECT_EQ(detail::FormatRavOdiEntry(e),
              "\r\n\xBA\xBA\xD7\xD6\xA3\xBA"
              "中(zh\xA8\xAD"
              "ng,zh\xA8\xB0"
              "ng  zhong1,zhong4)(\xB2\xBF\xCA\xD7\xA3\xBA丨)"
              "(\xB1\xCA\xBB\xAD\xCA\xFD\xA3\xBA"
              "4)(\xCE\xE5\xB1\xCA\xA3\xBAkhk)\r\n" +
                  hy + "\r\n简介：简\r\n" + hy + "\r\n详解：一\r\n二\r\n三\r\n\r\n");
    e.bihua.reset();
    e.jijie.clear();
    const std::string t = detail::FormatRavOdiEntry(e);
    EXPECT_NE(t.find("(笔画数：)"), std::string::npos);  // an empty count shows nothing, not 0
    EXPECT_NE(t.find("\r\n简介：\r\n"), std::string::npos);
    // Each <br> gives its own line break, so two in a row leave a blank line. The match is
    // case-sensitive: <BR> stays as it is.
    EXPECT_EQ(detail::ReplaceBr("<br><br>a<BR>"), "\r\n\r\na<BR>");
}

TEST(DetailView, TraditionalFormsAndWordsStandUnderTheHeadLine) {
    detail::RavOdiEntry e{"长", "cháng", "chang2", "长", "tayi", "简", "详", 4, "", ""};
    e.fanti = "長";
    e.zuci = "长期(chángqī)";
    const std::string t = detail::FormatRavOdiEntry(e);
    // Both extra lines belong between the head line and the first rule of hyphens, forms before
    // words.
    EXPECT_NE(t.find("(五笔：tayi)\r\n繁体：長\r\n组词：" + e.zuci + "\r\n---"), std::string::npos) << t;
    e.fanti.clear();
    // With no traditional form the whole line goes, label included, unlike the 简介 label, which
    // stays when its text is empty.
    EXPECT_EQ(detail::FormatRavOdiEntry(e).find("繁体"), std::string::npos);
}

TEST(DetailView, IdiomEntryBytesExactly) {
    detail::ChengYuEntry e{"百战不殆", "bǎi zhàn bù dài", "释", "出<br>", ""};
    const std::string hy(49, '-');
    // Unlike the character entry, the idiom layout leaves <br> in the text untouched. An empty
    // example still keeps its label.
    EXPECT_EQ(detail::FormatChengYuEntry(e), "\r\n成语：百战不殆(b\xA8\xA3i zh\xA8\xA4n b\xA8\xB4 d\xA8\xA4i)\r\n" +
                                                 hy + "\r\n\xA1\xBE\xCA\xCD\xD2\xE5\xA1\xBF\xA3\xBA释\r\n" + hy +
                                                 "\r\n【出处】：出<br>\r\n" + hy + "\r\n【例子】：\r\n\r\n");
}

TEST(Database, QueryByIdReadsByNameAndClosesEveryTime) {
    qjtest::TempDir dir;
    const std::string path = dir / "RavOdi.db";
    qjtest::WriteXhzd(path, {{1, U8(u8"中"), U8(u8"zhōng"), "zhong1", U8(u8"丨"), 4LL, "khk", U8(u8"中间"), ""},
                             {2, U8(u8"⺮"), "zhu", "zhu2", U8(u8"⺮"), std::monostate{}, "", "", ""}});
    db::TDbConnection conn;
    // Built on conn and declared after it, so it is destroyed first.
    db::TDbQuery query(conn);
    conn.SetDatabase(path, qjtest::FixturePassword);
    EXPECT_EQ(db::IdQuery("xhzd", 28), "Select * From [xhzd] Where id=28");

    detail::RavOdiEntry e = detail::ReadRavOdiEntry(conn, query, 1);
    // The reader opens the connection for one entry and must leave it closed, which lets the same
    // conn and query serve the next call.
    EXPECT_FALSE(conn.Connected());
    EXPECT_EQ(e.zi, "中");
    EXPECT_EQ(e.pinyin,
              "zh\xA8\xAD"
              "ng");
    EXPECT_EQ(e.bihua, 4);
    EXPECT_EQ(e.jijie, "中间");
    e = detail::ReadRavOdiEntry(conn, query, 2);
    EXPECT_EQ(e.zi, "\xFE\x71");
    // The count was written as std::monostate and must come back as no value rather than 0, since
    // the formatter treats the two differently.
    EXPECT_FALSE(e.bihua.has_value());

    EXPECT_EQ(e.fanti, "");  // a file without the columns of forms and words
    {
        db::TDbWriter w(path + ".more", qjtest::FixturePassword);
        w.Exec(db::schema::CreateXhzdWithForms);
        w.Insert(db::schema::InsertXhzdWithForms,
                 {1LL, U8(u8"长"), "", "", "", 4LL, "", "", "", U8(u8"長"), U8(u8"长期(chángqī)")});
        w.Insert(db::schema::InsertXhzdWithForms, {2LL, U8(u8"丨"), "", "", "", 1LL, "", "", "", "", ""});
        // The rows are committed before the reads below, which go through conn and not through
        // this writer.
        w.Commit();
        conn.SetDatabase(path + ".more", qjtest::FixturePassword);
        const detail::RavOdiEntry more = detail::ReadRavOdiEntry(conn, query, 1);
        EXPECT_EQ(more.fanti, "長");
        EXPECT_EQ(more.zuci, codec::Utf8ToGbk(U8(u8"长期(chángqī)")));
        EXPECT_EQ(detail::ReadRavOdiEntry(conn, query, 2).zuci, "");
        EXPECT_FALSE(conn.Connected());
        // Back to the first file, which has rows 1 and 2 only, so that id 3 below is missing.
        conn.SetDatabase(path, qjtest::FixturePassword);
    }

    // No row for the number: a clear error, and everything closed for the next display.
    EXPECT_THROW(detail::ReadRavOdiEntry(conn, query, 3), DatabaseError);
    EXPECT_FALSE(conn.Connected());
    EXPECT_EQ(detail::ReadRavOdiEntry(conn, query, 1).zi, "中");
}

TEST(Database, ManyQueriesOnOneOpenConnection) {
    qjtest::TempDir dir;
    const std::string path = dir / "RavOdi.db";
    std::vector<qjtest::XhzdRow> rows;
    for (int i = 1; i <= 50; ++i)
        rows.push_back({i, "z", "", "", "", static_cast<long long>(i), "", "j" + std::to_string(i), ""});
    qjtest::WriteXhzd(path, rows);
    // The counter runs on across tests, so only the difference from here means anything.
    const long long derivations = db::KeyDerivations();
    db::TDbConnection conn;
    db::TDbQuery query(conn);
    conn.SetDatabase(path, qjtest::FixturePassword);
    for (int i = 1; i <= 50; ++i) {
        // The query is given new SQL and opened again without a Close in between; each round must
        // show the new row, not the one before.
        query.SetIdSql("xhzd", i);
        query.Open();
        ASSERT_EQ(query.FieldAsText("jijie"), "j" + std::to_string(i));
    }
    EXPECT_EQ(db::KeyDerivations() - derivations, 1);  // one key derivation for the whole scan
    // A second reader (a detail display, another instance) reads while this one is open.
    db::TDbConnection other;
    db::TDbQuery otherQuery(other);
    other.SetDatabase(path, qjtest::FixturePassword);
    otherQuery.SetIdSql("xhzd", 7);
    otherQuery.Open();
    EXPECT_EQ(otherQuery.FieldAsText("jijie"), "j7");
    // The first query must still be able to move on after the second connection has read from the
    // same file.
    query.SetIdSql("xhzd", 8);
    query.Open();
    EXPECT_EQ(query.FieldAsText("jijie"), "j8");
    query.Close();
    conn.Close();
    // The file is kept open and keyed: later connections derive no key again.
    db::TDbConnection later;
    db::TDbQuery laterQuery(later);
    later.SetDatabase(path, qjtest::FixturePassword);
    laterQuery.SetIdSql("xhzd", 9);
    laterQuery.Open();
    EXPECT_EQ(laterQuery.FieldAsText("jijie"), "j9");
    EXPECT_EQ(db::KeyDerivations() - derivations, 1);
    db::CloseCachedHandles();
}

TEST(Database, ClosingTheConnectionFirstLeavesTheQueryHarmless) {
    qjtest::TempDir dir;
    qjtest::WriteXhzd(dir / "RavOdi.db", {{1, "z", "", "", "", 1LL, "", "j", ""}});
    db::TDbConnection conn;
    db::TDbQuery query(conn);
    conn.SetDatabase(dir / "RavOdi.db", qjtest::FixturePassword);
    query.SetIdSql("xhzd", 1);
    query.Open();
    conn.Close();   // finalizes the statement under the open query
    query.Close();  // nothing left to reset
    EXPECT_FALSE(query.HasRow());
    // Reading a field after the close has to throw rather than hand back text from the finalized
    // statement.
    EXPECT_THROW(query.FieldAsText("jijie"), DatabaseError);
    db::CloseCachedHandles();
}

TEST(Database, GivingTheKeptHandlesBackLeavesAnOpenConnectionWorking) {
    qjtest::TempDir dir;
    qjtest::WriteXhzd(dir / "RavOdi.db",
                      {{1, "a", "", "", "", 1LL, "", "j1", ""}, {2, "b", "", "", "", 1LL, "", "j2", ""}});
    db::TDbConnection conn;
    db::TDbQuery query(conn);
    conn.SetDatabase(dir / "RavOdi.db", qjtest::FixturePassword);
    query.SetIdSql("xhzd", 1);
    query.Open();
    db::CloseCachedHandles();  // the window closes while a display holds its connection
    // The open connection still has its handle: a statement new to it prepares and runs.
    db::TDbQuery other(conn);
    other.SetSql("SELECT jijie FROM xhzd WHERE id=2");
    other.Open();
    EXPECT_EQ(other.FieldAsText("jijie"), "j2");
    // The first query still stands on its row, although the kept handles were given back and
    // another statement ran on the same connection.
    EXPECT_EQ(query.FieldAsText("jijie"), "j1");
    conn.Close();  // the last user gives the handle back
    // Taken after the handle is gone, so the reopening below must cost exactly one derivation. In
    // the scan test above a later connection costs none, because the handle was still kept there.
    const long long derivations = db::KeyDerivations();
    conn.SetDatabase(dir / "RavOdi.db", qjtest::FixturePassword);  // the key was wiped once used
    query.SetIdSql("xhzd", 2);
    query.Open();  // a new opening, keyed anew
    EXPECT_EQ(query.FieldAsText("jijie"), "j2");
    EXPECT_EQ(db::KeyDerivations() - derivations, 1);
    conn.Close();
    db::CloseCachedHandles();
}

TEST(MeaningSearch, KeywordsOnTheUtf8TextInIdOrder) {
    qjtest::TempDir dir;
    // Record 3 is left out to make a gap in the ids. 火 stands only in the second text of records 1
    // and 4, which separates the two scopes.
    qjtest::WriteXhzd(dir / "RavOdi.db", {{1, "a", "", "", "", 1LL, "", U8(u8"清水。"), U8(u8"火")},
                                          {2, "b", "", "", "", 1LL, "", U8(u8"\u4E00\u4E8C"), ""},
                                          {4, "d", "", "", "", 1LL, "", "?", U8(u8"大火")}});
    // Several keywords are alternatives: 木 with 火 hits records 1 and 4 although no record holds 木.
    struct Case {
        std::vector<std::string> keywords;  // GBK as typed
        dict::MeaningScope scope;
        std::vector<int> hits;  // of records 1..5
    } cases[] = {
        {{"水"}, dict::MeaningScope::Jijie, {1}},
        {{"火"}, dict::MeaningScope::Jijie, {}},
        {{"火"}, dict::MeaningScope::Both, {1, 4}},
        {{"木", "火"}, dict::MeaningScope::Both, {1, 4}},
        {{"\xD2\xBB\xB6\xFE"}, dict::MeaningScope::Jijie, {2}},                // 一二 whole
        {{"?"}, dict::MeaningScope::Jijie, {4}},                               // a typed question mark is itself
        {{std::string(1, codec::Unmatchable)}, dict::MeaningScope::Both, {}},  // a character GBK lacks matches nothing
    };
    const long long reads = detail::TMeaningSearch::Reads();
    for (const Case& c : cases) {
        detail::TMeaningSearch search(dir / "RavOdi.db", qjtest::FixturePassword, c.keywords, c.scope);
        std::vector<int> hits;
        for (int n : {5, 1, 2, 3, 4, 0, -1, 99})  // any order: 0, 3, 5 and beyond have no row
            if (search.Matches(n)) hits.push_back(n);
        // The numbers are asked out of order, so the hits are sorted before they are compared with
        // the ascending lists.
        std::sort(hits.begin(), hits.end());
        EXPECT_EQ(hits, c.hits) << c.keywords.front() << " " << static_cast<int>(c.scope);
    }
    // Each table is read once; a file written anew is read anew.
    EXPECT_EQ(detail::TMeaningSearch::Reads() - reads, 2);
    db::CloseCachedHandles();
    qjtest::WriteXhzd(dir / "RavOdi.db", {{3, "c", "", "", "", 1LL, "", U8(u8"水"), ""}});
    detail::TMeaningSearch again(dir / "RavOdi.db", qjtest::FixturePassword, {"水"}, dict::MeaningScope::Jijie);
    // Record 1 held 水 in the former file; a hit here would mean the old texts were still in use.
    EXPECT_FALSE(again.Matches(1));
    EXPECT_TRUE(again.Matches(3));
    db::CloseCachedHandles();
}

TEST(MeaningSearch, AllTextsSearchedAtOnceAnswerAsEachTextAlone) {
    // Records 0..4 as the kept texts hold them: jijie and xiangjie, one after another.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", ""}, {"ab", "cd"}, {"ef", "ab"}, {"", ""}, {"xab", "ba"}};
    // All texts lie end to end in bytes, and at holds where each begins: record r has its jijie at
    // index 2r and its xiangjie at 2r+1. These rows give "abcdefabxabba" with offsets 0, 0, 0, 2,
    // 4, 6, 8, 8, 8, 11, 13.
    detail::MeaningTexts t;
    for (const auto& [j, x] : rows) {
        t.at.push_back(static_cast<std::uint32_t>(t.bytes.size()));
        t.bytes += j;
        t.at.push_back(static_cast<std::uint32_t>(t.bytes.size()));
        t.bytes += x;
    }
    // One closing offset, so that the last text also has an end: five records make eleven offsets.
    t.at.push_back(static_cast<std::uint32_t>(t.bytes.size()));
    // Matches across two texts ("bc", "de", "ax" in the bytes) must not count.
    for (const std::vector<std::string>& keys : std::vector<std::vector<std::string>>{
             {"ab"}, {"bc"}, {"de"}, {"ax"}, {"ba"}, {"cd", "ef"}, {"zz"}, {"b"}, {"abx"}})
        for (dict::MeaningScope scope : {dict::MeaningScope::Jijie, dict::MeaningScope::Both}) {
            const bool both = scope == dict::MeaningScope::Both;
            const std::vector<bool> got = detail::RecordsHolding(t, keys, both);
            // One answer per record, not per text. It is an ASSERT because the loop below indexes
            // got by record.
            ASSERT_EQ(got.size(), rows.size());
            for (std::size_t r = 0; r < rows.size(); ++r)
                EXPECT_EQ(got[r], detail::MeaningHolds(keys, scope, rows[r].first, both ? rows[r].second : ""))
                    << keys.front() << " scope " << both << " record " << r;
        }
}

TEST(DetailView, OverlongFieldsAreCutWithAMark) {
    EXPECT_EQ(detail::BoundField("短"), "短");
    const std::string run(detail::MaxUnbrokenRun + 100, 'a');
    const std::string cut = detail::BoundField("前" + run);
    // The limit counts only the unbroken run: the character in front of it is kept in addition to
    // the full MaxUnbrokenRun letters.
    EXPECT_EQ(cut, "前" + std::string(detail::MaxUnbrokenRun, 'a') + detail::CutMark);
    // The spaces keep the runs short, so here only the limit on the whole field can cut.
    std::string words;
    while (words.size() < detail::MaxFieldBytes + 10) words += "ab ";
    EXPECT_EQ(detail::BoundField(words).size(), detail::MaxFieldBytes + std::string(detail::CutMark).size());
    // 60000 bytes are 30000 two-byte characters without a space; neither limit may touch them.
    std::string chinese;
    while (chinese.size() < 60000) chinese += "中";
    EXPECT_EQ(detail::BoundField(chinese), chinese);  // the longest entries are whole
}

TEST(Database, FailuresNameTheFileNeverThePassword) {
    qjtest::TempDir dir;
    const std::string path = dir / "ChengYu.db";
    qjtest::WriteChengYuDb(path, {{1, "a", "", "", "", ""}});
    qjtest::WriteXhzd(dir / "RavOdi.db", {});

    // Each case has one thing wrong, and said is what the message must contain besides the file
    // name.
    struct Case {
        std::string file, password, table, column, said;
    } cases[] = {
        {dir / "missing.db", qjtest::FixturePassword, "ChengYu", "ChengYu", "不存在"},
        {path, "wrong-secret", "ChengYu", "ChengYu", "密码设置不对"},
        {path, "", "ChengYu", "ChengYu", "无法设置密码"},  // the key refused, not read unkeyed
        {dir / "RavOdi.db", qjtest::FixturePassword, "ChengYu", "ChengYu", "ChengYu"},  // no such table
        {path, qjtest::FixturePassword, "ChengYu", "NoSuchColumn", "NoSuchColumn"},
    };
    for (const Case& c : cases) {
        db::TDbConnection conn;
        db::TDbQuery query(conn);
        // This stands outside the try block, so a wrong file or password must not throw here but
        // only once the query is used.
        conn.SetDatabase(c.file, c.password);
        try {
            query.SetIdSql(c.table, 1);
            query.Open();
            query.FieldAsText(c.column);
            // Reached only when nothing threw, which is itself a failure.
            ADD_FAILURE() << c.file << " " << c.column;
        } catch (const DatabaseError& e) {
            const std::string msg = e.what();
            // Only the name after the last slash is required. Without a slash, npos + 1 wraps to 0
            // and the whole string is looked for.
            EXPECT_NE(msg.find(c.file.substr(c.file.rfind('/') + 1)), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.said), std::string::npos) << msg;
            // Finding an empty string succeeds at position 0, so the check below could not hold
            // for an empty password.
            if (!c.password.empty()) {
                EXPECT_EQ(msg.find(c.password), std::string::npos) << msg;
            }
        }
    }
}
