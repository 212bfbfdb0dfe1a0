// Checks of the dat folder the data build produced (skipped when there is none): the
// records, the readings, and the texts a reader sees.
#define SQLITE_HAS_CODEC 1
#include "DataBuild.h"
#include "Report.h"
#include "Pinyin.h"
#include "Sources.h"
#include "Strings.h"
#include "chain/LinkSearch.h"
#include "db/Database.h"
#include "detail/MeaningSearch.h"
#include "detail/StrokeData.h"
#include "dict/BuShouTable.h"
#include "platform/TextLines.h"
#include "dict/CharSearch.h"
#include "dict/Records.h"
#include "platform/GbkCodec.h"
#include "platform/IniFile.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace qj;
namespace fs = std::filesystem;

namespace {

std::string DatDir() {
    if (const char* e = std::getenv("QJ_REAL_DAT_DIR"); e && *e) return e;
    return QJ_REAL_DAT_DIR;
}

class RealDat : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = DatDir();
        if (dir_.empty() || !fs::exists(fs::path(dir_) / "RavOdi.dat")) GTEST_SKIP() << "no built dat folder";
    }
    std::string Read(const char* name) const {
        std::ifstream f(fs::path(dir_) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::string Password() const { return TIniFile(dir_ + "/app.ini").ReadString("database", "password", ""); }
    // Rows of a table as the database holds them (UTF-8), column by column.
    std::vector<std::vector<std::string>> Rows(const char* file, const char* sql) const {
        db::TDbConnection conn;
        conn.SetDatabase(dir_ + "/" + file, Password());
        conn.Open();
        sqlite3_stmt* st = nullptr;
        std::vector<std::vector<std::string>> out;
        if (sqlite3_prepare_v2(conn.Handle(), sql, -1, &st, nullptr) != SQLITE_OK) return out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }
    dict::RavOdiRecord Record(const std::string& index, int i) const {
        dict::RavOdiRecord r;
        std::memcpy(r.data(), index.data() + static_cast<std::size_t>(i) * dict::RavOdiRecordSize, r.size());
        return r;
    }
    std::string dir_;
};

bool IsHan(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FFF; }

bool HasHan(const std::string& s) {
    for (char32_t cp : utf8::Decode(s))
        if (IsHan(cp)) return true;
    return false;
}

}  // namespace

TEST_F(RealDat, CharacterIndexRecordsAreWellFormedAndEveryReadingIsPinyin) {
    const std::string d = Read("RavOdi.dat");
    ASSERT_EQ(d.size(), dict::RavOdiRecordCount * dict::RavOdiRecordSize);
    const auto rows = Rows("RavOdi.db", "SELECT py FROM xhzd ORDER BY id");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(dict::RavOdiRecordCount));
    // The tone table holds the readings the index searches; the entry may show more (the
    // 1983 dictionary's), never fewer.
    const std::vector<std::string> toneLines = qj::SplitLines(Read("PinYinTone.txt"));
    ASSERT_GE(toneLines.size(), static_cast<std::size_t>(dict::RavOdiRecordCount));
    std::set<std::string> chars;
    int withoutReading = 0;
    for (int i = 0; i < dict::RavOdiRecordCount; ++i) {
        const dict::RavOdiRecord r = Record(d, i);
        SCOPED_TRACE(i);
        ASSERT_EQ(dict::RecordCharacter(r).size(), 2u);
        ASSERT_TRUE(chars.insert(std::string(dict::RecordCharacter(r))).second);
        const std::string_view readings = dict::RecordReadings(r);
        ASSERT_LT(readings.size(), dict::RavOdiLayout::ReadingsWidth);  // NUL inside the field
        withoutReading += readings.empty();
        // Every reading is syllables of Mandarin with their tones (瓧 shi2wa3 is one reading);
        // the index holds them toneless and distinct.
        std::vector<std::string> toneless;
        const std::vector<std::string> shown = qjdata::SplitOn(rows[static_cast<std::size_t>(i)][0], ',');
        for (const std::string& numbered : qjdata::SplitOn(toneLines[static_cast<std::size_t>(i)], ',')) {
            ASSERT_NE(std::find(shown.begin(), shown.end(), numbered), shown.end()) << numbered;
            if (numbered.empty()) continue;
            std::string letters, all;
            for (char c : numbered) {
                if (c >= '1' && c <= '5') {
                    ASSERT_TRUE(qjdata::IsSyllable(letters)) << numbered;
                    all += letters;
                    letters.clear();
                } else {
                    letters += c;
                }
            }
            ASSERT_TRUE(letters.empty()) << numbered;
            if (std::find(toneless.begin(), toneless.end(), all) == toneless.end()) toneless.push_back(all);
        }
        // The tone table gives the most used reading first; the index keeps the order the
        // pinyin search was built on. Both hold the same readings, unless the field is full.
        std::string joined;
        for (const std::string& t : toneless) joined += (joined.empty() ? "" : ",") + t;
        std::vector<std::string> indexed = qjdata::SplitOn(std::string(readings), ',');
        if (readings.empty()) indexed.clear();
        std::set<std::string> distinct(indexed.begin(), indexed.end());
        ASSERT_EQ(distinct.size(), indexed.size()) << readings;
        for (const std::string& t : indexed)
            ASSERT_NE(std::find(toneless.begin(), toneless.end(), t), toneless.end()) << readings;
        if (joined.size() <= 19) {
            ASSERT_EQ(indexed.size(), toneless.size()) << readings;
        }
        ASSERT_TRUE(dict::IsBuShou(dict::RecordRadical(r)));
        ASSERT_GT(dict::RecordStrokes(r), 0);
    }
    EXPECT_LE(withoutReading, 1);           // 烪: no source gives a Mandarin reading
    EXPECT_EQ(d.substr(0, 2), "\xD2\xBB");  // 一 first, as the source orders it
}

