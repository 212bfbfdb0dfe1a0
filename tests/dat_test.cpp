// Checks of the dat folder the data build produced (skipped when there is none).
#include "chain/LinkSearch.h"
#include "db/Database.h"
#include "dict/BuShouTable.h"
#include "dict/Records.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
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
    std::string dir_;
};

}  // namespace

TEST_F(RealDat, CharacterIndexRecordsAreWellFormed) {
    const std::string d = Read("RavOdi.dat");
    ASSERT_EQ(d.size(), dict::RavOdiRecordCount * dict::RavOdiRecordSize);
    std::set<std::string> chars;
    for (int i = 0; i < dict::RavOdiRecordCount; ++i) {
        dict::RavOdiRecord r;
        std::memcpy(r.data(), d.data() + i * dict::RavOdiRecordSize, r.size());
        SCOPED_TRACE(i);
        ASSERT_EQ(dict::RecordCharacter(r).size(), 2u);
        ASSERT_TRUE(chars.insert(std::string(dict::RecordCharacter(r))).second);
        const auto readings = dict::RecordReadings(r);
        ASSERT_LT(readings.size(), dict::RavOdiLayout::ReadingsWidth);  // NUL inside the field
        ASSERT_FALSE(readings.empty());
        ASSERT_EQ(readings.find_first_not_of("abcdefghijklmnopqrstuvwxyz,"), std::string_view::npos);
        ASSERT_TRUE(dict::IsBuShou(dict::RecordRadical(r)));
        ASSERT_GT(dict::RecordStrokes(r), 0);
    }
    EXPECT_EQ(d.substr(0, 2), "\xD2\xBB");  // 一 first, as the source orders it
}

TEST_F(RealDat, IdiomIndexAndWordLists) {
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
            ASSERT_EQ(w.find('\r'), std::string::npos) << name;
        }
    }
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
            q.SetSql(db::IdQuery(table, id));
            q.Open();
            rows += q.HasRow();
            q.Close();
        }
        EXPECT_EQ(rows, count) << file;
        q.SetSql(db::IdQuery(table, count + 1));
        q.Open();
        EXPECT_FALSE(q.HasRow()) << file;
        q.Close();
        conn.Close();
    }
}
