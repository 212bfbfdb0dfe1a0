#pragma once
// Text operations on GBK (code page 936) byte strings. Positions count from 1, 0 is "none".
#include <string>
#include <string_view>

namespace qj::gbk {

inline bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Removes every leading and trailing byte of value 32 or less.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);

// First position of sub in text at which the match starts on a character boundary
// (never on the second byte of a two-byte character); 0 if none or either is empty.
int Pos(std::string_view sub, std::string_view text);

// Byte order: unsigned bytes, a proper beginning is the smaller. <0, 0, >0.
int Compare(std::string_view a, std::string_view b);

// Equality. No locale-aware comparison exists here for code page 936, so it is exact.
inline bool Equal(std::string_view a, std::string_view b) { return a == b; }

// A two-byte character of GBK: lead 81..FE, trail 40..FE except 7F.
inline bool IsGbkPair(unsigned char lead, unsigned char trail) {
    return IsLeadByte(lead) && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// True when every byte is ASCII or part of a two-byte GBK character.
bool IsGbkText(std::string_view s);

// True when the text holds, on a character boundary, the byte that stands for a typed
// character GBK lacks (codec::Unmatchable).
bool HasUnmatchable(std::string_view s);

// Text of a NUL-terminated field of fixed width: the bytes before its first NUL.
std::string_view Field(const unsigned char* p, std::size_t width);

}  // namespace qj::gbk
