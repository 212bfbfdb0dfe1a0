#include "platform/GbkCodec.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace qj::codec {
namespace {

constexpr unsigned kLeads = 0xFE - 0x81 + 1;   // 81..FE
constexpr unsigned kTrails = 0xFE - 0x40 + 1;  // 40..FE (7F is no trail)

bool IsTrail(unsigned char t) { return t >= 0x40 && t <= 0xFE && t != 0x7F; }

// Every two-byte character of GB18030 in Unicode, generated at build time from the C
// library's converter; the way back is built from it at the first conversion.
constexpr char32_t kDecode[] = {
#include "Gb18030Table.inc"
};
static_assert(sizeof kDecode / sizeof kDecode[0] == kLeads * (kTrails - 1));

struct Tables {
    std::vector<std::uint16_t> encode;  // by code point of the plane: lead << 8 | trail; 0 where none
    std::unordered_map<char32_t, std::uint16_t> encodeBeyond;  // the few two-byte codes beyond the plane

    Tables() : encode(0x10000, 0) {
        std::size_t k = 0;
        for (unsigned l = 0x81; l <= 0xFE; ++l)
            for (unsigned t = 0x40; t <= 0xFE; ++t) {
                if (t == 0x7F) continue;
                const char32_t u = kDecode[k++];
                const auto code = static_cast<std::uint16_t>(l << 8 | t);
                if (u >= 0x10000) encodeBeyond.emplace(u, code);
                else if (!encode[u]) encode[u] = code;
            }
    }

    std::uint16_t Beyond(char32_t cp) const {
        const auto it = encodeBeyond.find(cp);
        return it == encodeBeyond.end() ? 0 : it->second;
    }
};

const Tables& T() {
    static const Tables tables;
    return tables;
}

// A four-byte GB18030 sequence (lead, 30..39, 81..FE, 30..39): characters outside GBK,
// which no GBK text holds but a GB18030 decoder takes.
char32_t DecodeFour(std::string_view s, std::size_t i) {
    iconv_t cd = iconv_open("UTF-32LE", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0xFFFD;
    char in[4];
    std::memcpy(in, s.data() + i, 4);
    char32_t cp = 0xFFFD;
    char* ip = in;
    std::size_t il = 4;
    char* op = reinterpret_cast<char*>(&cp);
    std::size_t ol = sizeof cp;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) cp = 0xFFFD;
    iconv_close(cd);
    return cp;
}

bool IsFour(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    return i + 3 < s.size() && b(0) >= 0x81 && b(0) <= 0xFE && b(1) >= 0x30 && b(1) <= 0x39 && b(2) >= 0x81 &&
           b(2) <= 0xFE && b(3) >= 0x30 && b(3) <= 0x39;
}

char32_t Decode(unsigned char lead, unsigned char trail) {
    return kDecode[(lead - 0x81) * (kTrails - 1) + (trail - 0x40) - (trail > 0x7F)];
}

// Calls f with each code point of the GBK text; a byte that starts no character is U+FFFD.
template <typename F>
void EachCodePoint(std::string_view s, F f) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            f(c);
            ++i;
        } else if (c <= 0xFE && c >= 0x81 && i + 1 < s.size() && IsTrail(static_cast<unsigned char>(s[i + 1]))) {
            f(Decode(c, static_cast<unsigned char>(s[i + 1])));
            i += 2;
        } else if (IsFour(s, i)) {
            f(DecodeFour(s, i));
            i += 4;
        } else {
            f(0xFFFD);
            ++i;
        }
    }
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2 + 4);
    EachCodePoint(gbk, [&out](char32_t cp) { utf8::Append(out, cp); });
    return out;
}

std::size_t GbkToUtf16(std::string_view gbk, char16_t* out, bool joinCrLf) {
    char16_t* o = out;
    EachCodePoint(gbk, [&](char32_t cp) {
        // Only a CR byte decodes to U+000D, so the unit before an LF is the byte before it.
        if (joinCrLf && cp == U'\n' && o != out && o[-1] == u'\r') --o;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(cp);
        }
    });
    return static_cast<std::size_t>(o - out);
}

std::u16string GbkToUtf16(std::string_view gbk) {
    std::u16string out(gbk.size(), u'\0');
    out.resize(GbkToUtf16(gbk, out.data(), false));
    return out;
}

namespace {

// A two-byte code, or the replacement when there is none (0).
void PutGbk(std::string& out, std::uint16_t g, char replacement, bool& clean) {
    if (g) {
        out.push_back(static_cast<char>(g >> 8));
        out.push_back(static_cast<char>(g & 0xFF));
        return;
    }
    out.push_back(replacement);
    clean = false;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8, bool* lossless, char replacement) {
    const Tables& t = T();
    std::string out;
    out.reserve(utf8.size());
    bool clean = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        const std::size_t at = i;
        const char32_t cp = utf8::Next(utf8, i);
        // A sequence cut short or not UTF-8 at all reads as one bad byte.
        const bool wellFormed = i - at == utf8::SequenceLength(c) && utf8::SequenceLength(c) > 1;
        std::uint16_t g = 0;
        if (wellFormed && cp < 0x10000) g = t.encode[cp];
        else if (wellFormed) g = t.Beyond(cp);
        PutGbk(out, g, replacement, clean);
    }
    if (lossless) *lossless = clean;
    return out;
}

std::string Utf16ToGbk(std::u16string_view text, bool* lossless, char replacement) {
    const Tables& t = T();
    std::string out;
    out.reserve(text.size() * 2);
    bool clean = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        std::uint16_t g = 0;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            g = t.Beyond(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u < 0xD800 || u > 0xDFFF) {
            g = t.encode[u];
        }
        PutGbk(out, g, replacement, clean);
    }
    if (lossless) *lossless = clean;
    return out;
}

}  // namespace qj::codec

namespace qj {
std::string ErrnoText(int err) { return codec::Utf8ToGbk(std::strerror(err)); }
}  // namespace qj
