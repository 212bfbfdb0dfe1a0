/*
 * Splits and trims UTF-8 text and tells which code points count as pinyin letters.
 */
#include "Strings.h"

namespace qjdata {

// Empty pieces are kept: "a,,b" gives three, and an empty string gives one empty piece.
std::vector<std::string> SplitOn(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = s.find(sep, start);
        out.emplace_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

std::string Trimmed(std::string_view s) {
    static constexpr std::string_view ideoSpace = "\u3000";
    for (;;) {
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and be trimmed as
        // blanks. The loop handles mixed runs of both kinds of space.
        if (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
        else if (s.starts_with(ideoSpace)) s.remove_prefix(ideoSpace.size());
        else break;
    }
    for (;;) {
        if (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
        else if (s.ends_with(ideoSpace)) s.remove_suffix(ideoSpace.size());
        else break;
    }
    return std::string(s);
}

bool IsPinyinLetter(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return true;
    if (cp >= 0xC0 && cp <= 0x24F) return true;  // the marked vowels
    return cp == U'ɡ' || cp == U'ǹ' || cp == U'ḿ';
}

}  // namespace qjdata
