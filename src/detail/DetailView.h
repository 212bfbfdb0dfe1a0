#pragma once
// The texts of the two detail panes, GBK with CR LF line ends.
#include <optional>
#include <string>
#include <string_view>

namespace qj::db {
class TDbConnection;
class TDbQuery;
}  // namespace qj::db

namespace qj::detail {

inline constexpr char SeparatorLine[] = "-------------------------------------------------\r\n";  // 49 hyphens

struct RavOdiEntry {
    std::string zi, pinyin, py, bushou, wubi, jijie, xiangjie;
    std::optional<long long> bihua;  // an empty column shows nothing after its colon
    // Shown under the head line where the file has them: the traditional forms, and the
    // commonest words with the character and their readings.
    std::string fanti, zuci;
};

struct ChengYuEntry {
    std::string ChengYu, PinYin, DianGu, ChuChu, LiZi;
};

// Every "<br>" becomes CR LF.
std::string ReplaceBr(std::string text);

// A field as the pane shows it. A text pane lays out a long run without a place to break in
// time that grows with the square of its length, so a field is cut, with a mark, where such a
// run grows past a few thousand bytes or the field past any entry of the dictionary.
inline constexpr std::size_t MaxFieldBytes = 96 * 1024;
inline constexpr std::size_t MaxUnbrokenRun = 4096;
inline constexpr char CutMark[] = "……（以下过长，从略）";
std::string BoundField(std::string gbk);

std::string FormatRavOdiEntry(const RavOdiEntry& e);  // "<br>" already replaced
std::string FormatChengYuEntry(const ChengYuEntry& e);

// The connection is pointed at the right database by the caller. Query by id, read the
// row, and close query and connection whatever happens. No row throws a DatabaseError.
RavOdiEntry ReadRavOdiEntry(db::TDbConnection& conn, db::TDbQuery& query, int id);
ChengYuEntry ReadChengYuEntry(db::TDbConnection& conn, db::TDbQuery& query, int id);

}  // namespace qj::detail
