// qjdatabuild: builds the dat folder (index files, detail databases, word lists,
// application settings) from the public data sets. The same inputs give the same bytes, but
// for the encrypted databases: SQLCipher salts each file at random, so two builds' .db files
// differ from their first byte while their rows are the same.
#include "DataBuild.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    qjdata::Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--sources") o.sources = v;
        else if (k == "--unihan") o.unihan = v;
        else if (k == "--wubi") o.wubi = v;
        else if (k == "--settings") o.settings = v;
        else if (k == "--out") o.out = v;
    }
    if (o.sources.empty() || o.unihan.empty() || o.wubi.empty() || o.settings.empty() || o.out.empty()) {
        std::fprintf(stderr, "usage: qjdatabuild --sources DIR --unihan DIR --wubi FILE --settings FILE --out DIR\n");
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
