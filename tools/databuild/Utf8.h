/*
 * Converts between UTF-8 bytes and code points. CodePoints walks a string by repeated
 * NextCodePoint calls, and Utf8 wraps AppendUtf8 for a single character.
 */
#pragma once
// UTF-8 as the source files write it: one code point at a time.
#include <string>
#include <string_view>
#include <vector>

namespace qjdata {

// The code point at i, advancing i; a truncated sequence takes what is there.
inline char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // Needs i < s.size(), as the byte is read unchecked. The lead byte sets the length: E4 B8 AD
    // has E4 >> 4 == 14, so three bytes, giving 0x4E2D.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    // Keeps i from passing the end, which the loop in CodePoints relies on to stop.
    if (i + n > s.size()) n = s.size() - i;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

// Appends without clearing out, so calls can build up a string.
inline void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

inline std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    // No increment here: NextCodePoint moves i by at least one byte.
    for (std::size_t i = 0; i < s.size();) out.push_back(NextCodePoint(s, i));
    return out;
}

inline std::string Utf8(char32_t cp) {
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

}  // namespace qjdata
