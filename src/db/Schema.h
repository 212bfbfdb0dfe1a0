#pragma once
// The tables of the two detail databases, as the data build writes them and the program
// and its tests read them.
namespace qj::db::schema {

inline constexpr char XhzdTable[] = "xhzd";
inline constexpr char CreateXhzd[] =
    "CREATE TABLE xhzd (id INTEGER PRIMARY KEY, zi TEXT, pinyin TEXT, py TEXT, bushou TEXT, bihua INTEGER, "
    "wubi TEXT, jijie TEXT, xiangjie TEXT)";
inline constexpr char InsertXhzd[] = "INSERT INTO xhzd VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)";

inline constexpr char ChengYuTable[] = "ChengYu";
inline constexpr char CreateChengYu[] =
    "CREATE TABLE ChengYu (id INTEGER PRIMARY KEY, ChengYu TEXT, PinYin TEXT, DianGu TEXT, ChuChu TEXT, LiZi TEXT)";
inline constexpr char InsertChengYu[] = "INSERT INTO ChengYu VALUES (?1,?2,?3,?4,?5,?6)";

}  // namespace qj::db::schema

namespace qj::db::schema {
// Cipher pages of 4 KiB: a fifth of the pages to decrypt and authenticate than SQLCipher's
// default 1 KiB, for the whole-table reads of the meaning search.
inline constexpr int CipherPageSize = 4096;
}  // namespace qj::db::schema
