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

struct SqliteApi {
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_key) key;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_close) close;
    decltype(&::sqlite3_close_v2) close_v2;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_reset) reset;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_clear_bindings) clear_bindings;
    decltype(&::sqlite3_bind_int64) bind_int64;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_bind_null) bind_null;
    decltype(&::sqlite3_column_count) column_count;
    decltype(&::sqlite3_column_name) column_name;
    decltype(&::sqlite3_column_type) column_type;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_stricmp) stricmp;
    decltype(&::sqlite3_free) free;
    decltype(&::OPENSSL_init_crypto) init_crypto;
    decltype(&::EVP_add_cipher) add_cipher;
    decltype(&::EVP_aes_256_cbc) aes_256_cbc;
    decltype(&::EVP_add_digest) add_digest;
    decltype(&::EVP_sha1) sha1;
};

// The table. Throws qj::DatabaseError naming the library when it cannot be loaded.
const SqliteApi& Sqlite();
// The table as this program has it: linked, or loaded once; null with the reason when a
// library or a function could not be found.
const SqliteApi* SqliteFunctions(std::string& why);

}  // namespace qj::db
