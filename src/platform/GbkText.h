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

// Text of a NUL-terminated field of fixed width: the bytes before its first NUL.
std::string_view Field(const unsigned char* p, std::size_t width);

}  // namespace qj::gbk
