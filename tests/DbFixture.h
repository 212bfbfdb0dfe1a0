/*
 * Builds the two detail databases on disk through TDbWriter: the schema's table is created first,
 * then one row is inserted for each struct given, and a single commit ends the work.
 */
#pragma once
// Small encrypted detail databases for the tests.
#include "db/Database.h"
#include "db/Schema.h"

#include <string>
#include <vector>

namespace qjtest {

inline constexpr char FixturePassword[] = "fixture-key";

struct XhzdRow {
    long long id;
    std::string zi, pinyin, py, bushou;
    // The writer's own value type instead of a plain number, so the stroke count is handed over in
    // whatever kind a test puts in the row.
    qj::db::TDbWriter::Value bihua;
    std::string wubi, jijie, xiangjie;
};

// Texts are given in UTF-8, as the databases store them.
inline void WriteXhzd(const std::string& path, const std::vector<XhzdRow>& rows,
                      const char* password = FixturePassword) {
    qj::db::TDbWriter w(path, password);
    w.Exec(qj::db::schema::CreateXhzd);
    // The list follows the order of the struct's fields; a change of the insert statement's
    // columns has to be made here too.
    for (const XhzdRow& r : rows)
        w.Insert(qj::db::schema::InsertXhzd,
                 {r.id, r.zi, r.pinyin, r.py, r.bushou, r.bihua, r.wubi, r.jijie, r.xiangjie});
    w.Commit();
}

struct ChengYuRow {
    long long id;
    std::string ChengYu, PinYin, DianGu, ChuChu, LiZi;
};

inline void WriteChengYuDb(const std::string& path, const std::vector<ChengYuRow>& rows,
                           const char* password = FixturePassword) {
    qj::db::TDbWriter w(path, password);
    w.Exec(qj::db::schema::CreateChengYu);
    for (const ChengYuRow& r : rows)
        w.Insert(qj::db::schema::InsertChengYu, {r.id, r.ChengYu, r.PinYin, r.DianGu, r.ChuChu, r.LiZi});
    w.Commit();
}

}  // namespace qjtest
