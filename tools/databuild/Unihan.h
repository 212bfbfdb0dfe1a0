#pragma once
// The Unicode Han database (Debian's unicode-data) and its radical list.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qjdata {

struct UnihanEntry {
    std::string mandarin, tghz, xhc, hanyu, pinlu, definition, rs;
    int strokes = 0;
    std::vector<char32_t> simplified, traditional, zvar, semantic;
};
using UnihanMap = std::unordered_map<char32_t, UnihanEntry>;

UnihanMap LoadUnihan(const std::string& dir);

// "90'; 2EA6; 4E2C": a radical number (' marks the simplified form) to its ideograph.
std::map<std::string, char32_t> LoadRadicals(const std::string& dir);

// The readings of a field, without dictionary positions or counts:
// "0121.040:cháng 1456.020:zhǎng", "10001.010:yī,yí", "zhǎng(1879) cháng(1179)".
std::vector<std::string> FieldReadings(std::string_view value);

}  // namespace qjdata
