/*
 * Reads and writes single values of a settings file, with nothing kept between calls but the path.
 * Each read splits the whole file into lines and lets Lookup find the text, so a change made by
 * another program is seen at the next call. WriteString changes or adds one line in that list,
 * joins the lines and hands the text to WriteFileAtomic. Reading and writing recognise lines
 * through the same IsSectionLine and IsKeyLine, so both agree on what counts as a key.
 */
#include "platform/IniFile.h"

#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/AtomicFile.h"
#include "platform/TextLines.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace qj {
namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool ReadLines(const std::string& path, TextLines& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = SplitText(ss.str());
    return true;
}

// Text after the bracket is ignored: "[ Main ] x" gives the name Main. The name points into line
// and lives no longer than it.
bool IsSectionLine(std::string_view line, std::string_view& name) {
    line = TrimBlanks(line);
    if (line.size() < 2 || line.front() != '[') return false;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = TrimBlanks(line.substr(1, close - 1));
    return true;
}

// The first equals sign divides: "a=b=c" gives a and "b=c". A semicolon opens a comment only at
// the start of a line, so "k=1 ;x" has the value "1 ;x".
bool IsKeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = TrimBlanks(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return false;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimBlanks(line.substr(0, eq));
    value = TrimBlanks(line.substr(eq + 1));
    return true;
}

// Finds the value of section/key. When a section name or a key stands twice, the first
// one holds, as Windows' GetPrivateProfileString reads such a file.
bool Lookup(const TextLines& lines, std::string_view section, std::string_view key, std::string& value) {
    bool inSection = false;
    for (const std::string& line : lines.lines) {
        std::string_view name, k, v;
        if (IsSectionLine(line, name)) {
            inSection = SameName(name, section);
            continue;
        }
        if (inSection && IsKeyLine(line, k, v) && SameName(k, key)) {
            value = std::string(v);
            return true;
        }
    }
    return false;
}

}  // namespace

// value is set only on success. A sign may precede either base, and a prefix with no digit after
// it is refused.
bool TIniFile::ParseInteger(std::string_view text, int& value) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text[0] == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    long long v = 0;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = v * base + d;
        // Checked at each digit, so v stays far from the limits of long long however long the text
        // is.
        if (v > 0xFFFFFFFFLL) return false;
    }
    if (negative) v = -v;
    // Hexadecimal may spell the full 32-bit pattern, as in $FFFFFFFF for -1.
    if (base == 16 && !negative && v > INT_MAX) v -= 0x100000000LL;
    // $FFFFFFFF has become 4294967295 - 4294967296 = -1 by now, while decimal 4294967295 is
    // refused here.
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    TextLines lines;
    std::string text;
    int v;
    if (!ReadLines(path_, lines) || !Lookup(lines, section, key, text) || !ParseInteger(text, v)) return defaultValue;
    return v;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    TextLines lines;
    std::string text;
    // A key with nothing after the equals sign gives an empty text, not the default.
    if (!ReadLines(path_, lines) || !Lookup(lines, section, key, text)) return std::string(defaultValue);
    return text;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    TextLines lines;
    const bool existed = ReadLines(path_, lines);
    // Replacing a file needs write permission on its directory only, so a read-only file has to be
    // refused here.
    if (existed && access(path_.c_str(), W_OK) != 0)
        throw FileError("无法写入设置文件 " + GbkPath(path_) + "：" + ErrnoText(errno));

    const std::string entry = std::string(key) + "=" + std::string(value);
    std::vector<std::string>& items = lines.lines;
    bool inSection = false, done = false;
    std::ptrdiff_t lastOfSection = -1;  // last non-blank line of the wanted section
    for (std::size_t i = 0; i < items.size() && !done; ++i) {
        std::string_view name, k, v;
        const std::string& line = items[i];
        if (IsSectionLine(line, name)) {
            inSection = SameName(name, section);
            if (inSection) lastOfSection = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        if (!inSection) continue;
        if (IsKeyLine(line, k, v) && SameName(k, key)) {
            // line, k and v point into the string replaced here; done ends the loop before they
            // are used again.
            items[i] = entry;
            done = true;
        } else if (!TrimBlanks(line).empty()) {
            lastOfSection = static_cast<std::ptrdiff_t>(i);
        }
    }
    if (!done) {
        if (lastOfSection >= 0) {
            // For "[A]", "x=1", a blank line and "[B]", lastOfSection is 1 and the entry goes in
            // at index 2, above the blank line.
            items.insert(items.begin() + lastOfSection + 1, entry);
        } else {
            items.push_back("[" + std::string(section) + "]");
            items.push_back(entry);
        }
        // After an addition the file ends with a line end; a replacement leaves the end of the
        // file as it was.
        lines.endsWithEol = true;
    }

    const char* eol = lines.crlf ? "\r\n" : "\n";
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += items[i];
        if (i + 1 < items.size() || lines.endsWithEol) text += eol;
    }
    WriteFileAtomic(path_, text, "无法写入设置文件");
}

}  // namespace qj
