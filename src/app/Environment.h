#pragma once
// The main window's surroundings as the program gives them: its path, the clock, the
// desktop's "open" and the application settings beside it.
#include "UntMain.h"

namespace qj::app {

forms::MainEnvironment MakeEnvironment(const std::string& executablePath);

}  // namespace qj::app
