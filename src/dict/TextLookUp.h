#pragma once
// Looking up a text met anywhere (a selection, the clipboard, a character in an entry): what
// kind of look-up it is, and for a sentence, which of its characters.
#include <functional>
#include <string>
#include <string_view>

namespace qj::dict {

struct TextLookUp {
    enum class Kind {
        None,        // nothing to look up
        Pinyin,      // letters: the pinyin search
        Characters,  // one to three characters: the search by characters
        Long,        // four or more: the idiom search first, else the first character with an entry
    } kind = Kind::None;
    std::string text;  // GBK: the letters, or the Chinese characters of the text in its order
};

// Blanks, line ends and punctuation do not count; a text of Chinese characters and letters
// is taken by its characters.
TextLookUp PlanLookUp(std::string_view gbk);

// The first character of the text (GBK characters, two bytes each) that hasEntry says the
// dictionary holds; empty when none.
std::string FirstKnownCharacter(std::string_view characters, const std::function<bool(std::string_view)>& hasEntry);

}  // namespace qj::dict
