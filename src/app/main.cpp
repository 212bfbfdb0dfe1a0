// 青简书阁: the entry. Errors that reach the event loop go to the error display.
#include <QApplication>
#include <exception>

#include "Dialogs.h"
#include "UntMain.h"
#include "app/Environment.h"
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

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qingjian"));
    QApplication::setApplicationVersion(QString::fromLatin1(qj::Version));
    QGuiApplication::setDesktopFileName(QStringLiteral("qingjian"));
    try {
        qj::forms::TFrmMain frmMain(qj::app::MakeEnvironment(qj::ExecutablePath()));
        frmMain.show();
        QApplication::exec();
    } catch (const qj::Error& e) {
        qj::forms::ShowError(nullptr, e.what());
    } catch (...) {
        qj::forms::ShowError(nullptr, std::string());
    }
    return 0;
}
