#define SQLITE_HAS_CODEC 1
#include "detail/MeaningSearch.h"

#include "db/Schema.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"

#include <sqlite3.h>

namespace qj::detail {

bool MeaningHolds(const std::vector<std::string>& keywords, dict::MeaningScope scope, std::string_view jijie,
                  std::string_view xiangjie) {
    for (const std::string& k : keywords)
        if (jijie.find(k) != std::string_view::npos) return true;
    if (scope != dict::MeaningScope::Both) return false;
    for (const std::string& k : keywords)
        if (xiangjie.find(k) != std::string_view::npos) return true;
    return false;
}

TMeaningSearch::TMeaningSearch(std::string path, std::string password, const std::vector<std::string>& keywordsGbk,
                               dict::MeaningScope scope)
    : path_(std::move(path)), password_(std::move(password)), scope_(scope) {
    for (const std::string& k : keywordsGbk)
        if (!k.empty() && !gbk::HasUnmatchable(k)) keywords_.push_back(codec::GbkToUtf8(k));
}

void TMeaningSearch::Start() {
    conn_.SetDatabase(path_, password_);
    conn_.Open();
    if (scope_ != dict::MeaningScope::Both) {
        try {
            stmt_ = conn_.Prepared(db::schema::ScanJijie);
        } catch (const DatabaseError&) {
            stmt_ = nullptr;  // a file without the table of short explanations: the entries whole
        }
    }
    if (!stmt_) stmt_ = conn_.Prepared(db::schema::ScanBoth);
    rowId_ = 0;
    done_ = false;
}

bool TMeaningSearch::Matches(int recordNumber) {
    if (!conn_.Connected()) Start();
    while (!done_ && rowId_ < recordNumber) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_DONE) {
            done_ = true;
            break;
        }
        if (rc != SQLITE_ROW) {
            const std::string why = codec::Utf8ToGbk(sqlite3_errmsg(conn_.Handle()));
            Close();
            throw DatabaseError("数据库 " + GbkPath(path_) + " 查询失败：" + why);
        }
        rowId_ = sqlite3_column_int64(stmt_, 0);
    }
    if (done_ || rowId_ != recordNumber || keywords_.empty()) return false;
    auto text = [this](int col) {
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? std::string_view(reinterpret_cast<const char*>(t),
                                    static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string_view();
    };
    return MeaningHolds(keywords_, scope_, text(1), scope_ == dict::MeaningScope::Both ? text(2) : std::string_view());
}

void TMeaningSearch::Close() {
    stmt_ = nullptr;
    conn_.Close();
}

}  // namespace qj::detail
