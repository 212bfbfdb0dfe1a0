#pragma once
// The main window's surroundings as the program gives them: its path, the clock, the
// desktop's "open" and the application settings beside it.
#include "UntMain.h"

#include <QStringList>

namespace qj::app {

forms::MainEnvironment MakeEnvironment(const std::string& executablePath);

// Qt's own texts (OK, Copy, Paste …) in Chinese, as the program's are; call once the
// application object exists.
void InstallQtTranslation();

// What a later start handed over: a command line's text, searched as typed, or (--selection)
// a text met anywhere. The window comes to the front either way.
void TakeHandOver(forms::TFrmMain& window, const QStringList& args);

}  // namespace qj::app
