#define SQLITE_HAS_CODEC 1
#include "db/Database.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace qj::db {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what, sqlite3* db = nullptr) {
    std::string msg = "数据库 " + GbkPath(path) + " " + what;
    if (db) msg += "：" + codec::Utf8ToGbk(sqlite3_errmsg(db));
    throw DatabaseError(msg);
}

bool IsDigits(std::string_view s) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

TDbConnection::~TDbConnection() { Close(); }

void TDbConnection::SetDatabase(std::string path, std::string password) {
    Close();
    path_ = std::move(path);
    password_ = std::move(password);
}

void TDbConnection::Open() {
    if (db_) return;
    struct stat st;
    if (path_.empty() || stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        Fail(path_, "不存在，无法打开");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string why = db ? codec::Utf8ToGbk(sqlite3_errmsg(db)) : std::string();
        sqlite3_close(db);
        throw DatabaseError("数据库 " + GbkPath(path_) + " 无法打开：" + why);
    }
    if (sqlite3_key(db, password_.data(), static_cast<int>(password_.size())) != SQLITE_OK) {
        sqlite3_close(db);
        Fail(path_, "无法设置密码");
    }
    // A reader keeps its shared lock while open instead of taking it (and checking the
    // file) at every statement; other readers are not held up.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE;", nullptr, nullptr, nullptr);
    // The key is checked at the first read: a wrong one makes the file unreadable.
    const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        if (rc == SQLITE_NOTADB) Fail(path_, "无法读取：密码设置不对，或文件不是本程序的数据库");
        Fail(path_, "无法读取");
    }
    db_ = db;
    ++opens_;
}

void TDbConnection::Close() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

sqlite3_stmt* TDbConnection::Prepared(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        Fail(path_, "查询失败", db_);
    statements_.emplace(sql, stmt);
    return stmt;
}

std::string IdQuery(std::string_view table, long long id) {
    return "Select * From [" + std::string(table) + "] Where id=" + std::to_string(id);
}

void TDbQuery::SetSql(std::string sql) {
    Close();
    sql_ = std::move(sql);
}

void TDbQuery::Open() {
    Close();
    conn_.Open();
    // A statement ending in "=<number>" is kept prepared with the number as its parameter,
    // so the combined search's 20823 lookups parse the statement once.
    const std::size_t eq = sql_.rfind('=');
    if (eq != std::string::npos && IsDigits(std::string_view(sql_).substr(eq + 1))) {
        stmt_ = conn_.Prepared(sql_.substr(0, eq + 1) + "?1");
        sqlite3_bind_int64(stmt_, 1, std::stoll(sql_.substr(eq + 1)));
    } else {
        stmt_ = conn_.Prepared(sql_);
    }
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        stmt_ = nullptr;
        Fail(conn_.Path(), "查询失败", conn_.Handle());
    }
    hasRow_ = rc == SQLITE_ROW;
    active_ = true;
    const int n = sqlite3_column_count(stmt_);
    names_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(stmt_, i);
        names_[static_cast<std::size_t>(i)] = name ? name : "";
    }
}

int TDbQuery::Column(std::string_view name) const {
    if (!active_) throw DatabaseError("查询尚未打开");
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (sqlite3_stricmp(names_[i].c_str(), std::string(name).c_str()) == 0) return static_cast<int>(i);
    Fail(conn_.Path(), "缺少列 " + std::string(name));
}

std::string TDbQuery::FieldAsText(std::string_view name) const {
    const int i = Column(name);
    if (!hasRow_) return {};
    const unsigned char* t = sqlite3_column_text(stmt_, i);
    if (!t) return {};
    // Stored as UTF-8; the program works in GBK.
    return codec::Utf8ToGbk(std::string_view(reinterpret_cast<const char*>(t),
                                             static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
}

std::optional<long long> TDbQuery::FieldAsInteger(std::string_view name) const {
    const int i = Column(name);
    if (!hasRow_ || sqlite3_column_type(stmt_, i) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int64(stmt_, i);
}

void TDbQuery::Close() {
    if (stmt_) sqlite3_reset(stmt_);
    stmt_ = nullptr;
    active_ = false;
    hasRow_ = false;
}

TDbWriter::TDbWriter(std::string path, const std::string& password) : path_(std::move(path)), tmp_(TempPathFor(path_)) {
    unlink(tmp_.c_str());
    if (sqlite3_open_v2(tmp_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        Fail(tmp_, "无法创建");
    }
    if (sqlite3_key(db_, password.data(), static_cast<int>(password.size())) != SQLITE_OK) Fail(tmp_, "无法设置密码", db_);
    Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;");
}

TDbWriter::~TDbWriter() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    if (db_) {
        sqlite3_close(db_);
        unlink(tmp_.c_str());
    }
}

void TDbWriter::Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string why = err ? err : "";
        sqlite3_free(err);
        Fail(tmp_, "写入失败：" + codec::Utf8ToGbk(why));
    }
}

void TDbWriter::Insert(const std::string& sql, const std::vector<Value>& values) {
    sqlite3_stmt*& stmt = statements_[sql];
    if (!stmt && sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) Fail(tmp_, "写入失败", db_);
    sqlite3_reset(stmt);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        if (const auto* n = std::get_if<long long>(&values[i])) sqlite3_bind_int64(stmt, at, *n);
        else if (const auto* s = std::get_if<std::string>(&values[i]))
            sqlite3_bind_text(stmt, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else sqlite3_bind_null(stmt, at);
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) Fail(tmp_, "写入失败", db_);
}

void TDbWriter::Commit() {
    Exec("COMMIT;");
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
    if (sqlite3_close(db_) != SQLITE_OK) Fail(tmp_, "无法关闭", db_);
    db_ = nullptr;
    CommitTempFile(tmp_, path_, "无法写入数据库");
}

}  // namespace qj::db
