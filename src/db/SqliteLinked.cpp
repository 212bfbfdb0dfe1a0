// The programs that link SQLCipher: the table of its functions as linked.
#include "db/Sqlite.h"

namespace qj::db {

const SqliteApi* SqliteFunctions(std::string&) {
    static const SqliteApi api{
        .open_v2 = &::sqlite3_open_v2,
        .key = &::sqlite3_key,
        .exec = &::sqlite3_exec,
        .errmsg = &::sqlite3_errmsg,
        .close = &::sqlite3_close,
        .close_v2 = &::sqlite3_close_v2,
        .prepare_v2 = &::sqlite3_prepare_v2,
        .step = &::sqlite3_step,
        .reset = &::sqlite3_reset,
        .finalize = &::sqlite3_finalize,
        .clear_bindings = &::sqlite3_clear_bindings,
        .bind_int64 = &::sqlite3_bind_int64,
        .bind_text = &::sqlite3_bind_text,
        .bind_null = &::sqlite3_bind_null,
        .column_count = &::sqlite3_column_count,
        .column_name = &::sqlite3_column_name,
        .column_type = &::sqlite3_column_type,
        .column_text = &::sqlite3_column_text,
        .column_bytes = &::sqlite3_column_bytes,
        .column_int64 = &::sqlite3_column_int64,
        .stricmp = &::sqlite3_stricmp,
        .free = &::sqlite3_free,
        .init_crypto = &::OPENSSL_init_crypto,
        .add_cipher = &::EVP_add_cipher,
        .aes_256_cbc = &::EVP_aes_256_cbc,
        .add_digest = &::EVP_add_digest,
        .sha1 = &::EVP_sha1,
    };
    return &api;
}

}  // namespace qj::db
