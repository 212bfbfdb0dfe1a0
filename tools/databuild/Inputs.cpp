/*
 * Loads source files whole into strings and cuts such strings into CSV records or lines; no state
 * is kept between calls. The two readers throw SourceError when a file cannot be opened, and the
 * bzip2 one also when decoding stops before the stream's end. The two splitters work on text
 * already in memory and report no malformed input.
 */
#include "Inputs.h"

#include <bzlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace qjdata {
namespace {

[[noreturn]] void Missing(const std::string& path, const std::string& setting, const char* why) {
    throw SourceError("cannot read source file " + path + " (" + why + "); set " + setting +
                      " to the folder that holds it");
}

}  // namespace

std::string ReadWhole(const std::string& path, const std::string& setting) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Missing(path, setting, "missing or unreadable");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string ReadBz2(const std::string& path, const std::string& setting) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) Missing(path, setting, "missing or unreadable");
    int err = BZ_OK;
    BZFILE* bz = BZ2_bzReadOpen(&err, f, 0, 0, nullptr, 0);
    std::string out;
    char buf[1 << 16];
    while (err == BZ_OK) {
        const int n = BZ2_bzRead(&err, bz, buf, sizeof buf);
        // The read that reaches the stream's end can still deliver bytes, so they are appended
        // before the loop tests err.
        if (n > 0) out.append(buf, static_cast<std::size_t>(n));
    }
    // Both handles are closed before err is checked, because Missing throws and would leak them.
    BZ2_bzReadClose(nullptr, bz);
    std::fclose(f);
    if (err != BZ_STREAM_END) Missing(path, setting, "not a complete bzip2 file");
    return out;
}

std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // `any` tells a record of empty fields from a blank line: "," gives two empty fields, a blank
    // line gives no row, nor does the \n of a \r\n.
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') { field += '"'; ++i; }
            else if (c == '"') quoted = false;
            else field += c;
            continue;
        }
        if (c == '"') { quoted = true; any = true; }
        else if (c == ',') { row.push_back(std::move(field)); field.clear(); any = true; }
        else if (c == '\n' || c == '\r') {
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            // Moved-from containers hold unspecified contents, so they are cleared before reuse.
            row.clear();
            field.clear();
            any = false;
        } else { field += c; any = true; }
    }
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\n\nb\n" gives "a", "", "b": blank lines are kept, but a final line end adds none.
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::size_t end = nl;
        if (end > start && text[end - 1] == '\r') --end;
        lines.emplace_back(text, start, end - start);
        start = nl + 1;
    }
    return lines;
}

}  // namespace qjdata
