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
#define QJ_SQLITE_LOADED(library, field, function) get(l->library, l->api.field, #function);
    QJ_SQLITE_FUNCTIONS(QJ_SQLITE_LOADED)
#undef QJ_SQLITE_LOADED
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
