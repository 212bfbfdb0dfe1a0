// The window: SQLCipher and its crypto library opened when a database is first opened.
#include "db/Sqlite.h"

#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <string>

namespace qj::db {

namespace {

struct Loaded {
    // SQLCipher first: it brings the crypto library it was built with, which is then found.
    TSharedLibrary sqlcipher{QJ_SQLCIPHER_SONAME};
    TSharedLibrary crypto{QJ_CRYPTO_SONAME};
    SqliteApi api{};
    std::string missing;  // what could not be found, empty when all was
};

std::unique_ptr<Loaded> Load() {
    auto l = std::make_unique<Loaded>();
    for (const auto* lib : {&l->sqlcipher, &l->crypto})
        if (!lib->Loaded()) {
            const char* why = dlerror();
            l->missing = why ? why : (lib == &l->sqlcipher ? QJ_SQLCIPHER_SONAME : QJ_CRYPTO_SONAME);
            return l;
        }
    auto get = [&l](const TSharedLibrary& lib, auto& fn, const char* name) {
        if (!lib.Get(fn, name) && l->missing.empty()) l->missing = name;
    };
    get(l->sqlcipher, l->api.open_v2, "sqlite3_open_v2");
    get(l->sqlcipher, l->api.key, "sqlite3_key");
    get(l->sqlcipher, l->api.exec, "sqlite3_exec");
    get(l->sqlcipher, l->api.errmsg, "sqlite3_errmsg");
    get(l->sqlcipher, l->api.close, "sqlite3_close");
    get(l->sqlcipher, l->api.close_v2, "sqlite3_close_v2");
    get(l->sqlcipher, l->api.prepare_v2, "sqlite3_prepare_v2");
    get(l->sqlcipher, l->api.step, "sqlite3_step");
    get(l->sqlcipher, l->api.reset, "sqlite3_reset");
    get(l->sqlcipher, l->api.finalize, "sqlite3_finalize");
    get(l->sqlcipher, l->api.clear_bindings, "sqlite3_clear_bindings");
    get(l->sqlcipher, l->api.bind_int64, "sqlite3_bind_int64");
    get(l->sqlcipher, l->api.bind_text, "sqlite3_bind_text");
    get(l->sqlcipher, l->api.bind_null, "sqlite3_bind_null");
    get(l->sqlcipher, l->api.column_count, "sqlite3_column_count");
    get(l->sqlcipher, l->api.column_name, "sqlite3_column_name");
    get(l->sqlcipher, l->api.column_type, "sqlite3_column_type");
    get(l->sqlcipher, l->api.column_text, "sqlite3_column_text");
    get(l->sqlcipher, l->api.column_bytes, "sqlite3_column_bytes");
    get(l->sqlcipher, l->api.column_int64, "sqlite3_column_int64");
    get(l->sqlcipher, l->api.stricmp, "sqlite3_stricmp");
    get(l->sqlcipher, l->api.free, "sqlite3_free");
    get(l->crypto, l->api.init_crypto, "OPENSSL_init_crypto");
    get(l->crypto, l->api.add_cipher, "EVP_add_cipher");
    get(l->crypto, l->api.aes_256_cbc, "EVP_aes_256_cbc");
    get(l->crypto, l->api.add_digest, "EVP_add_digest");
    get(l->crypto, l->api.sha1, "EVP_sha1");
    return l;
}

}  // namespace

const SqliteApi* SqliteFunctions(std::string& why) {
    // Never closed: the kept handles may be given back as the program's statics go.
    static const Loaded* const loaded = Load().release();
    why = loaded->missing;
    return loaded->missing.empty() ? &loaded->api : nullptr;
}

}  // namespace qj::db