TEST_F(RealDat, ModernReadingsFindTheirCharactersAndHistoricalOnesDoNot) {
    const std::string d = Read("RavOdi.dat");
    std::map<std::string, std::string> readings;  // GBK character to its readings field
    for (int i = 0; i < dict::RavOdiRecordCount; ++i) {
        const dict::RavOdiRecord r = Record(d, i);
        readings[codec::GbkToUtf8(dict::RecordCharacter(r))] = std::string(dict::RecordReadings(r));
    }
    struct Case {
        const char* ch;
        const char* typed;
        bool found;
    };
    for (const Case& c : {Case{"长", "chang", true},
                          {"长", "zhang", true},
                          {"乐", "le", true},
                          {"乐", "yue", true},
                          {"行", "xing", true},
                          {"行", "hang", true},
                          {"重", "zhong", true},
                          {"重", "chong", true},
                          {"着", "zhe", true},
                          {"着", "zhao", true},
                          {"不", "fu", false},
                          {"之", "zhu", false},
                          {"罢", "b", true},
                          {"女", "ru", false}}) {
        EXPECT_EQ(dict::MatchPinYin(readings[c.ch], c.typed), c.found) << c.ch << " " << c.typed;
    }
    EXPECT_NE(readings["着"].find("zhuo"), std::string::npos);
}

// 同“鸡”。 or “了”的繁体字。, under each reading the two forms share (jī / 同“鸡”。).
bool IsPointer(const std::string& jijie) {
    qjdata::Reading r;
    bool any = false;
    for (const std::string& l : qjdata::SplitBr(jijie)) {
        if (qjdata::ParseReading(l, r)) continue;
        if (!(l.starts_with("同“") || l.starts_with("“")) || utf8::Decode(l).size() >= 12) return false;
        any = true;
    }
    return any;
}

