#pragma once
// Where the window keeps its settings file: beside the program (dat/set.ini) when that
// folder can be written, as a copy run from its build folder does; otherwise, as for a copy
// installed for every user, in the user's configuration folder, taking over the one beside
// the program the first time.
#include <string>

namespace qj::app {

// configDir: the user's configuration folder ($XDG_CONFIG_HOME, ~/.config). The folder of
// the returned file exists when it is not the one beside the program.
std::string ChooseSettingsFile(const std::string& appDir, const std::string& configDir);

}  // namespace qj::app
