#pragma once
// The window's edge: GBK bytes inside, QString outside. Line ends become CR LF inside.
#include <QString>
#include <string>
#include <string_view>

namespace qj::forms {

QString FromGbk(std::string_view gbk);  // GBK to display text, CR LF shown as line breaks
// Display text to GBK, line breaks as CR LF. A character GBK lacks becomes a byte no text
// holds, so that it matches nothing in any search.
std::string ToGbk(const QString& text);

}  // namespace qj::forms