TEST_F(RealDat, CommonCharacterTextsAreCleanAndCoverageHolds) {
    const auto rows = Rows("RavOdi.db", "SELECT zi, pinyin, py, jijie, xiangjie FROM xhzd ORDER BY id");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(dict::RavOdiRecordCount));
    qjdata::Options o{QJ_SOURCES_DIR, QJ_UNIHAN_DIR, "", "", ""};
    const qjdata::SourceSet sources = qjdata::LoadSources(o);
    std::vector<qjdata::CommonTexts> common;
    int basic = 0, detailed = 0, pointer = 0, english = 0, nothing = 0;
    std::map<std::string, const std::vector<std::string>*> byChar;
    for (const auto& r : rows) {
        // The numbered readings follow the marked ones syllable for syllable.
        ASSERT_EQ(qjdata::SplitOn(r[1], ',').size(), qjdata::SplitOn(r[2], ',').size()) << r[0];
        if (sources.detailOf.count(r[0])) common.push_back({r[0], qjdata::SplitBr(r[3]), qjdata::SplitBr(r[4])});
        const std::string& j = r[3];
        detailed += !r[4].empty();
        if (j.empty()) ++nothing;
        else if (j.starts_with("英文释义")) ++english;
        else if (IsPointer(j)) ++pointer;
        else ++basic;
        byChar[r[0]] = &r;
    }
    EXPECT_EQ(common.size(), 3500u);
    const qjdata::TextDefects d = qjdata::MeasureDefects(common, sources);
    EXPECT_EQ(d.orphanMendable, 0);
    EXPECT_EQ(d.rawHeader, 0);
    EXPECT_EQ(d.detailHeader, 0);
    EXPECT_EQ(d.englishGloss, 0);
    EXPECT_EQ(d.codeLines, 0);
    EXPECT_EQ(d.emptyNumbers, 0);
    EXPECT_EQ(d.cutSenses, 0);
    EXPECT_EQ(d.boxDrawing, 0);
    EXPECT_LT(d.medianLength, 200);
    // The coverage does not fall below what the data sets gave before their texts were cleaned.
    // 瞭 lost 睺's text (hóu 半盲) and points at 了; three texts of the source's own, 同欤” and
    // the like, read 同“欤”。 now that their quote is whole, and are counted as pointers here,
    // and so are 49 that are a reading and a pointer (jī / 同“鸡”。), the form pointers have now,
    // and 您's “你”的敬称。, and 叁 柒 壹's “三”的大写。, and 幞's ⒈同 “袱”。 without its blank,
    // and 洩's 同“泄”。 without 绁's entry that the source ran into it.
    EXPECT_GE(basic, 14720);
    EXPECT_GE(detailed, 7047);
    EXPECT_GE(basic + pointer, 14779 + 2683);
    EXPECT_GE(basic + pointer + english, 14779 + 2683 + 1456);
    EXPECT_LE(nothing, 1905);
    for (const char* ch : {"铝", "屎", "啰", "囱", "中", "长"}) {
        const std::string jijie = byChar.count(ch) ? (*byChar[ch])[3] : "";
        EXPECT_TRUE(HasHan(jijie)) << ch;
    }
    EXPECT_EQ((*byChar["鷄"])[3], "jī<br>同“鸡”。");
    EXPECT_EQ((*byChar["瞭"])[3], "liǎo<br>“了”的繁体字。");  // 了's text explains no liào
    const std::string chang = (*byChar["长"])[4];
    EXPECT_NE(chang.find("長"), std::string::npos);
    EXPECT_EQ(chang.find("閘"), std::string::npos);
}

TEST_F(RealDat, IdiomIndexWordListsAndTexts) {
    const std::string d = Read("ChengYu.dat");
    ASSERT_EQ(d.size(), dict::ChengYuRecordCount * dict::ChengYuRecordSize);
    std::set<std::string> idioms;
    for (int i = 0; i < dict::ChengYuRecordCount; ++i) {
        const char* p = d.data() + i * dict::ChengYuRecordSize;
        const std::size_t n = strnlen(p, dict::ChengYuRecordSize);
        ASSERT_LE(n, dict::ChengYuMaxText) << i;
        ASSERT_GE(n, 4u) << i;
        ASSERT_TRUE(idioms.insert(std::string(p, n)).second) << i;
    }
    for (const char* name : {"ChengYu.txt", "MinChengYu.txt"}) {
        const auto list = chain::LoadWordList(dir_ + "/" + name);
        EXPECT_GT(list.size(), 5000u) << name;
        for (const std::string& w : list) {
            ASSERT_FALSE(w.empty()) << name;
            ASSERT_LE(w.size(), dict::ChengYuMaxText) << name;
        }
    }
    const auto rows = Rows("ChengYu.db", "SELECT ChengYu, PinYin, DianGu, ChuChu, LiZi FROM ChengYu ORDER BY id");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(dict::ChengYuRecordCount));
    std::map<std::string, std::string> reading;
    for (const auto& r : rows) {
        for (const std::string& t : r) {
            ASSERT_EQ(t.find("★"), std::string::npos) << r[0];
            for (char32_t cp : utf8::Decode(t)) ASSERT_FALSE(utf8::IsPrivateUse(cp)) << r[0];
            ASSERT_FALSE(t.starts_with("。")) << r[0];
        }
        EXPECT_EQ(qjdata::ParseSyllables(r[1]).size(), qjdata::IdiomCharacters(r[0]).size()) << r[0];
        reading[r[0]] = r[1];
    }
    for (auto [w, r] : std::map<std::string, std::string>{{"物美价廉", "wù měi jià lián"},
                                                          {"官运亨通", "guān yùn hēng tōng"},
                                                          {"一览无遗", "yī lǎn wú yí"},
                                                          {"苍白无力", "cāng bái wú lì"},
                                                          {"有的放矢", "yǒu dì fàng shǐ"},
                                                          {"卑谄足恭", "bēi chǎn jù gōng"}})
        EXPECT_EQ(reading[w], r) << w;
}

