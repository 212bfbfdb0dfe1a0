#pragma once
// The detail databases: SQLite files encrypted with SQLCipher, read one row by id.
// One connection serves both databases, one at a time.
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

class TDbConnection {
public:
    TDbConnection() = default;
    ~TDbConnection();
    TDbConnection(const TDbConnection&) = delete;
    TDbConnection& operator=(const TDbConnection&) = delete;

    // Which file and key the next open uses. Only while closed; an open connection is closed first.
    void SetDatabase(std::string path, std::string password);
    const std::string& Path() const { return path_; }

    // Opens and checks the key. Throws qj::DatabaseError naming the file, never the key.
    void Open();
    bool Connected() const { return db_ != nullptr; }
    void Close();

    sqlite3* Handle() const { return db_; }
    // Statements stay prepared while the connection is open.
    sqlite3_stmt* Prepared(const std::string& sql);

    // Counts opens, so that tests and benchmarks can see key derivations.
    long long OpenCount() const { return opens_; }

private:
    std::string path_;
    std::string password_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    long long opens_ = 0;
};

// A query on the connection: set the statement text, open (which opens the connection
// when it is closed), read the row's columns by name, close.
class TDbQuery {
public:
    explicit TDbQuery(TDbConnection& conn) : conn_(conn) {}
    ~TDbQuery() { Close(); }

    void SetSql(std::string sql);
    const std::string& Sql() const { return sql_; }
    void Open();
    bool Active() const { return active_; }
    // False when the statement found no row.
    bool HasRow() const { return hasRow_; }
    // A missing column throws; a NULL value is the empty text (or no integer).
    std::string FieldAsText(std::string_view name) const;
    std::optional<long long> FieldAsInteger(std::string_view name) const;
    void Close();

private:
    int Column(std::string_view name) const;

    TDbConnection& conn_;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
    bool active_ = false;
    bool hasRow_ = false;
    std::vector<std::string> names_;
};

// The query by id of both detail views and the combined search.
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
