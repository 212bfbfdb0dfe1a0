#include "platform/GbkCodec.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <iconv.h>

#include <stdexcept>

namespace qj::codec {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts one character's bytes at a time on failure, so one bad sequence costs only itself.
    // Returns false if the input had a sequence it could not take.
    template <typename Fallback>
    bool Run(const char* in, std::size_t inLeft, std::string& out, std::size_t badStep, Fallback onBad) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        bool clean = true;
        char buf[4096];
        while (inLeft > 0) {
            char* o = buf;
            std::size_t oLeft = sizeof buf;
            char* i = const_cast<char*>(in);
            const std::size_t r = iconv(cd_, &i, &inLeft, &o, &oLeft);
            out.append(buf, static_cast<std::size_t>(o - buf));
            in = i;
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG) continue;
                clean = false;  // EILSEQ or EINVAL (a cut-off sequence at the end)
                const std::size_t step = inLeft < badStep ? inLeft : badStep;
                onBad(out);
                in += step;
                inLeft -= step;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return clean;
    }

private:
    iconv_t cd_;
};

Converter& Decoder() {
    thread_local Converter c("UTF-8", "GB18030");
    return c;
}
Converter& Encoder() {
    thread_local Converter c("GB18030", "UTF-8");
    return c;
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = utf8::Next(s, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(cp));
        }
    }
    return r;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string r;
    r.reserve(s.size() * 3);
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        utf8::Append(r, cp);
    }
    return r;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2 + 4);
    Decoder().Run(gbk.data(), gbk.size(), out, 1, [](std::string& o) { o += "\xEF\xBF\xBD"; });
    return out;
}

std::u16string GbkToUtf16(std::string_view gbk) {
    // Plain ASCII is common (digits, pinyin): skip the converter for it.
    bool ascii = true;
    for (char c : gbk) if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) return std::u16string(gbk.begin(), gbk.end());
    return Utf8ToUtf16(GbkToUtf8(gbk));
}

// True when GB18030 bytes hold no four-byte sequence, i.e. they are plain GBK.
static bool IsTwoByteOnly(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) { ++i; continue; }
        if (i + 1 >= s.size()) return false;
        const unsigned char t = static_cast<unsigned char>(s[i + 1]);
        if (t >= 0x30 && t <= 0x39) return false;
        i += 2;
    }
    return true;
}

std::string Utf8ToGbk(std::string_view utf8, bool* lossless, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    if (Encoder().Run(utf8.data(), utf8.size(), out, 1, [](std::string&) {}) && IsTwoByteOnly(out)) {
        if (lossless) *lossless = true;
        return out;
    }
    out.clear();
    bool clean = true;
    // Walk character by character so that a character GB18030 writes as four bytes
    // (it is not in GBK) can be replaced without touching its neighbours.
    std::string one;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) { out.push_back(static_cast<char>(c)); ++i; continue; }
        std::size_t n = utf8::SequenceLength(c);
        if (i + n > utf8.size()) n = utf8.size() - i;
        one.clear();
        const bool ok = Encoder().Run(utf8.data() + i, n, one, n, [](std::string&) {});
        i += n;
        if (!ok || one.size() != 2) { out.push_back(replacement); clean = false; }
        else out += one;
    }
    if (lossless) *lossless = clean;
    return out;
}

std::string Utf16ToGbk(std::u16string_view text, bool* lossless, char replacement) {
    return Utf8ToGbk(Utf16ToUtf8(text), lossless, replacement);
}

}  // namespace qj::codec

#include <cstring>

namespace qj {
std::string ErrnoText(int err) { return codec::Utf8ToGbk(std::strerror(err)); }
}  // namespace qj
