#pragma once
// Whether an index file's content can be searched: its size and every record's fields.
#include "platform/HandleFile.h"

#include <string>
#include <string_view>

namespace qj::dict {

// What is wrong with the content, in words for the start-up message (GBK); empty when it
// is sound. A file longer than its records is damaged too: it is not the file written.
std::string CheckRavOdiIndex(std::string_view bytes);
std::string CheckChengYuIndex(std::string_view bytes);

// Reads an open index file into memory (or maps it, for a reader of moments) and checks it.
// Returns what is wrong (GBK), and leaves the file closed then; empty when it can be searched.
std::string LoadIndexFile(THandleFile& file, std::string (*check)(std::string_view), bool mapped = false);

}  // namespace qj::dict
