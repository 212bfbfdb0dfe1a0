#pragma once
// SQLCipher's functions and the few of its crypto library the databases set up, called
// through one table: the window loads the libraries when it first opens a database (most
// sessions read no entry, and a library loaded is memory and start-up time), the other
// programs link them.
#define SQLITE_HAS_CODEC 1
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <string>

namespace qj::db {

// Each function once: the library it comes from, its name in the table, its own name.
#define QJ_SQLITE_FUNCTIONS(X)                           \
    X(sqlcipher, open_v2, sqlite3_open_v2)               \
    X(sqlcipher, key, sqlite3_key)                       \
    X(sqlcipher, exec, sqlite3_exec)                     \
    X(sqlcipher, errmsg, sqlite3_errmsg)                 \
    X(sqlcipher, close, sqlite3_close)                   \
    X(sqlcipher, close_v2, sqlite3_close_v2)             \
    X(sqlcipher, prepare_v2, sqlite3_prepare_v2)         \
    X(sqlcipher, step, sqlite3_step)                     \
    X(sqlcipher, reset, sqlite3_reset)                   \
    X(sqlcipher, finalize, sqlite3_finalize)             \
    X(sqlcipher, clear_bindings, sqlite3_clear_bindings) \
    X(sqlcipher, bind_int64, sqlite3_bind_int64)         \
    X(sqlcipher, bind_text, sqlite3_bind_text)           \
    X(sqlcipher, bind_null, sqlite3_bind_null)           \
    X(sqlcipher, column_count, sqlite3_column_count)     \
    X(sqlcipher, column_name, sqlite3_column_name)       \
    X(sqlcipher, column_type, sqlite3_column_type)       \
    X(sqlcipher, column_text, sqlite3_column_text)       \
    X(sqlcipher, column_bytes, sqlite3_column_bytes)     \
    X(sqlcipher, column_int64, sqlite3_column_int64)     \
    X(sqlcipher, stricmp, sqlite3_stricmp)               \
    X(sqlcipher, free, sqlite3_free)                     \
    X(crypto, init_crypto, OPENSSL_init_crypto)          \
    X(crypto, add_cipher, EVP_add_cipher)                \
    X(crypto, aes_256_cbc, EVP_aes_256_cbc)              \
    X(crypto, add_digest, EVP_add_digest)                \
    X(crypto, sha1, EVP_sha1)

struct SqliteApi {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the member's name
#define QJ_SQLITE_FIELD(library, field, function) decltype(&::function) field;
    QJ_SQLITE_FUNCTIONS(QJ_SQLITE_FIELD)
#undef QJ_SQLITE_FIELD
};

// The table. Throws qj::DatabaseError naming the library when it cannot be loaded.
const SqliteApi& Sqlite();
// The table as this program has it: linked, or loaded once; null with the reason when a
// library or a function could not be found.
const SqliteApi* SqliteFunctions(std::string& why);

}  // namespace qj::db
