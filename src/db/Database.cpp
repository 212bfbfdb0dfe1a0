/*
 * Reads and writes SQLCipher files through a table of SQLite functions looked up at run time. A
 * query has its connection open, the connection borrows a handle from a process-wide cache or
 * opens and keys a new one, and the query steps a statement the connection keeps by its text.
 * Queries register with their connection, so closing it can clear their statement pointers. The
 * writer stands apart: it fills a temporary file in one transaction and puts it in place at
 * commit. Neither the cache nor a connection has a lock, so they are for one thread at a time.
 */
#include "db/Database.h"

#include "db/Schema.h"
#include "db/Sqlite.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"

#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>

namespace qj::db {

const SqliteApi& Sqlite() {
    // Looked up once: every statement step and column read comes through here.
    static std::string why;
    // A look-up that returned null is not repeated: every later call throws with the same reason.
    static const SqliteApi* const api = SqliteFunctions(why);
    if (!api) throw DatabaseError("数据库程序库无法载入：" + codec::Utf8ToGbk(why));
    return *api;
}

namespace {

// Pass db only while it is still open, because its last message is read here.
[[noreturn]] void Fail(const std::string& path, const std::string& what, sqlite3* db = nullptr) {
    std::string msg = "数据库 " + GbkPath(path) + " " + what;
    if (db) msg += "：" + codec::Utf8ToGbk(Sqlite().errmsg(db));
    throw DatabaseError(msg);
}

// The key, its rounds and the page size, before the first read; false (and the handle left
// to the caller) when any is refused.
bool KeyAndPage(sqlite3* db, const std::string& password) {
    if (Sqlite().key(db, password.data(), static_cast<int>(password.size())) != SQLITE_OK) return false;
    // Reader and writer both set these here, so a file is opened with the values it was written
    // with. Changing either constant makes existing files unreadable.
    const std::string pragmas = "PRAGMA kdf_iter = " + std::to_string(schema::KdfIterations) +
                                "; PRAGMA cipher_page_size = " + std::to_string(schema::CipherPageSize) + ";";
    return Sqlite().exec(db, pragmas.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The kept handles, by file and (a digest of) the key; the key itself is not kept.
std::map<std::pair<std::string, std::size_t>, std::shared_ptr<sqlite3>>& Cache() {
    static std::map<std::pair<std::string, std::size_t>, std::shared_ptr<sqlite3>> cache;
    return cache;
}
// Raised just before the first read, so a wrong key counts too, while a handle found in the cache
// does not.
long long derivations = 0;

// SQLCipher asks OpenSSL to read the system's configuration (openssl.cnf) and to name every
// cipher and digest it has at its first use, most of a millisecond of every look-up; it
// finds by name only its cipher (AES-256 in CBC mode) and its HMAC's digest (SHA-1).
void SkipCryptoConfig() {
    static const bool once = [] {
        constexpr std::uint64_t opts =
            OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ADD_ALL_CIPHERS | OPENSSL_INIT_NO_ADD_ALL_DIGESTS;
        // OpenSSL initializes itself once, so these options must be given before SQLCipher first
        // uses it; hence the call ahead of each open_v2.
        if (Sqlite().init_crypto(opts, nullptr) != 1) return false;
        return Sqlite().add_cipher(Sqlite().aes_256_cbc()) == 1 && Sqlite().add_digest(Sqlite().sha1()) == 1;
    }();
    (void)once;
}

// The caller owns the handle returned; each failure path closes it before throwing.
sqlite3* OpenKeyed(const std::string& path, const std::string& password) {
    SkipCryptoConfig();
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) Fail(path, "不存在，无法打开");
    if (!S_ISREG(st.st_mode)) Fail(path, "不是数据库文件");
    if (access(path.c_str(), R_OK) != 0) Fail(path, "无法读取：" + ErrnoText(errno));
    sqlite3* db = nullptr;
    if (Sqlite().open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed.
        // The text is copied first, since closing frees it.
        const std::string why = db ? codec::Utf8ToGbk(Sqlite().errmsg(db)) : std::string();
        Sqlite().close(db);
        throw DatabaseError("数据库 " + GbkPath(path) + " 无法打开：" + why);
    }
    // A reader keeps its shared lock while open instead of taking it (and checking the
    // file) at every statement; other readers are not held up.
    if (!KeyAndPage(db, password) ||
        Sqlite().exec(db, "PRAGMA locking_mode=EXCLUSIVE;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string why = codec::Utf8ToGbk(Sqlite().errmsg(db));
        Sqlite().close(db);
        throw DatabaseError("数据库 " + GbkPath(path) + " 无法设置密码：" + why);
    }
    // The key is checked at the first read: a wrong one makes the file unreadable.
    ++derivations;
    const int rc = Sqlite().exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The handle is gone after this, so the calls to Fail below go without it.
        Sqlite().close(db);
        if (rc == SQLITE_NOTADB) Fail(path, "无法读取：密码设置不对，或文件不是本程序的数据库");
        Fail(path, "无法读取");
    }
    return db;
}

void WipePassword(std::string& p) {
    // clear() alone only sets the length and would leave the characters in the buffer.
    std::fill(p.begin(), p.end(), '\0');
    p.clear();
}

}  // namespace

void CloseCachedHandles() { Cache().clear(); }

long long KeyDerivations() { return derivations; }

TDbConnection::~TDbConnection() {
    Close();
    WipePassword(password_);
}

void TDbConnection::SetDatabase(std::string path, std::string password) {
    Close();
    path_ = std::move(path);
    WipePassword(password_);
    password_ = std::move(password);
    // Hashed from the member because the parameter has been moved from. The digest outlives the
    // password, so a Close followed by Open still finds the kept handle.
    keyDigest_ = std::hash<std::string>{}(password_);
}

void TDbConnection::Open() {
    if (db_) return;
    const auto key = std::make_pair(path_, keyDigest_);
    auto it = Cache().find(key);
    // If OpenKeyed throws, nothing is cached and the password is still there for another try.
    // close_v2 is the deleter, run when the last holder lets go.
    if (it == Cache().end())
        it = Cache().emplace(key, std::shared_ptr<sqlite3>(OpenKeyed(path_, password_), Sqlite().close_v2)).first;
    db_ = it->second;
    WipePassword(password_);
}

void TDbConnection::Close() {
    // Queries drop their pointers first; otherwise their own Close would reset a finalized
    // statement. They stay registered and can be opened again.
    for (TDbQuery* q : queries_) q->Forget();
    for (auto& [sql, stmt] : statements_) Sqlite().finalize(stmt);
    statements_.clear();
    db_.reset();  // the cache keeps the handle for the next open, unless it was given back
}

void TDbConnection::Detach(TDbQuery* q) {
    queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end());
}

sqlite3_stmt* TDbConnection::Prepared(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        Sqlite().reset(it->second);
        // A reset keeps the bound values, so they are cleared separately. A statement is shared by
        // its text: asking for it again rewinds it for whoever holds it.
        Sqlite().clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    if (Sqlite().prepare_v2(db_.get(), sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        Fail(path_, "查询失败", db_.get());
    statements_.emplace(sql, stmt);
    return stmt;
}

std::string IdQuery(std::string_view table, long long id) {
    // For table ChengYu and id 12 this gives "Select * From [ChengYu] Where id=12".
    return "Select * From [" + std::string(table) + "] Where id=" + std::to_string(id);
}

// The connection must outlive the query, whose destructor calls Detach on it.
TDbQuery::TDbQuery(TDbConnection& conn) : conn_(conn) { conn_.Attach(this); }

TDbQuery::~TDbQuery() {
    Close();
    conn_.Detach(this);
}

void TDbQuery::SetSql(std::string sql) {
    Close();
    sql_ = std::move(sql);
    prepared_.clear();
    id_.reset();
}

void TDbQuery::SetIdSql(std::string_view table, long long id) {
    Close();
    sql_ = IdQuery(table, id);
    // Ids 7 and 8 of one table give the same text here and so share one kept statement; with the
    // number in the text, each id would add another until the connection closes.
    prepared_ = "Select * From [" + std::string(table) + "] Where id=?1";
    id_ = id;
}

void TDbQuery::Open() {
    Close();
    conn_.Open();
    // The query by id is kept prepared with the id as its parameter, so that many lookups
    // parse the statement once.
    if (id_) {
        stmt_ = conn_.Prepared(prepared_);
        Sqlite().bind_int64(stmt_, 1, *id_);
    } else {
        stmt_ = conn_.Prepared(sql_);
    }
    // One step only: the query exposes the first row and never moves to a second.
    const int rc = Sqlite().step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // The reset reports the failed step's error again, so the message Fail reads below still
        // belongs to it.
        Sqlite().reset(stmt_);
        stmt_ = nullptr;
        Fail(conn_.Path(), "查询失败", conn_.Handle());
    }
    hasRow_ = rc == SQLITE_ROW;
    // Names are read even without a row, so an unknown column throws while an empty result gives
    // empty values.
    const int n = Sqlite().column_count(stmt_);
    names_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* name = Sqlite().column_name(stmt_, i);
        names_[static_cast<std::size_t>(i)] = name ? name : "";
    }
}

int TDbQuery::Find(std::string_view name) const {
    // stricmp needs a terminated string, which a string_view does not promise. Case is ignored,
    // and the first of two equal names wins.
    const std::string n(name);
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (Sqlite().stricmp(names_[i].c_str(), n.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

int TDbQuery::Column(std::string_view name) const {
    if (!stmt_) throw DatabaseError("查询尚未打开");
    const int i = Find(name);
    if (i < 0) Fail(conn_.Path(), "缺少列 " + std::string(name));
    return i;
}

bool TDbQuery::HasField(std::string_view name) const { return Find(name) >= 0; }

std::string TDbQuery::FieldAsText(std::string_view name) const {
    const int i = Column(name);
    if (!hasRow_) return {};
    // column_text comes before column_bytes, so that the length is that of the UTF-8 form.
    const unsigned char* t = Sqlite().column_text(stmt_, i);
    if (!t) return {};
    // Stored as UTF-8; the program works in GBK.
    return codec::Utf8ToGbk(
        std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(Sqlite().column_bytes(stmt_, i))));
}

std::optional<long long> TDbQuery::FieldAsInteger(std::string_view name) const {
    const int i = Column(name);
    // NULL has to be tested for, since column_int64 would return 0 for it.
    if (!hasRow_ || Sqlite().column_type(stmt_, i) == SQLITE_NULL) return std::nullopt;
    return Sqlite().column_int64(stmt_, i);
}

void TDbQuery::Close() {
    // Only rewound: the connection owns the statement and keeps it prepared for the next Open.
    if (stmt_) Sqlite().reset(stmt_);
    stmt_ = nullptr;
    hasRow_ = false;
}

void TDbQuery::Forget() {
    stmt_ = nullptr;
    hasRow_ = false;
}

TDbWriter::TDbWriter(std::string path, const std::string& password) : path_(std::move(path)), tmp_(TempPathFor(path_)) {
    // A file left from an earlier run would otherwise be opened and added to.
    unlink(tmp_.c_str());
    SkipCryptoConfig();
    if (Sqlite().open_v2(tmp_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A constructor that throws runs no destructor, so the handle is closed here by hand.
        Sqlite().close(db_);
        db_ = nullptr;
        Fail(tmp_, "无法创建");
    }
    if (!KeyAndPage(db_, password)) {
        Sqlite().close(db_);
        db_ = nullptr;
        unlink(tmp_.c_str());
        Fail(tmp_, "无法设置密码");
    }
    // The journal mode cannot be switched off inside a transaction, so BEGIN comes last. One
    // transaction spans all the inserts instead of a commit for each row.
    Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;");
}

TDbWriter::~TDbWriter() {
    for (auto& [sql, stmt] : statements_) Sqlite().finalize(stmt);
    // db_ is still set only when Commit did not get as far as closing it; the unfinished file is
    // then removed.
    if (db_) {
        Sqlite().close(db_);
        unlink(tmp_.c_str());
    }
}

void TDbWriter::Exec(const std::string& sql) {
    char* err = nullptr;
    if (Sqlite().exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The message is SQLite's memory: copied, then freed before Fail throws.
        const std::string why = err ? err : "";
        Sqlite().free(err);
        Fail(tmp_, "写入失败：" + codec::Utf8ToGbk(why));
    }
}

void TDbWriter::Insert(const std::string& sql, const std::vector<Value>& values) {
    sqlite3_stmt*& stmt = statements_[sql];
    if (!stmt && Sqlite().prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) Fail(tmp_, "写入失败", db_);
    // SQLite refuses to bind to a statement that has been stepped and not reset. Old bindings
    // stay, so values must cover every parameter.
    Sqlite().reset(stmt);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Parameters count from 1: values[0] goes to ?1.
        const int at = static_cast<int>(i) + 1;
        if (const auto* n = std::get_if<long long>(&values[i])) Sqlite().bind_int64(stmt, at, *n);
        else if (const auto* s = std::get_if<std::string>(&values[i]))
            Sqlite().bind_text(stmt, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else Sqlite().bind_null(stmt, at);
    }
    if (Sqlite().step(stmt) != SQLITE_DONE) Fail(tmp_, "写入失败", db_);
}

void TDbWriter::Commit() {
    Exec("COMMIT;");
    // close refuses while statements remain; clearing the map keeps the destructor from finalizing
    // them twice.
    for (auto& [sql, stmt] : statements_) Sqlite().finalize(stmt);
    statements_.clear();
    if (Sqlite().close(db_) != SQLITE_OK) Fail(tmp_, "无法关闭", db_);
    // From here on the destructor leaves the temporary file alone.
    db_ = nullptr;
    CommitTempFile(tmp_, path_, "无法写入数据库");
}

}  // namespace qj::db
