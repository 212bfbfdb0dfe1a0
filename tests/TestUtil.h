#pragma once
// Small fixtures the tests share: a temporary folder, index files written record by record.
#include "dict/Records.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qjtest {

// UTF-8 text for the fixtures (narrow literals are GBK in this program).
inline std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qjtest-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Char {
    std::string ch, readings, radical;
    int strokes;
};

// Writes a character index file; records past the list are filled up to `records`
// with a placeholder that no test looks for (□, stroke count 1, radical 一).
inline void WriteRavOdi(const std::string& path, const std::vector<Char>& chars,
                        int records = qj::dict::RavOdiRecordCount) {
    std::string bytes;
    qj::dict::RavOdiRecord rec;
    for (int i = 0; i < records; ++i) {
        if (i < static_cast<int>(chars.size())) {
            const Char& c = chars[static_cast<std::size_t>(i)];
            qj::dict::PackRavOdiRecord(c.ch, c.readings, c.radical, c.strokes, rec);
        } else {
            qj::dict::PackRavOdiRecord("\xA1\xF5", "x", "\xD2\xBB", 1, rec);  // □
        }
        bytes.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    WriteFile(path, bytes);
}

// Writes an idiom index file; records past the list hold a placeholder (□□□□).
inline void WriteChengYu(const std::string& path, const std::vector<std::string>& idioms,
                         int records = qj::dict::ChengYuRecordCount) {
    std::string bytes;
    qj::dict::ChengYuRecord rec;
    for (int i = 0; i < records; ++i) {
        qj::dict::PackChengYuRecord(i < static_cast<int>(idioms.size()) ? idioms[static_cast<std::size_t>(i)]
                                                                        : "\xA1\xF5\xA1\xF5\xA1\xF5\xA1\xF5",
                                    rec);
        bytes.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    WriteFile(path, bytes);
}

}  // namespace qjtest
