/*
 * Loads source files whole into memory, unpacking xz and bzip2, and splits CSV text into records.
 * ReadDataSet chooses between a plain file and its .xz twin and passes on to ReadWhole or ReadXz.
 * The readers report a failure by throwing SourceError through Unreadable, so a returned string is
 * a complete file.
 */
#include "Sources.h"

#include <bzlib.h>
#include <lzma.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace qjdata {
namespace {

// Being noreturn, it lets callers go on after a failed check without a return of their own.
[[noreturn]] void Unreadable(const std::string& path, const std::string& setting, const char* why) {
    throw SourceError("cannot read source file " + path + " (" + why + "); set " + setting +
                      " to the folder that holds it");
}

}  // namespace

std::string ReadWhole(const std::string& path, const std::string& setting) {
    // Binary mode keeps line ends and other bytes as stored, which the packed formats depend on.
    std::ifstream in(path, std::ios::binary);
    if (!in) Unreadable(path, setting, "missing or unreadable");
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) Unreadable(path, setting, "read error");
    return ss.str();
}

std::string ReadXz(const std::string& path, const std::string& setting) {
    const std::string packed = ReadWhole(path, setting);
    lzma_stream strm = LZMA_STREAM_INIT;
    // Sets no memory limit and accepts several xz streams one after another.
    if (lzma_stream_decoder(&strm, UINT64_MAX, LZMA_CONCATENATED) != LZMA_OK)
        Unreadable(path, setting, "no xz decoder");
    // Frees the decoder on each way out, including the throw inside the loop.
    std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> guard(&strm, lzma_end);
    strm.next_in = reinterpret_cast<const uint8_t*>(packed.data());
    strm.avail_in = packed.size();
    std::string out;
    std::vector<uint8_t> buf(1 << 20);
    for (;;) {
        strm.next_out = buf.data();
        strm.avail_out = buf.size();
        const lzma_ret rc = lzma_code(&strm, LZMA_FINISH);
        // Output is taken before the result is checked, because the last call can deliver bytes
        // together with LZMA_STREAM_END.
        out.append(reinterpret_cast<const char*>(buf.data()), buf.size() - strm.avail_out);
        if (rc == LZMA_STREAM_END) break;
        // A truncated file ends here too: with no input left, the decoder reports an error instead
        // of looping on.
        if (rc != LZMA_OK) Unreadable(path, setting, "not a complete xz file");
    }
    return out;
}

std::string ReadBz2(const std::string& path, const std::string& setting) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) Unreadable(path, setting, "missing or unreadable");
    int err = BZ_OK;
    BZFILE* bz = BZ2_bzReadOpen(&err, f, 0, 0, nullptr, 0);
    std::string out;
    char buf[1 << 16];
    while (err == BZ_OK) {
        const int n = BZ2_bzRead(&err, bz, buf, sizeof buf);
        if (n > 0) out.append(buf, static_cast<std::size_t>(n));
    }
    // Passing nullptr keeps err as the read loop left it for the check below. Both handles are
    // closed first because that check may throw.
    BZ2_bzReadClose(nullptr, bz);
    std::fclose(f);
    if (err != BZ_STREAM_END) Unreadable(path, setting, "not a complete bzip2 file");
    return out;
}

bool DataSetExists(const std::string& dir, const std::string& name) {
    return std::filesystem::exists(dir + "/" + name) || std::filesystem::exists(dir + "/" + name + ".xz");
}

std::string ReadDataSet(const std::string& dir, const std::string& name, const std::string& setting) {
    const std::string plain = dir + "/" + name;
    // The plain file wins when both exist. With neither, the error names the .xz path.
    if (std::filesystem::exists(plain)) return ReadWhole(plain, setting);
    return ReadXz(plain + ".xz", setting);
}

std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // any says that a record has begun. It keeps blank lines, and the second half of a CR LF, from
    // becoming rows, yet lets a line holding just "" count as one empty field.
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, "b ""c"", d" becomes b "c", d; commas and line breaks there are plain
            // text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last record may lack a line end.
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qjdata
