#include "Pinyin.h"

#include "Utf8.h"

namespace qjdata {
namespace {

struct Mark {
    char32_t cp;
    char base;
    int tone;
};

constexpr Mark kMarks[] = {
    {U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1}, {U'é', 'e', 2},
    {U'ě', 'e', 3}, {U'è', 'e', 4}, {U'ī', 'i', 1}, {U'í', 'i', 2}, {U'ǐ', 'i', 3}, {U'ì', 'i', 4},
    {U'ō', 'o', 1}, {U'ó', 'o', 2}, {U'ǒ', 'o', 3}, {U'ò', 'o', 4}, {U'ū', 'u', 1}, {U'ú', 'u', 2},
    {U'ǔ', 'u', 3}, {U'ù', 'u', 4}, {U'ǖ', 'v', 1}, {U'ǘ', 'v', 2}, {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4},
    {U'ü', 'v', 0}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4}, {U'ḿ', 'm', 2}, {U'ê', 'e', 0},
    {U'ɡ', 'g', 0}, {U'ɑ', 'a', 0},
};

}  // namespace

bool ParseSyllable(std::string_view text, Syllable& out) {
    out = Syllable{};
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        if (cp >= 'A' && cp <= 'Z') cp = cp - 'A' + 'a';
        if (cp >= 'a' && cp <= 'z') {
            out.toneless += static_cast<char>(cp);
            out.marked += static_cast<char>(cp);
            continue;
        }
        // Combining tone marks after a letter (as in ê̄ or m̀).
        if (cp == 0x0304 || cp == 0x0301 || cp == 0x030C || cp == 0x0300) {
            out.tone = cp == 0x0304 ? 1 : cp == 0x0301 ? 2 : cp == 0x030C ? 3 : 4;
            AppendUtf8(out.marked, cp);
            continue;
        }
        bool known = false;
        for (const Mark& m : kMarks) {
            if (m.cp != cp) continue;
            out.toneless += m.base;
            if (m.tone) out.tone = m.tone;
            if (cp == U'ɡ') out.marked += 'g';
            else if (cp == U'ɑ') out.marked += 'a';
            else AppendUtf8(out.marked, cp);
            known = true;
            break;
        }
        if (!known) return false;
    }
    return !out.toneless.empty();
}

std::vector<Syllable> ParseSyllables(std::string_view text) {
    std::vector<Syllable> list;
    std::string word;
    auto flush = [&] {
        Syllable s;
        if (!word.empty() && ParseSyllable(word, s)) list.push_back(s);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = NextCodePoint(text, i);
        if (cp == ' ' || cp == '\t' || cp == 0x3000 || cp == ',') flush();
        else word.append(text.substr(at, i - at));
    }
    flush();
    return list;
}

}  // namespace qjdata
