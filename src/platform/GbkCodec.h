#pragma once
// The one place where GBK meets Unicode. Decoding is GB18030, a superset of GBK that
// also maps the code points GBK tables leave out (FE 71 becomes U+2EAE).
#include <string>
#include <string_view>

namespace qj::codec {

// Never fails: bytes that form no character become U+FFFD.
std::u16string GbkToUtf16(std::string_view gbk);
// The same into out, which holds gbk.size() units (no byte yields more than one); a CR
// before an LF is left out when asked. Returns the units written.
std::size_t GbkToUtf16(std::string_view gbk, char16_t* out, bool joinCrLf);
std::string GbkToUtf8(std::string_view gbk);

// A character that GBK cannot encode (emoji, extension characters) becomes the replacement,
// "?" as Windows' best-fit conversion for code page 936 (WideCharToMultiByte) writes it;
// *lossless tells.
std::string Utf16ToGbk(std::u16string_view text, bool* lossless = nullptr, char replacement = '?');
std::string Utf8ToGbk(std::string_view utf8, bool* lossless = nullptr, char replacement = '?');

// The replacement for typed text: a byte that no GBK text holds, so that a character GBK
// lacks matches nothing in any search.
inline constexpr char Unmatchable = '\x80';

}  // namespace qj::codec

namespace qj {
// A file-system path (UTF-8 bytes) made fit for a GBK message.
inline std::string GbkPath(std::string_view path) { return codec::Utf8ToGbk(path); }
// strerror(errno) as GBK: the C library speaks the locale's UTF-8.
std::string ErrnoText(int err);
}  // namespace qj
