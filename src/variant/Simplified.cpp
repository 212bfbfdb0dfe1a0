#include "variant/Simplified.h"

#include "platform/GbkCodec.h"

#include <opencc.h>

namespace qj::variant {

TSimplifier& TSimplifier::Shared() {
    static TSimplifier s;
    return s;
}

TSimplifier::TSimplifier() {
    opencc_t cc = opencc_open("t2s.json");
    if (cc == reinterpret_cast<opencc_t>(-1)) {
        problem_ = "繁体字转换（OpenCC 的 t2s.json）无法打开：" + codec::Utf8ToGbk(opencc_error());
        return;
    }
    cc_ = cc;
}

TSimplifier::~TSimplifier() {
    if (cc_) opencc_close(static_cast<opencc_t>(cc_));
}

std::string TSimplifier::Simplify(std::string_view gbk) {
    if (!cc_ || gbk.empty()) return std::string(gbk);
    const std::string utf8 = codec::GbkToUtf8(gbk);
    char* out = opencc_convert_utf8(static_cast<opencc_t>(cc_), utf8.data(), utf8.size());
    if (!out) return std::string(gbk);
    bool whole = true;
    std::string simplified = codec::Utf8ToGbk(out, &whole);
    opencc_convert_utf8_free(out);
    return whole ? simplified : std::string(gbk);
}

std::string WithSimplified(const std::string& gbk) {
    const std::string s = TSimplifier::Shared().Simplify(gbk);
    return s == gbk ? gbk : gbk + s;
}

}  // namespace qj::variant
