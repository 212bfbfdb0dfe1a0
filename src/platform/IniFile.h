#pragma once
// INI settings file: "[section]" lines and "key=value" lines. Section and key names
// compare without regard to ASCII case. Every write goes to the file at once.
#include <string>
#include <string_view>

namespace qj {

class TIniFile {
public:
    explicit TIniFile(std::string path) : path_(std::move(path)) {}

    // Decimal, or hexadecimal after "0x", "0X" or "$"; anything else gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Replaces the key's value, or adds the key (and its section); every other line
    // stays as it was. The file is replaced through a temporary file, so a failed
    // write never leaves it half-written. Throws qj::FileError.
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The integer rule on its own.
    static bool ParseInteger(std::string_view text, int& value);

private:
    std::string path_;
};

}  // namespace qj
