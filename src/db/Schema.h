#pragma once
// The tables of the two detail databases, as the data build writes them and the program
// and its tests read them.
namespace qj::db::schema {

inline constexpr char XhzdTable[] = "xhzd";
inline constexpr char CreateXhzd[] =
    "CREATE TABLE xhzd (id INTEGER PRIMARY KEY, zi TEXT, pinyin TEXT, py TEXT, bushou TEXT, bihua INTEGER, "
    "wubi TEXT, jijie TEXT, xiangjie TEXT)";
inline constexpr char InsertXhzd[] = "INSERT INTO xhzd VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)";

// The short explanations again, in a table of their own, so that a search of them reads a
// sixth of the file instead of every entry whole.
inline constexpr char CreateJijie[] = "CREATE TABLE xhzd_jijie (id INTEGER PRIMARY KEY, jijie TEXT)";
inline constexpr char InsertJijie[] = "INSERT INTO xhzd_jijie VALUES (?1,?2)";
inline constexpr char ScanJijie[] = "SELECT id, jijie FROM xhzd_jijie ORDER BY id";
// The data build's table has two more columns, the lines an entry shows beside its
// explanations: the traditional forms and the commonest words with the character. Files
// written before them lack the columns.
inline constexpr char CreateXhzdWithForms[] =
    "CREATE TABLE xhzd (id INTEGER PRIMARY KEY, zi TEXT, pinyin TEXT, py TEXT, bushou TEXT, bihua INTEGER, "
    "wubi TEXT, jijie TEXT, xiangjie TEXT, fanti TEXT, zuci TEXT)";
inline constexpr char InsertXhzdWithForms[] = "INSERT INTO xhzd VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)";

inline constexpr char ScanBoth[] = "SELECT id, jijie, xiangjie FROM xhzd ORDER BY id";

inline constexpr char ChengYuTable[] = "ChengYu";
inline constexpr char CreateChengYu[] =
    "CREATE TABLE ChengYu (id INTEGER PRIMARY KEY, ChengYu TEXT, PinYin TEXT, DianGu TEXT, ChuChu TEXT, LiZi TEXT)";
inline constexpr char InsertChengYu[] = "INSERT INTO ChengYu VALUES (?1,?2,?3,?4,?5,?6)";

}  // namespace qj::db::schema

namespace qj::db::schema {
// Cipher pages of 16 KiB: each page is decrypted and authenticated as a whole. The
// whole-table reads of the meaning search pay that a quarter as often as with 4 KiB (its
// first search 114 -> 95 ms), and a look-up from the command line reads a few pages, each a
// quarter of a 64 KiB one (5.9 -> 5.6 ms a process).
inline constexpr int CipherPageSize = 16384;
// The key is stretched from the password this many rounds, set when a file is written and
// when it is opened. The password stands in the settings beside the files, so stretching it
// protects nothing, while SQLCipher's own 64,000 rounds cost about 50 ms at every open.
inline constexpr int KdfIterations = 256;
}  // namespace qj::db::schema
