/*
 * Converts between GBK and QString, bringing line ends to CR LF on the way to GBK.
 */
#include "QtText.h"

#include "platform/GbkCodec.h"

namespace qj::forms {

QString FromGbk(std::string_view gbk) {
    // One unit per byte is room enough, as a one- or two-byte GBK character gives one UTF-16 unit;
    // the returned count trims the rest.
    QString s(static_cast<qsizetype>(gbk.size()), Qt::Uninitialized);
    s.resize(static_cast<qsizetype>(codec::GbkToUtf16(gbk, reinterpret_cast<char16_t*>(s.data()), true)));
    return s;
}

std::string ToGbk(const QString& text) {
    QString s = text;
    s.replace(QChar(0x2029), QChar('\n'));  // paragraph separators of text panes
    // Folded first, or CR LF would become CR CR LF in the next step.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\n'), QStringLiteral("\r\n"));
    return codec::Utf16ToGbk(s.toStdU16String(), nullptr, codec::Unmatchable);
}

}  // namespace qj::forms
