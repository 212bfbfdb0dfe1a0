#pragma once
// Writing the dat folder: the index files, the detail databases and the word lists.
#include "Characters.h"
#include "Idioms.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace qjdata {

// dat/RavOdi.dat and dat/RavOdi.db; returns the index file's size.
std::size_t WriteCharacters(const std::string& dir, const std::vector<CharInfo>& chars,
                            const std::unordered_map<std::string, std::string>& wubi, const std::string& password,
                            int& readingsCut);

// dat/ChengYu.dat and dat/ChengYu.db from the chosen idioms in their order.
std::size_t WriteIdioms(const std::string& dir, const std::vector<Idiom>& idioms,
                        const std::vector<std::size_t>& chosen, const std::string& password);

// A word list: GBK, one idiom a line, CR LF.
void WriteWordList(const std::string& path, const std::vector<Idiom>& idioms, const std::vector<std::size_t>& order);

// A file written whole through a temporary file; errors as SourceError in UTF-8.
void WriteWhole(const std::string& path, const std::string& bytes, unsigned mode = 0644);

}  // namespace qjdata
