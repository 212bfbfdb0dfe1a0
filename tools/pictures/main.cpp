// qjpictures: renders the program's SVG pictures at the sizes it shows them, at 1x and 2x,
// so that the program needs no SVG renderer of its own. OUT.png is a PNG file; OUT.px holds
// the bare pixels ("QJPX", width and height as 16-bit little-endian, then premultiplied
// ARGB32 rows), which the window reads without an image decoder.
// Usage: qjpictures OUT.png|OUT.px SOURCE.svg WIDTH HEIGHT
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

bool WriteBare(const QImage& image, const QString& path) {
    QByteArray bytes("QJPX");
    for (int v : {image.width(), image.height()}) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            for (int shift : {0, 8, 16, 24}) bytes += static_cast<char>((row[x] >> shift) & 0xFF);
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: qjpictures OUT.png|OUT.px SOURCE.svg WIDTH HEIGHT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[2]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "qjpictures: cannot read %s\n", argv[2]);
        return 1;
    }
    QImage image(std::atoi(argv[3]), std::atoi(argv[4]), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    p.end();
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!(out.endsWith(QLatin1String(".px")) ? WriteBare(image, out) : image.save(out, "PNG"))) {
        std::fprintf(stderr, "qjpictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
