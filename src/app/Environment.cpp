#include "app/Environment.h"

#include "app/AppSettings.h"
#include "platform/AppPath.h"

#include <QDesktopServices>
#include <QUrl>

namespace qj::app {

forms::MainEnvironment MakeEnvironment(const std::string& executablePath) {
    forms::MainEnvironment env;
    env.executablePath = [executablePath] { return executablePath; };
    env.tick = [] { return GetTickCount(); };
    env.openUrl = [](const std::string& url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); };
    const std::string dir = FolderOf(executablePath);
    env.makerUrl = ReadAppSettings(dir).makerUrl;
    env.databasePassword = [dir] { return ReadDatabasePassword(dir); };
    return env;
}

}  // namespace qj::app
