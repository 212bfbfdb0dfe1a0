// The programs that link SQLCipher: the table of its functions as linked.
#include "db/Sqlite.h"

namespace qj::db {

const SqliteApi* SqliteFunctions(std::string&) {
    static const SqliteApi api{
#define QJ_SQLITE_LINKED(library, field, function) &::function,
        QJ_SQLITE_FUNCTIONS(QJ_SQLITE_LINKED)
#undef QJ_SQLITE_LINKED
    };
    return &api;
}

}  // namespace qj::db
