#pragma once
// Reading the source files: whole files, bzip2 files, CSV lines.
#include <stdexcept>
#include <string>
#include <vector>

namespace qjdata {

// A source that cannot be read; the message names the file and the setting to change.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadWhole(const std::string& path, const std::string& setting);
std::string ReadBz2(const std::string& path, const std::string& setting);

// One CSV record per line; fields may be quoted with "", doubled quotes inside.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

// Lines without their line ends.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace qjdata
