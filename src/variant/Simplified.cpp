/*
 * Turns traditional characters in GBK text into simplified ones through OpenCC, or for a single
 * character through a table read from a file. Simplify chooses between the two; the converter is
 * opened when first needed, so a single character looked up in the table does not load the
 * library. CharacterTable writes lines in the form and order that UseCharacterTable checks for.
 * Where no conversion can be had, the text comes back unchanged.
 */
#include "variant/Simplified.h"

#include "platform/GbkCodec.h"
#include "platform/SharedLibrary.h"

#include <algorithm>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <opencc.h>

namespace qj::variant {

TSimplifier& TSimplifier::Shared() {
    static TSimplifier s;
    return s;
}

// OpenCC's C functions, from the library loaded when a text first needs converting.
struct TSimplifier::Library {
    TSharedLibrary so{QJ_OPENCC_SONAME};
    decltype(&opencc_open) open = nullptr;
    decltype(&opencc_convert_utf8) convert = nullptr;
    decltype(&opencc_convert_utf8_free) free = nullptr;
    decltype(&opencc_close) close = nullptr;
    decltype(&opencc_error) error = nullptr;

    bool Load() {
        return so.Loaded() && so.Get(open, "opencc_open") && so.Get(convert, "opencc_convert_utf8") &&
               so.Get(free, "opencc_convert_utf8_free") && so.Get(close, "opencc_close") &&
               so.Get(error, "opencc_error");
    }
};

void TSimplifier::Open() {
    if (opened_) return;
    // Set before the attempt, so a failed load is not tried again with every text.
    opened_ = true;
    lib_ = std::make_unique<Library>();
    if (!lib_->Load()) {
        const char* why = dlerror();
        problem_ = "繁体字转换（OpenCC）无法载入：" + codec::Utf8ToGbk(why ? why : QJ_OPENCC_SONAME);
        return;
    }
    opencc_t cc = lib_->open("t2s.json");
    if (cc == reinterpret_cast<opencc_t>(-1)) {
        problem_ = "繁体字转换（OpenCC 的 t2s.json）无法打开：" + codec::Utf8ToGbk(lib_->error());
        return;
    }
    cc_ = cc;
}

const std::string& TSimplifier::Problem() {
    Open();
    return problem_;
}

TSimplifier::TSimplifier() = default;

TSimplifier::~TSimplifier() {
    // cc_ is set only when lib_ has loaded, and lib_ is destroyed after this body, so the library
    // is still open here.
    if (cc_) lib_->close(static_cast<opencc_t>(cc_));
}

std::string TSimplifier::SimplifyByConverter(std::string_view gbk) {
    Open();
    if (!cc_ || gbk.empty()) return std::string(gbk);
    const std::string utf8 = codec::GbkToUtf8(gbk);
    char* out = lib_->convert(static_cast<opencc_t>(cc_), utf8.data(), utf8.size());
    if (!out) return std::string(gbk);
    bool whole = true;
    std::string simplified = codec::Utf8ToGbk(out, &whole);
    lib_->free(out);
    // One character that GBK lacks gives up the whole conversion, so no replacement mark gets into
    // the result.
    return whole ? simplified : std::string(gbk);
}

std::string TSimplifier::Simplify(std::string_view gbk) {
    if (tableInUse_ && gbk.size() == 2 && static_cast<unsigned char>(gbk[0]) >= 0x81) {
        const auto at = std::lower_bound(
            lines_.begin(), lines_.end(), gbk,
            [this](std::uint32_t line, std::string_view c) { return std::string_view(table_).substr(line, 2) < c; });
        // The table lists only characters that change, so one not found is its own simplified
        // form.
        if (at == lines_.end() || std::string_view(table_).substr(*at, 2) != gbk) return std::string(gbk);
        // Two bytes and a tab precede the form: with two-byte forms the lines start at 0, 6, 12
        // and the first form at 3.
        const std::size_t from = *at + 3;
        return table_.substr(from, table_.find('\n', from) - from);
    }
    return SimplifyByConverter(gbk);
}

std::string TSimplifier::UseCharacterTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every line a character, a tab and its form, ended by a line end; the characters in the
    // order of their bytes, so that one is found by halving.
    std::vector<std::uint32_t> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\n', at);
        const std::string_view prev =
            lines.empty() ? std::string_view() : std::string_view(bytes).substr(lines.back(), 2);
        // The length is tested first, so that bytes[at + 2] lies within the line. The comparison
        // with prev also refuses a character listed twice, and the empty prev of the first line
        // lets its character pass.
        if (end == std::string::npos || end < at + 4 || bytes[at + 2] != '\t' ||
            static_cast<unsigned char>(bytes[at]) < 0x81 || bytes.find('\t', at + 3) < end ||
            std::string_view(bytes).substr(at, 2) <= prev)
            return "繁简对照表 " + GbkPath(path) + " 不是程序写的格式，单字改用 OpenCC 转换";
        lines.push_back(static_cast<std::uint32_t>(at));
        at = end + 1;
    }
    // Taken over only when each line has passed; a refused file leaves the table in use as it was.
    table_ = std::move(bytes);
    lines_ = std::move(lines);
    tableInUse_ = true;
    return {};
}

std::string WithSimplified(const std::string& gbk) {
    const std::string s = TSimplifier::Shared().Simplify(gbk);
    return s == gbk ? gbk : gbk + s;
}

// Asks the converter directly, since Simplify might answer from a table already in use. The loops
// rise by lead and then trail byte, which is the order the table needs.
std::string CharacterTable(TSimplifier& s) {
    std::string out;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
            bool whole = true;
            if (codec::Utf8ToGbk(codec::GbkToUtf8(ch), &whole) != ch || !whole) continue;  // no character
            const std::string simplified = s.SimplifyByConverter(ch);
            if (simplified != ch) out += ch + "\t" + simplified + "\n";
        }
    return out;
}

}  // namespace qj::variant
