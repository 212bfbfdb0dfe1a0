/*
 * Connects the window to the process around it: builds the callbacks and paths it is given, loads
 * Qt's own Chinese texts, and passes arguments handed over to an open window on to a look-up or a
 * search.
 */
#include "app/Environment.h"

#include "app/AppSettings.h"
#include "app/SettingsLocation.h"
#include "app/SingleInstance.h"
#include "QtText.h"
#include "platform/AppPath.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

namespace qj::app {

forms::MainEnvironment MakeEnvironment(const std::string& executablePath) {
    forms::MainEnvironment env;
    env.executablePath = [executablePath] { return executablePath; };
    env.tick = [] { return GetTickCount(); };
    env.openUrl = [](const std::string& url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); };
    const std::string dir = FolderOf(executablePath);
    env.makerUrl = ReadAppSettings(dir).makerUrl;
    // Holds a copy of the folder and reads the file only when called, so a FileError reaches
    // whoever asks for the password, not the start.
    env.databasePassword = [dir] { return ReadDatabasePassword(dir); };
    env.settingsFile =
        ChooseSettingsFile(dir, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
    return env;
}

void InstallQtTranslation() {
    // The application owns the translator, so it must exist before this call.
    auto* texts = new QTranslator(QCoreApplication::instance());
    if (texts->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(texts);
}

void TakeHandOver(forms::TFrmMain& window, const QStringList& args) {
    if (args.size() == 2 && args[0] == QLatin1String(LookUpMark)) {
        // Only a minimized window is restored, so a maximized one keeps its size.
        if (window.isMinimized()) window.showNormal();
        window.raise();
        window.activateWindow();
        window.LookUp(forms::ToGbk(args[1]));
        return;
    }
    // Anything else is one search text: "a" and "b" become "a b".
    window.SearchFor(forms::ToGbk(args.join(QChar(' '))));
}

}  // namespace qj::app
