#pragma once
// Splitting and trimming of the sources' UTF-8 lines.
#include <string>
#include <string_view>
#include <vector>

namespace qjdata {

std::vector<std::string> SplitOn(std::string_view s, char sep);
std::string Trimmed(std::string_view s);  // ASCII blanks and the full-width space
// A letter of a reading written in pinyin (xíng, lǜ, ḿ).
bool IsPinyinLetter(char32_t cp);
// ⒈ to ⒛, the numbers of the modern block's senses.
inline bool IsFullStopNumber(char32_t cp) { return cp >= 0x2488 && cp <= 0x249B; }

}  // namespace qjdata
