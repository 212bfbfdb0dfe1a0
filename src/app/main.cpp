// 青简书阁: the entry. Errors that reach the event loop go to the error display.
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "Dialogs.h"
#include "QtText.h"
#include "UntMain.h"
#include "app/Environment.h"
#include "app/Lookup.h"
#include "app/SingleInstance.h"
#include "db/Database.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/Version.h"

namespace {

class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        bool handled = false;
        qj::forms::Guarded(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

// Texts of the program are GBK; the terminal is UTF-8.
void Print(std::FILE* to, const std::string& gbk) { std::fputs(qj::codec::GbkToUtf8(gbk).c_str(), to); }

constexpr char kUsage[] =
    "用法：qingjian [文字]\n"
    "      qingjian --selection\n"
    "      qingjian --lookup 文字\n"
    "\n"
    "打开青简书阁（已打开时把它提到前面），并查找所给的文字：汉字在新华字典中查，\n"
    "字母按拼音查，四个字以上也在成语字典中查。\n"
    "\n"
    "  --selection    查找在别的程序里选中的文字（没有选中时查剪贴板）\n"
    "  --lookup 文字  不打开窗口，把条目以 UTF-8 文本写到标准输出；\n"
    "                 找到时退出码为 0，找不到为 1，数据出错、没有文字或无法写出为 2\n"
    "                 （原因写到标准错误）\n"
    "  --help         显示本说明\n"
    "  --version      显示版本\n";

}  // namespace

int main(int argc, char** argv) {
    std::string text;
    bool selection = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            Print(stdout, kUsage);
            return 0;
        }
        if (a == "--version") {
            Print(stdout, std::string(qj::forms::AppTitle) + " " + qj::Version + "\n");
            return 0;
        }
        if (a == "--lookup") {
            if (i + 1 >= argc) {
                Print(stderr, kUsage);
                return 2;
            }
            std::string what = argv[++i];
            for (++i; i < argc; ++i) what += std::string(" ") + argv[i];
            const int status = qj::app::RunLookup(qj::FolderOf(qj::ExecutablePath()), what, std::cout, std::cerr);
            // An entry that never reached its reader (a full disk, a closed output) is no success.
            errno = 0;
            std::cout.flush();
            if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
                const int e = errno;
                std::fprintf(stderr, "qingjian: cannot write the output: %s\n", std::strerror(e ? e : EIO));
                return 2;
            }
            return status;
        }
        if (a == "--selection") {
            selection = true;
            continue;
        }
        if (a.starts_with("--")) {
            std::fprintf(stderr, "qingjian: unknown option %s\n\n", a.c_str());
            Print(stderr, kUsage);
            return 2;
        }
        text += (text.empty() ? "" : " ") + a;
    }

    // The detail databases' kept handles, given back when the program ends however it ends.
    const qj::db::TKeptHandles kept;
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qingjian"));
    QApplication::setApplicationVersion(QString::fromLatin1(qj::Version));
    QGuiApplication::setDesktopFileName(QStringLiteral("qingjian"));
    qj::app::InstallQtTranslation();

    const std::string exe = qj::ExecutablePath();
    qj::app::TSingleInstance instance(qj::FolderOf(exe));
    // --selection: the text selected anywhere (X11's primary selection, or Wayland's where the
    // compositor offers it), else the clipboard; looked up as a text met anywhere.
    QStringList handed{QString::fromLocal8Bit(text.c_str())};
    if (selection) {
        const QClipboard* board = QGuiApplication::clipboard();
        QString picked = board->supportsSelection() ? board->text(QClipboard::Selection) : QString();
        if (picked.trimmed().isEmpty()) picked = board->text(QClipboard::Clipboard);
        handed = {QString::fromLatin1(qj::app::LookUpMark), picked};
    }
    if (instance.HandToRunning(handed)) return 0;
    try {
        qj::forms::TFrmMain frmMain(qj::app::MakeEnvironment(exe));
        instance.Listen([&frmMain](const QStringList& args) {
            qj::forms::Guarded(&frmMain, [&] { qj::app::TakeHandOver(frmMain, args); });
        });
        // From the close on, a later start opens a window of its own.
        frmMain.OnClosing = [&instance] { instance.StopListening(); };
        frmMain.show();
        if (!text.empty() || selection)
            QTimer::singleShot(0, &frmMain, [&frmMain, handed] {
                qj::forms::Guarded(&frmMain, [&] { qj::app::TakeHandOver(frmMain, handed); });
            });
        QApplication::exec();
    } catch (const qj::Error& e) {
        qj::forms::ShowError(nullptr, e.what());
    } catch (...) {
        qj::forms::ShowError(nullptr, std::string());
    }
    return 0;
}
