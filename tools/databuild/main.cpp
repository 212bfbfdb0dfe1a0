// qjdatabuild: builds the dat folder (index files, detail databases, word lists,
// application settings) from the public data sets. The same inputs give the same bytes, but
// for the encrypted databases: SQLCipher salts each file at random, so two builds' .db files
// differ from their first byte while their rows are the same.
#include "DataBuild.h"
#include "Report.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr char kUsage[] = "usage: qjdatabuild --sources DIR --unihan DIR --wubi FILE --settings FILE --out DIR\n";

}  // namespace

int main(int argc, char** argv) {
    qjdata::Options o;
    for (int i = 1; i < argc; i += 2) {
        const std::string k = argv[i];
        std::string* to = k == "--sources"    ? &o.sources
                          : k == "--unihan"   ? &o.unihan
                          : k == "--wubi"     ? &o.wubi
                          : k == "--settings" ? &o.settings
                          : k == "--out"      ? &o.out
                                              : nullptr;
        // An option it does not know, or one without its value, is a mistake, not a default.
        if (!to || i + 1 >= argc) {
            std::fprintf(stderr, "qjdatabuild: %s %s\n%s", to ? "no value for" : "unknown argument", k.c_str(), kUsage);
            return 2;
        }
        *to = argv[i + 1];
    }
    if (o.sources.empty() || o.unihan.empty() || o.wubi.empty() || o.settings.empty() || o.out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        qjdata::PrintReport(qjdata::BuildDat(o), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qjdatabuild: %s\n", e.what());
        return 1;
    }
}
