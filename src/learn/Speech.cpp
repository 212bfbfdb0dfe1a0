#include "learn/Speech.h"

#include "platform/GbkCodec.h"
#include "platform/Utf8.h"

namespace qj::learn {
namespace {

// A marked vowel: its letter and tone.
bool Marked(char32_t c, char& letter, int& tone) {
    static constexpr struct {
        char32_t c;
        char letter;
        int tone;
    } kMarks[] = {{U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1}, {U'é', 'e', 2},
                  {U'ě', 'e', 3}, {U'è', 'e', 4}, {U'ī', 'i', 1}, {U'í', 'i', 2}, {U'ǐ', 'i', 3}, {U'ì', 'i', 4},
                  {U'ō', 'o', 1}, {U'ó', 'o', 2}, {U'ǒ', 'o', 3}, {U'ò', 'o', 4}, {U'ū', 'u', 1}, {U'ú', 'u', 2},
                  {U'ǔ', 'u', 3}, {U'ù', 'u', 4}, {U'ǖ', 'v', 1}, {U'ǘ', 'v', 2}, {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4},
                  {U'ü', 'v', 0}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4}, {U'ḿ', 'm', 2}};
    for (const auto& m : kMarks)
        if (m.c == c) {
            letter = m.letter;
            tone = m.tone;
            return true;
        }
    return false;
}

}  // namespace

std::string NumberedPinyin(const std::string& gbk) {
    const std::string u = codec::GbkToUtf8(gbk);
    std::string out, syllable;
    int tone = 0;
    auto end = [&] {
        if (syllable.empty()) return;
        // A syllable that carries its number already (zhong1) keeps it.
        const bool numbered = syllable.back() >= '0' && syllable.back() <= '5';
        if (!out.empty()) out += ' ';
        out += syllable;
        if (!numbered) out += static_cast<char>('0' + (tone ? tone : 5));
        syllable.clear();
        tone = 0;
    };
    for (std::size_t i = 0; i < u.size();) {
        const char32_t c = utf8::Next(u, i);
        char letter = 0;
        int t = 0;
        if (c < 0x80 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            syllable += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (c >= '0' && c <= '5' && !syllable.empty()) {
            syllable += static_cast<char>(c);
            end();
        } else if (Marked(c, letter, t)) {
            syllable += letter;
            if (t) tone = t;
        } else {
            end();
        }
    }
    end();
    return out;
}

std::vector<std::string> SpeechArguments(const std::string& numbered) { return {"-v", SpeechVoice, numbered}; }

}  // namespace qj::learn
