#pragma once
// The application's settings beside the program (dat/app.ini): the maker's web address and
// the password of the detail databases. The window takes them through its environment and
// asks for the password only when it opens a database.
#include <string>

namespace qj::app {

struct AppSettings {
    std::string makerUrl;  // as the setting holds it (GBK)
    std::string problem;   // why the file cannot be used, GBK; empty when it can
};

// The maker's address, and what is wrong with the file if anything is.
AppSettings ReadAppSettings(const std::string& appDir);

// The password. Throws qj::FileError naming the file and the cause when the file is
// missing, unreadable or holds no password.
std::string ReadDatabasePassword(const std::string& appDir);

}  // namespace qj::app
