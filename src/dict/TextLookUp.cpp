#include "dict/TextLookUp.h"

#include "dict/TypedPinyin.h"
#include "platform/GbkText.h"

namespace qj::dict {
namespace {

// GBK's Chinese characters: the two-byte codes outside the punctuation and symbol rows
// A1-A9 (and their user-defined neighbours A8-A9 of pinyin and bopomofo).
bool IsHanzi(unsigned char lead, unsigned char trail) {
    return gbk::IsGbkPair(lead, trail) && !(lead >= 0xA1 && lead <= 0xA9);
}

}  // namespace

TextLookUp PlanLookUp(std::string_view gbk) {
    TextLookUp t;
    std::string characters, letters;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (gbk::IsLeadByte(c) && i + 1 < gbk.size()) {
            const unsigned char trail = static_cast<unsigned char>(gbk[i + 1]);
            if (IsHanzi(c, trail)) characters.append(gbk.substr(i, 2));
            else if (c == 0xA8) letters.append(gbk.substr(i, 2));  // ü, ā and the other pinyin letters
            ++i;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '5') || c == ':') {
            letters += static_cast<char>(c);
        }
    }
    if (!characters.empty()) {
        t.kind = characters.size() <= 6 ? TextLookUp::Kind::Characters : TextLookUp::Kind::Long;
        t.text = std::move(characters);
    } else if (!letters.empty() && ParseTypedPinyin(letters)) {
        t.kind = TextLookUp::Kind::Pinyin;
        t.text = std::move(letters);
    }
    return t;
}

std::string FirstKnownCharacter(std::string_view characters, const std::function<bool(std::string_view)>& hasEntry) {
    for (std::size_t i = 0; i + 1 < characters.size(); i += 2)
        if (hasEntry(characters.substr(i, 2))) return std::string(characters.substr(i, 2));
    return {};
}

}  // namespace qj::dict
