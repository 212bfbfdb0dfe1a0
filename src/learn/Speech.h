#pragma once
// What the reading voice is given: pinyin without marks, a tone number after each syllable
// (zhong1 guo2, lv4, le5), as espeak-ng's cmn-latn-pinyin voice reads it with the right tone.
#include <string>
#include <vector>

namespace qj::learn {

// Pinyin as the entries write it (GBK, tone marks, syllables apart by spaces or commas) to
// the voice's form, syllables apart by one space. ü becomes v; a syllable without a mark
// takes 5, the neutral tone; what is no pinyin letter is left out.
std::string NumberedPinyin(const std::string& gbk);

// The voice and the program's arguments for a text: espeak-ng -v cmn-latn-pinyin TEXT.
inline constexpr char SpeechProgram[] = "espeak-ng";
inline constexpr char SpeechVoice[] = "cmn-latn-pinyin";
std::vector<std::string> SpeechArguments(const std::string& numbered);

}  // namespace qj::learn
