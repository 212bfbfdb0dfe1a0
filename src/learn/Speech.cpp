#include "learn/Speech.h"

#include "dict/TypedPinyin.h"

namespace qj::learn {

std::string NumberedPinyin(const std::string& gbk) {
    // Syllables apart by anything but letters and tone numbers, each read as typed pinyin is.
    std::string out, syllable;
    auto end = [&] {
        if (const auto t = dict::ParseTypedPinyin(syllable)) {
            if (!out.empty()) out += ' ';
            out += t->toneless + static_cast<char>('0' + (t->tone ? t->tone : 5));
        }
        syllable.clear();
    };
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':') {
            syllable += static_cast<char>(c);
        } else if (c == 0xA8 && i + 1 < gbk.size()) {  // ā, ü and the other pinyin letters
            syllable.append(gbk, i, 2);
            ++i;
        } else if (c >= '0' && c <= '5' && !syllable.empty()) {  // zhong1: the number ends it
            syllable += static_cast<char>(c);
            end();
        } else {
            end();
        }
    }
    end();
    return out;
}

std::vector<std::string> SpeechArguments(const std::string& numbered) { return {"-v", SpeechVoice, numbered}; }

}  // namespace qj::learn
