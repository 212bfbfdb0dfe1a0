#pragma once
// The meaning condition of the combined search: whether a record's explanations hold one of
// the keywords. The explanations are read in id order with one statement while the scan
// walks the records, and the keywords are matched on the database's UTF-8 text; a UTF-8
// match always begins on a character, as the GBK match must.
#include "dict/CharSearch.h"
#include "db/Database.h"

#include <string>
#include <vector>

struct sqlite3_stmt;

namespace qj::detail {

// keywords: UTF-8; Jijie looks in jijie only, Both in jijie or xiangjie.
bool MeaningHolds(const std::vector<std::string>& keywords, dict::MeaningScope scope, std::string_view jijie,
                  std::string_view xiangjie);

class TMeaningSearch {
public:
    // keywordsGbk as typed; a keyword holding a character GBK lacks matches nothing.
    TMeaningSearch(std::string path, std::string password, const std::vector<std::string>& keywordsGbk,
                   dict::MeaningScope scope);
    ~TMeaningSearch() { Close(); }
    TMeaningSearch(const TMeaningSearch&) = delete;
    TMeaningSearch& operator=(const TMeaningSearch&) = delete;

    // Record numbers must come in rising order, as the scan gives them. A number without a
    // row has no explanation. Throws qj::DatabaseError.
    bool Matches(int recordNumber);
    void Close();

private:
    void Start();

    db::TDbConnection conn_;  // its own, so that a display during the scan cannot disturb it
    std::string path_, password_;
    std::vector<std::string> keywords_;
    dict::MeaningScope scope_;
    sqlite3_stmt* stmt_ = nullptr;
    long long rowId_ = 0;
    bool done_ = false;
};

}  // namespace qj::detail
