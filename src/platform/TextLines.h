#pragma once
// Splitting a text into its lines: LF or CR LF, the line ends not kept.
#include <string>
#include <string_view>
#include <vector>

namespace qj {

struct TextLines {
    std::vector<std::string> lines;
    bool crlf = false;        // the first line end is CR LF
    bool endsWithEol = true;  // an empty text counts as ending with one
};

inline TextLines SplitText(std::string_view text) {
    TextLines t;
    t.crlf = text.find("\r\n") != std::string_view::npos;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        const std::size_t stop = nl == std::string_view::npos ? text.size() : nl;
        std::size_t end = stop;
        if (end > start && text[end - 1] == '\r') --end;
        t.lines.emplace_back(text.substr(start, end - start));
        if (nl == std::string_view::npos) {
            t.endsWithEol = false;
            break;
        }
        start = nl + 1;
    }
    return t;
}

inline std::vector<std::string> SplitLines(std::string_view text) { return SplitText(text).lines; }

}  // namespace qj
