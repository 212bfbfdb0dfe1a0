#pragma once
// qingjian --lookup TEXT: the entry as plain UTF-8 text, without a window, for a terminal
// and for scripts. Exit status 0 when found, 1 when not, 2 on a data error or an empty text
// (its message on the error stream).
#include <iosfwd>
#include <string>

namespace qj::app {

// text: UTF-8 as typed. An idiom of the idiom dictionary gives its entry; a text of
// letters, the characters with a reading it begins; otherwise the entries of the characters
// it holds, in the dictionary's order.
int RunLookup(const std::string& appDir, const std::string& text, std::ostream& out, std::ostream& err);

}  // namespace qj::app
