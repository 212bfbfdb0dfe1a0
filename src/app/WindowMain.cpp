// 青简书阁's window, loaded by the program when it is to open one, so that a look-up from
// the command line loads no toolkit. Errors that reach the event loop go to the error display.
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <string>

#include "Dialogs.h"
#include "QtText.h"
#include "UntMain.h"
#include "app/Environment.h"
#include "app/SingleInstance.h"
#include "app/WindowEntry.h"
#include "db/Database.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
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

}  // namespace

extern "C" __attribute__((visibility("default"))) int qj_window_main(int argc, char** argv, const char* textArg,
                                                                     int selection) {
    const std::string text = textArg ? textArg : "";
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
