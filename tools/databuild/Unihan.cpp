/*
 * Reads the Unihan tables and the radical list into maps. LoadUnihan merges tab-separated lines
 * from several files into one entry per character; it breaks variant fields into code points
 * through VariantList but keeps reading fields as raw text, a form FieldReadings can reduce to
 * bare readings. The functions share no state, so the two loaders can run in either order.
 */
#include "Unihan.h"

#include "Strings.h"
#include "Sources.h"
#include "platform/TextLines.h"

#include <filesystem>

namespace qjdata {
namespace {

std::vector<char32_t> VariantList(std::string_view v) {
    std::vector<char32_t> out;
    for (const std::string& tok : SplitOn(v, ' ')) {
        if (!tok.starts_with("U+")) continue;
        // A source mark after '<' is cut off: "U+4E7E<kX" parses as 0x4E7E. Without a '<', npos -
        // 2 is still a huge count, so substr takes the rest of the token. Values above 0xFFFF stay
        // in, unlike the keys in LoadUnihan.
        out.push_back(static_cast<char32_t>(std::stoul(tok.substr(2, tok.find('<') - 2), nullptr, 16)));
    }
    return out;
}

}  // namespace

UnihanMap LoadUnihan(const std::string& dir) {
    UnihanMap map;
    for (const char* name : {"Unihan_Readings.txt.bz2", "Unihan_IRGSources.txt.bz2", "Unihan_Variants.txt.bz2",
                             "Unihan_DictionaryLikeData.txt.bz2", "Unihan_RadicalStrokeCounts.txt.bz2"}) {
        const std::string path = dir + "/" + name;
        if (!std::filesystem::exists(path)) continue;  // fields moved between files across Unicode versions
        for (const std::string& line : qj::SplitLines(ReadBz2(path, "QJ_UNIHAN_DIR"))) {
            if (!line.starts_with("U+")) continue;
            const auto f = SplitOn(line, '\t');
            if (f.size() < 3) continue;
            const char32_t cp = static_cast<char32_t>(std::stoul(f[0].substr(2), nullptr, 16));
            if (cp > 0xFFFF) continue;  // outside GBK anyway
            // Finds the entry that an earlier line or file began, so one character's fields gather
            // whatever the file order. A field given twice keeps its last value, and a field not
            // listed below still leaves an entry.
            UnihanEntry& e = map[cp];
            const std::string& k = f[1];
            const std::string& v = f[2];
            if (k == "kMandarin") e.mandarin = v;
            else if (k == "kTGHZ2013") e.tghz = v;
            else if (k == "kXHC1983") e.xhc = v;
            else if (k == "kHanyuPinyin") e.hanyu = v;
            else if (k == "kHanyuPinlu") e.pinlu = v;
            else if (k == "kDefinition") e.definition = v;
            else if (k == "kRSUnicode") e.rs = v;
            else if (k == "kTotalStrokes") e.strokes = std::atoi(v.c_str());
            else if (k == "kSimplifiedVariant") e.simplified = VariantList(v);
            else if (k == "kTraditionalVariant") e.traditional = VariantList(v);
            else if (k == "kZVariant") e.zvar = VariantList(v);
            else if (k == "kSemanticVariant") e.semantic = VariantList(v);
        }
    }
    // Missing files are skipped above, so this fires only when none of the five gave a usable
    // line.
    if (map.empty()) throw SourceError("no Unihan_*.txt.bz2 in " + dir + " (setting QJ_UNIHAN_DIR)");
    return map;
}

std::map<std::string, char32_t> LoadRadicals(const std::string& dir) {
    std::map<std::string, char32_t> out;
    for (const std::string& line : qj::SplitLines(ReadWhole(dir + "/CJKRadicals.txt", "QJ_UNIHAN_DIR"))) {
        if (line.empty() || line[0] == '#') continue;
        const auto f = SplitOn(line, ';');
        if (f.size() < 3) continue;
        // "90'; 2EA6; 4E2C" stores 0x4E2C under "90'": the mark stays in the key and keeps the
        // simplified form apart from "90".
        out[Trimmed(f[0])] = static_cast<char32_t>(std::stoul(Trimmed(f[2]), nullptr, 16));
    }
    return out;
}

std::vector<std::string> FieldReadings(std::string_view value) {
    std::vector<std::string> out;
    for (const std::string& tok : SplitOn(value, ' ')) {
        if (tok.empty()) continue;
        const std::size_t c = tok.rfind(':');
        // "10001.010:yī,yí" loses everything up to its last colon, then splits into two readings;
        // "zhǎng(1879)" has no colon and is cut at the parenthesis. Order and duplicates are kept.
        std::string body = c == std::string::npos ? tok : tok.substr(c + 1);
        if (const std::size_t paren = body.find('('); paren != std::string::npos) body.resize(paren);
        for (const std::string& r : SplitOn(body, ','))
            if (!r.empty()) out.push_back(r);
    }
    return out;
}

}  // namespace qjdata
