#pragma once
// Reading the data sets: plain or xz-compressed files, bzip2 files (Unihan), CSV records.
#include <stdexcept>
#include <string>
#include <vector>

namespace qjdata {

// A source that cannot be read; the message names the file and the setting to change.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadWhole(const std::string& path, const std::string& setting);
std::string ReadXz(const std::string& path, const std::string& setting);
std::string ReadBz2(const std::string& path, const std::string& setting);

// dir/name as it stands, or dir/name.xz (the project keeps its data sets compressed).
std::string ReadDataSet(const std::string& dir, const std::string& name, const std::string& setting);
bool DataSetExists(const std::string& dir, const std::string& name);

// One CSV record per line; fields may be quoted with "", doubled quotes inside.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

}  // namespace qjdata
