/*
 * Works on GBK byte strings without decoding them. The searches and checks walk from the start of
 * the text, two bytes for a pair and one for any other byte, since a byte's part in a character
 * depends on what precedes it. Field returns a view into the caller's buffer, while the trims
 * return copies.
 */
#include "platform/GbkText.h"

#include <cstring>

namespace qj::gbk {

// Trail bytes are 0x40 or more, so cutting at the end never splits a character.
std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && static_cast<unsigned char>(s[b]) <= 32) ++b;
    return std::string(s.substr(b));
}

// In B0 A1 A3 C1 the bytes A1 A3 stand at offset 1, but i goes 0, 2, 4 and the result is 0.
int Pos(std::string_view sub, std::string_view text) {
    if (sub.empty() || text.empty() || sub.size() > text.size()) return 0;
    std::size_t i = 0;
    while (i + sub.size() <= text.size()) {
        if (text.compare(i, sub.size(), sub) == 0) return static_cast<int>(i) + 1;
        // A lead byte with a trail byte forms one character; never start inside it.
        i += (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    }
    return 0;
}

int Compare(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    // An empty view may hold a null pointer, which memcmp must not be given.
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return c;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool IsGbkText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (i + 1 >= s.size() || !IsGbkPair(c, static_cast<unsigned char>(s[i + 1]))) return false;
        i += 2;
    }
    return true;
}

bool HasUnmatchable(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // A 0x80 that is a trail byte, as in 81 80, was stepped over.
        if (c == 0x80) return true;
        i += (IsLeadByte(c) && i + 1 < s.size()) ? 2 : 1;
    }
    return false;
}

std::string_view Field(const unsigned char* p, std::size_t width) {
    const void* nul = std::memchr(p, 0, width);
    const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - p) : width;
    return {reinterpret_cast<const char*>(p), n};
}

}  // namespace qj::gbk
