#pragma once
// Splitting and trimming of the sources' UTF-8 lines.
#include <string>
#include <string_view>
#include <vector>

namespace qjdata {

std::vector<std::string> SplitOn(std::string_view s, char sep);
std::string Trimmed(std::string_view s);  // ASCII blanks and the full-width space

}  // namespace qjdata
