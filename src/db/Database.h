#pragma once
// The detail databases: SQLite files encrypted with SQLCipher, read one row by id.
// Opening a file and checking its key costs the key derivation (tens of milliseconds), so
// the opened files are kept, one handle a file and key, until CloseCachedHandles(); a
// connection shares that handle while it is open and has its own statements on it, so that
// giving the kept handles back never closes one under an open connection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qj::db {

class TDbQuery;

class TDbConnection {
public:
    TDbConnection() = default;
    ~TDbConnection();
    TDbConnection(const TDbConnection&) = delete;
    TDbConnection& operator=(const TDbConnection&) = delete;

    // Which file and key the next open uses. Only while closed; an open connection is closed first.
    void SetDatabase(std::string path, std::string password);
    const std::string& Path() const { return path_; }

    // Opens (or borrows the kept handle) and checks the key. Throws qj::DatabaseError naming
    // the file, never the key.
    void Open();
    bool Connected() const { return db_ != nullptr; }
    // Finalizes this connection's statements; its queries are closed with them.
    void Close();

    sqlite3* Handle() const { return db_.get(); }
    // Prepared once while the connection is open; finalized at Close.
    sqlite3_stmt* Prepared(const std::string& sql);

private:
    friend class TDbQuery;
    void Attach(TDbQuery* q) { queries_.push_back(q); }
    void Detach(TDbQuery* q);

    std::string path_;
    std::string password_;  // only until the file is opened; the kept handle is found by its digest
    std::size_t keyDigest_ = 0;
    std::shared_ptr<sqlite3> db_;  // closed by the last of the cache and the connections
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::vector<TDbQuery*> queries_;
};

// Gives the kept handles back (the window's close); a connection still open keeps its own
// until it closes.
void CloseCachedHandles();

// The kept handles' owner: the program's entry and the terminal look-up hold one, and its
// end gives every kept handle back.
class TKeptHandles {
public:
    TKeptHandles() = default;
    ~TKeptHandles() { CloseCachedHandles(); }
    TKeptHandles(const TKeptHandles&) = delete;
    TKeptHandles& operator=(const TKeptHandles&) = delete;
};
// Key derivations so far: one for each file opened (benchmarks and tests count them).
long long KeyDerivations();

// A query on the connection: set the statement text, open (which opens the connection
// when it is closed), read the row's columns by name, close.
class TDbQuery {
public:
    explicit TDbQuery(TDbConnection& conn);
    ~TDbQuery();
    TDbQuery(const TDbQuery&) = delete;
    TDbQuery& operator=(const TDbQuery&) = delete;

    void SetSql(std::string sql);
    // The query by id (IdQuery's text); the id is bound to a statement prepared once.
    void SetIdSql(std::string_view table, long long id);
    void Open();
    // False when the statement found no row.
    bool HasRow() const { return hasRow_; }
    // A missing column throws; a NULL value is the empty text (or no integer).
    std::string FieldAsText(std::string_view name) const;  // GBK
    std::optional<long long> FieldAsInteger(std::string_view name) const;
    bool HasField(std::string_view name) const;
    void Close();

private:
    friend class TDbConnection;
    void Forget();  // the connection finalized the statement
    int Column(std::string_view name) const;
    int Find(std::string_view name) const;  // -1 when the row has no such column

    TDbConnection& conn_;
    std::string sql_;
    std::string prepared_;         // the by-id statement with its parameter; empty otherwise
    std::optional<long long> id_;  // bound to it
    sqlite3_stmt* stmt_ = nullptr;
    bool hasRow_ = false;
    std::vector<std::string> names_;
};

// The query by id of both detail views.
std::string IdQuery(std::string_view table, long long id);

// Writes a new encrypted database (the data build and test fixtures).
class TDbWriter {
public:
    // Replaces any file at path once Commit() succeeds; until then writes a temporary file.
    TDbWriter(std::string path, const std::string& password);
    ~TDbWriter();
    TDbWriter(const TDbWriter&) = delete;
    TDbWriter& operator=(const TDbWriter&) = delete;

    void Exec(const std::string& sql);
    using Value = std::variant<std::monostate, long long, std::string>;  // NULL, integer, text
    // Inserts one row; values bound in order.
    void Insert(const std::string& sql, const std::vector<Value>& values);
    void Commit();

private:
    std::string path_, tmp_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace qj::db
