#include "Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>

namespace qj::forms {

namespace {

// A picture's bare pixels as the build writes them: "QJPX", width and height (16-bit, little
// end first), then premultiplied ARGB32 pixels, little end first. Null when the bytes are not that.
QImage BarePixels(const QString& path) {
    const QByteArray b = QResource(path).uncompressedData();
    if (b.size() < 8 || !b.startsWith("QJPX")) return {};
    auto at = [&b](qsizetype i) { return static_cast<quint32>(static_cast<unsigned char>(b[i])); };
    const int w = static_cast<int>(at(4) | at(5) << 8), h = static_cast<int>(at(6) | at(7) << 8);
    if (w == 0 || h == 0 || b.size() != 8 + qsizetype(w) * h * 4) return {};
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    qsizetype i = 8;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < w; ++x, i += 4) row[x] = at(i) | at(i + 1) << 8 | at(i + 2) << 16 | at(i + 3) << 24;
    }
    return image;
}

}  // namespace

QPixmap Picture(const QString& name, int width, int height) {
    // The picture at its size; a screen that scales by 2 takes the one drawn twice as large.
    const bool twice = qApp && qApp->devicePixelRatio() > 1.0;
    const QImage image =
        BarePixels(QStringLiteral(":/pictures/%1-%2x%3%4.px").arg(name).arg(width).arg(height).arg(twice ? "@2x" : ""));
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
    return pixmap;
}

QIcon AppIcon() {
    QIcon icon;
    // The sizes a title bar and a task bar show; the larger ones are installed for the desktop.
    for (int size : {16, 32, 48}) icon.addPixmap(Picture(QStringLiteral("qingjian"), size, size));
    return icon;
}

}  // namespace qj::forms