TEST_F(RealDat, EveryRecordHasItsDatabaseRow) {
    for (auto [file, table, count] : {std::tuple{"RavOdi.db", "xhzd", dict::RavOdiRecordCount},
                                      std::tuple{"ChengYu.db", "ChengYu", dict::ChengYuRecordCount}}) {
        db::TDbConnection conn;
        conn.SetDatabase(dir_ + "/" + file, Password());
        conn.Open();
        db::TDbQuery q(conn);
        int rows = 0;
        for (int id = 1; id <= count; ++id) {
            q.SetIdSql(table, id);
            q.Open();
            rows += q.HasRow();
            q.Close();
        }
        EXPECT_EQ(rows, count) << file;
        q.SetIdSql(table, count + 1);
        q.Open();
        EXPECT_FALSE(q.HasRow()) << file;
        q.Close();
        conn.Close();
    }
}

TEST_F(RealDat, StrokeOrderForEveryCommonCharacter) {
    detail::TStrokeFile strokes(dir_ + "/BiShun.dat");
    EXPECT_GE(strokes.Count(), 9000u);
    const auto common =
        nlohmann::json::parse(qjdata::ReadDataSet(QJ_SOURCES_DIR, "mapull/char_common_detail.json", "QJ_SOURCES_DIR"));
    int checked = 0;
    for (const auto& e : common) {
        const std::string ch = e.value("char", "");
        const auto s = strokes.Find(codec::Utf8ToGbk(ch));
        ASSERT_TRUE(s && !s->empty()) << ch;
        for (const detail::Stroke& k : *s) {
            ASSERT_GE(k.median.size(), 2u) << ch;
            ASSERT_EQ(k.outline.front().op, detail::OutlineOp::Move) << ch;
            ASSERT_EQ(k.outline.back().op, detail::OutlineOp::Close) << ch;
            for (const detail::StrokePoint& p : k.median) ASSERT_TRUE(p.y > -10 && p.y < 1100) << ch;  // flipped
        }
        ++checked;
    }
    EXPECT_EQ(checked, 3500);
    struct Case {
        const char* ch;
        std::size_t strokes;
        std::vector<int> radical;
    };
    for (const Case& c : {Case{"中", 4, {3}}, {"长", 4, {}}, {"龜", 18, {}}, {"好", 6, {0, 1, 2}}}) {
        const auto s = strokes.Find(codec::Utf8ToGbk(c.ch));
        ASSERT_TRUE(s) << c.ch;
        EXPECT_EQ(s->size(), c.strokes) << c.ch;
        std::vector<int> radical;
        for (std::size_t i = 0; i < s->size(); ++i)
            if ((*s)[i].radical) radical.push_back(static_cast<int>(i));
        EXPECT_EQ(radical, c.radical) << c.ch;
    }
    // 中's first stroke, the left vertical, starts at the top: y grows downwards.
    const auto zhong = strokes.Find(codec::Utf8ToGbk("中"));
    EXPECT_LT(zhong->front().median.front().y, zhong->front().median.back().y);
}

TEST_F(RealDat, AnEntryShowsItsMostUsedReadingFirst) {
    std::map<std::string, std::pair<std::string, std::string>> shown;  // character to its readings, marked and numbered
    for (const auto& r : Rows("RavOdi.db", "SELECT zi, pinyin, py FROM xhzd")) shown[r[0]] = {r[1], r[2]};
    for (auto [ch, first, numbered] : {std::tuple{"地", "dì,", "di4,"},
                                       {"长", "cháng,", "chang2,zhang3"},
                                       {"重", "zhòng,", "zhong4,"},
                                       {"给", "gěi,", "gei3,"},
                                       {"的", "de,", "de5,"},
                                       {"了", "le,", "le5,"},
                                       {"行", "xíng,", "xing2,"}}) {
        EXPECT_EQ(shown[ch].first.find(first), 0u) << ch << " " << shown[ch].first;
        EXPECT_EQ(shown[ch].second.find(numbered), 0u) << ch << " " << shown[ch].second;
    }
}

