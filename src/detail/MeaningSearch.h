#pragma once
// The meaning condition of the combined search: whether a record's explanations hold one of
// the keywords. The explanations are read from the database once per process, in id order
// with one statement, and kept; the keywords are matched on the database's UTF-8 text (a
// UTF-8 match always begins on a character, as the GBK match must). Each search finds its
// keywords in all the texts at once, and then answers every record from that.
#include "dict/CharSearch.h"
#include "db/Database.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qj::detail {

// keywords: UTF-8; Jijie looks in jijie only, Both in jijie or xiangjie.
bool MeaningHolds(const std::vector<std::string>& keywords, dict::MeaningScope scope, std::string_view jijie,
                  std::string_view xiangjie);

// The explanations of every record by record number, as one table of the database holds them.
struct MeaningTexts {
    std::string bytes;              // the texts one after another
    std::vector<std::uint32_t> at;  // by record number: where its first text begins; two a record
    std::string_view Text(int record, int column) const;
};

class TMeaningSearch {
public:
    // keywordsGbk as typed; a keyword holding a character GBK lacks matches nothing.
    TMeaningSearch(std::string path, std::string password, const std::vector<std::string>& keywordsGbk,
                   dict::MeaningScope scope);
    ~TMeaningSearch() { Close(); }
    TMeaningSearch(const TMeaningSearch&) = delete;
    TMeaningSearch& operator=(const TMeaningSearch&) = delete;

    // A number without a row has no explanation. Throws qj::DatabaseError.
    bool Matches(int recordNumber);
    void Close() {
        texts_.reset();
        holds_.clear();
    }

    // How many times the texts were read from a database in this process (the benchmarks').
    static long long Reads();

private:
    std::string path_, password_;
    std::vector<std::string> keywords_;
    dict::MeaningScope scope_;
    std::shared_ptr<const MeaningTexts> texts_;
    std::vector<bool> holds_;  // by record number, once the texts are searched
};

// The records whose texts hold one of the keywords (UTF-8), by record number: the texts
// searched through at once, a match counted only within one text.
std::vector<bool> RecordsHolding(const MeaningTexts& texts, const std::vector<std::string>& keywords, bool both);

}  // namespace qj::detail
