// The floor the window's start and memory are measured against: a bare Qt main window with
// one label of the program's title in the program's font, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    QFont f;
    f.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    f.setPixelSize(13);
    auto* label = new QLabel(QString::fromUtf8("\u9752\u7b80\u4e66\u9601"));  // 青简书阁
    label->setFont(f);
    w.setCentralWidget(label);
    w.show();
    return QApplication::exec();
}
