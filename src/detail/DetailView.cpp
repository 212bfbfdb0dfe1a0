#include "detail/DetailView.h"

#include "db/Database.h"
#include "db/Schema.h"
#include "platform/Error.h"
#include "platform/ScopeExit.h"
#include "platform/GbkText.h"

#include <cstdio>

namespace qj::detail {

std::string ReplaceBr(std::string text) {
    // Replacing a tag never forms a new one, so one pass from the start is the same as
    // searching again from the start after every replacement.
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("<br>", from)) != std::string::npos; from = at + 4) {
        out.append(text, from, at - from);
        out += "\r\n";
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string BoundField(std::string gbk) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < gbk.size();) {
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        // Bytes of two-byte characters, blanks and line ends are places a line can break.
        const bool breaks = c <= 0x20 || gbk::IsLeadByte(c);
        run = breaks ? 0 : run + 1;
        if (run > MaxUnbrokenRun || i >= MaxFieldBytes) {
            gbk.resize(i);
            gbk += CutMark;
            return gbk;
        }
        i += gbk::IsLeadByte(c) && i + 1 < gbk.size() ? 2 : 1;
    }
    return gbk;
}

std::string FormatRavOdiEntry(const RavOdiEntry& e) {
    std::string t = "\r\n汉字：" + e.zi;
    t += "(" + e.pinyin + "  ";
    t += e.py + ")";
    t += "(部首：" + e.bushou + ")";
    t += "(笔画数：";
    if (e.bihua) t += std::to_string(*e.bihua);
    t += ")";
    t += "(五笔：" + e.wubi + ")\r\n";
    if (!e.fanti.empty()) t += "繁体：" + e.fanti + "\r\n";
    if (!e.zuci.empty()) t += "组词：" + e.zuci + "\r\n";
    t += SeparatorLine;
    t += "简介：" + e.jijie + "\r\n";
    t += SeparatorLine;
    t += "详解：" + e.xiangjie + "\r\n\r\n";
    return ReplaceBr(std::move(t));
}

std::string FormatChengYuEntry(const ChengYuEntry& e) {
    std::string t = "\r\n成语：" + e.ChengYu;
    t += "(" + e.PinYin + ")\r\n";
    t += SeparatorLine;
    t += "【释义】：" + e.DianGu + "\r\n";
    t += SeparatorLine;
    t += "【出处】：" + e.ChuChu + "\r\n";
    t += SeparatorLine;
    t += "【例子】：" + e.LiZi + "\r\n\r\n";
    return t;
}

namespace {

// Fetches row id of the table and reads it; query and connection close on every way out,
// so that the next display starts clean.
template <typename Read>
void ReadRow(db::TDbConnection& conn, db::TDbQuery& query, std::string_view table, int id, Read read) {
    ScopeExit close([&] {
        query.Close();
        conn.Close();
    });
    query.SetIdSql(table, id);
    query.Open();
    if (!query.HasRow())
        throw DatabaseError("数据库中没有第 " + std::to_string(id) + " 条记录（表 " + std::string(table) +
                            "），数据不完整");
    read();
}

}  // namespace

RavOdiEntry ReadRavOdiEntry(db::TDbConnection& conn, db::TDbQuery& query, int id) {
    RavOdiEntry e;
    ReadRow(conn, query, db::schema::XhzdTable, id, [&] {
        e.zi = BoundField(query.FieldAsText("zi"));
        e.pinyin = BoundField(query.FieldAsText("pinyin"));
        e.py = BoundField(query.FieldAsText("py"));
        e.bushou = BoundField(query.FieldAsText("bushou"));
        e.bihua = query.FieldAsInteger("bihua");
        e.wubi = BoundField(query.FieldAsText("wubi"));
        e.jijie = BoundField(query.FieldAsText("jijie"));
        e.xiangjie = BoundField(query.FieldAsText("xiangjie"));
        // The lines beside the explanations, in columns that older files lack.
        if (query.HasField("fanti")) e.fanti = BoundField(query.FieldAsText("fanti"));
        if (query.HasField("zuci")) e.zuci = BoundField(query.FieldAsText("zuci"));
    });
    return e;
}

ChengYuEntry ReadChengYuEntry(db::TDbConnection& conn, db::TDbQuery& query, int id) {
    ChengYuEntry e;
    ReadRow(conn, query, db::schema::ChengYuTable, id, [&] {
        e.ChengYu = BoundField(query.FieldAsText("ChengYu"));
        e.PinYin = BoundField(query.FieldAsText("PinYin"));
        e.DianGu = BoundField(query.FieldAsText("DianGu"));
        e.ChuChu = BoundField(query.FieldAsText("ChuChu"));
        e.LiZi = BoundField(query.FieldAsText("LiZi"));
    });
    return e;
}

}  // namespace qj::detail