// The chain from every head of both word lists, as the window asks for it (unlimited length,
// from the first line), against the digests the search gave when they were written. A new
// word list means new digests: QJ_WRITE_CHAIN_FIXTURE=1 writes them instead of comparing.
TEST_F(RealDat, EveryHeadOfBothWordListsGivesTheChainItGaveBefore) {
    const auto digest = [](const chain::LinkOutcome& o) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (unsigned char c : o.text + "|" + std::to_string(o.nextLinkStart) + "|" + std::to_string(o.chains))
            h = (h ^ c) * 1099511628211ull;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        return std::string(hex);
    };
    std::string got;
    for (const char* list : {"ChengYu.txt", "MinChengYu.txt"}) {
        const std::vector<std::string> words = chain::LoadWordList(dir_ + "/" + list);
        std::set<std::string> seen;
        chain::LinkHooks hooks;
        hooks.tick = [] { return 0u; };  // the time budget never ends a search here
        for (const std::string& w : words) {
            if (w.size() < 2 || !seen.insert(w.substr(0, 2)).second) continue;
            const chain::LinkOutcome o =
                chain::LinkChengYu(words, 0, w.substr(0, 2), chain::WantedLength(0, words.size()), hooks);
            char head[8];
            std::snprintf(head, sizeof head, "%02X%02X", static_cast<unsigned char>(w[0]),
                          static_cast<unsigned char>(w[1]));
            got += std::string(list) + "\t" + head + "\t" + digest(o) + "\n";
        }
    }
    if (const char* e = std::getenv("QJ_WRITE_CHAIN_FIXTURE"); e && *e == '1') {
        std::ofstream(QJ_CHAIN_FIXTURE, std::ios::binary) << got;
        GTEST_SKIP() << "wrote " << QJ_CHAIN_FIXTURE;
    }
    std::ifstream f(QJ_CHAIN_FIXTURE, std::ios::binary);
    const std::string want{std::istreambuf_iterator<char>(f), {}};
    ASSERT_FALSE(want.empty()) << QJ_CHAIN_FIXTURE;
    const std::vector<std::string> a = qjdata::SplitOn(want, '\n'), b = qjdata::SplitOn(got, '\n');
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
}

// The meaning search finds its keywords in all the kept texts at once; on the real texts it
// must answer every record as a search of that record's own texts does.
TEST_F(RealDat, TheMeaningSearchAnswersEveryRecordAsItsOwnTextsDo) {
    const auto rows = Rows("RavOdi.db", "SELECT id, jijie, xiangjie FROM xhzd ORDER BY id");
    ASSERT_FALSE(rows.empty());
    for (const char* typed : {"水", "火 山", "一", "的", "。", "古同"})
        for (dict::MeaningScope scope : {dict::MeaningScope::Jijie, dict::MeaningScope::Both}) {
            std::vector<std::string> keys;
            for (const std::string& k : qjdata::SplitOn(typed, ' ')) keys.push_back(codec::Utf8ToGbk(k));
            detail::TMeaningSearch search(dir_ + "/RavOdi.db", Password(), keys, scope);
            const auto jijie = Rows("RavOdi.db", "SELECT id, jijie FROM xhzd_jijie ORDER BY id");
            std::map<long long, std::string> shortText;
            for (const auto& r : jijie) shortText[std::stoll(r[0])] = r[1];
            std::vector<std::string> utf8 = qjdata::SplitOn(typed, ' ');
            int hits = 0;
            for (const auto& r : rows) {
                const long long id = std::stoll(r[0]);
                const bool both = scope == dict::MeaningScope::Both;
                const std::string& j = both || jijie.empty() ? r[1] : shortText[id];
                const bool want = detail::MeaningHolds(utf8, scope, j, both ? r[2] : "");
                ASSERT_EQ(search.Matches(static_cast<int>(id)), want) << typed << " record " << id;
                hits += want;
            }
            EXPECT_GT(hits, 0) << typed;
        }
    db::CloseCachedHandles();
}
