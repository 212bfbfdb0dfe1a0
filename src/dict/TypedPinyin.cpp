/*
 * Turns typed pinyin into a toneless syllable and a tone number, and matches that pair against a
 * table of numbered readings. ParseTypedPinyin makes the TypedPinyin, TToneTable::Readings
 * supplies a record's line, and HasTonedReading compares the two. Readings has lines to give only
 * after a successful Load.
 */
#include "dict/TypedPinyin.h"

#include "platform/GbkCodec.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qj::dict {
namespace {

// GBK's pinyin letters A8A1-A8C0: ā á ǎ à ē é ě è ī í ǐ ì ō ó ǒ ò ū ú ǔ ù ǖ ǘ ǚ ǜ, then
// ü ê ɑ (A8BC is no letter) ń ň (A8BF neither) ɡ.
bool MarkedLetter(unsigned char trail, char& letter, int& tone) {
    if (trail < 0xA1 || trail > 0xC0) return false;
    const int i = trail - 0xA1;
    if (i < 24) {
        // Four tones to a vowel, in code order: trail 0xAC gives i = 11, so letter 11 / 4 = 2 is
        // 'i' and tone 11 % 4 + 1 is 4.
        letter = "aeiouv"[i / 4];
        tone = i % 4 + 1;
        return true;
    }
    static constexpr struct {
        char letter;
        int tone;
    } kRest[] = {{'v', 0}, {'e', 0}, {'a', 0}, {0, 0}, {'n', 2}, {'n', 3}, {0, 0}, {'g', 0}};
    letter = kRest[i - 24].letter;
    tone = kRest[i - 24].tone;
    // The {0, 0} entries mark codes that are no letter; the zero makes the caller refuse the whole
    // text.
    return letter != 0;
}

}  // namespace

std::optional<TypedPinyin> ParseTypedPinyin(std::string_view gbk) {
    TypedPinyin t;
    bool digit = false, space = false;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (digit) return std::nullopt;  // nothing after the tone number
        if (c >= 'A' && c <= 'Z') {
            if (space) return std::nullopt;
            t.toneless += static_cast<char>(c - 'A' + 'a');
        } else if (c >= 'a' && c <= 'z') {
            if (space) return std::nullopt;
            // u: is ü.
            if (c == 'u' && i + 1 < gbk.size() && gbk[i + 1] == ':') {
                // The colon is consumed with the u, since a colon met by itself falls to the last
                // branch and is refused: "lu:4" gives "lv" and tone 4.
                t.toneless += 'v';
                ++i;
            } else {
                t.toneless += static_cast<char>(c);
            }
        } else if (c == 0xA8 && i + 1 < gbk.size()) {
            char letter = 0;
            int tone = 0;
            if (space || !MarkedLetter(static_cast<unsigned char>(gbk[i + 1]), letter, tone)) return std::nullopt;
            if (tone && t.tone) return std::nullopt;  // one mark to a syllable
            if (tone) t.tone = tone;
            t.toneless += letter;
            ++i;
        } else if (c == ' ' && !t.toneless.empty()) {
            space = true;  // only before a tone number
        } else if (c >= '0' && c <= '5' && !t.toneless.empty() && t.tone == 0) {
            // Reached only while no tone is set, so a mark followed by a digit is refused. Typed 0
            // and 5 both become 5, because 0 in the result means that no tone was given.
            t.tone = c == '0' ? 5 : c - '0';
            digit = true;
        } else {
            return std::nullopt;
        }
    }
    // A blank must lead to a digit: "zhong 5" passes, "zhong " does not.
    if (t.toneless.empty() || (space && !digit)) return std::nullopt;
    return t;
}

bool HasTonedReading(std::string_view numbered, const TypedPinyin& typed) {
    // Whole items are compared, not parts of them: zhong with tone 4 makes "zhong4", which matches
    // the second item of "zhong1,zhong4" but not "zhong1".
    const std::string want = typed.toneless + static_cast<char>('0' + typed.tone);
    std::size_t from = 0;
    while (from <= numbered.size()) {
        std::size_t comma = numbered.find(',', from);
        if (comma == std::string_view::npos) comma = numbered.size();
        if (numbered.substr(from, comma - from) == want) return true;
        from = comma + 1;
    }
    return false;
}

std::string TToneTable::Load(const std::string& path, std::size_t records) {
    // The old views point into text_, so they are dropped before text_ is replaced; a failed load
    // therefore also leaves the table unloaded.
    lines_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return "读音声调表 " + GbkPath(path) + "：" + (errno == ENOENT ? "文件不存在" : ErrnoText(errno));
    std::stringstream ss;
    ss << in.rdbuf();
    text_ = ss.str();
    std::vector<std::string_view> lines;
    const std::string_view all = text_;
    for (std::size_t from = 0; from < all.size();) {
        std::size_t end = all.find('\n', from);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(from, end - from));
        // A newline at the very end of the file adds no extra line, while an empty line in between
        // counts as a record without readings.
        from = end + 1;
    }
    // Line n belongs to record n by position alone, so a wrong count would pair readings with the
    // wrong characters.
    if (lines.size() != records) return "读音声调表 " + GbkPath(path) + " 已损坏：行数不对";
    lines_ = std::move(lines);
    return {};
}

std::string_view TToneTable::Readings(int n) const {
    // Checked before the subtraction, as records count from 1 and lines_ from 0.
    if (n < 1 || static_cast<std::size_t>(n) > lines_.size()) return {};
    return lines_[static_cast<std::size_t>(n - 1)];
}

}  // namespace qj::dict
