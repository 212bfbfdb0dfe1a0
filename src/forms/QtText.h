#pragma once
// The window's edge: GBK bytes inside, QString outside. Line ends become CR LF inside.
#include <QString>
#include <string>
#include <string_view>

namespace qj::forms {

QString Q(std::string_view gbk);          // GBK to display text, CR LF shown as line breaks
std::string G(const QString& text);        // display text to GBK ("?" for what GBK lacks), breaks as CR LF

}  // namespace qj::forms
