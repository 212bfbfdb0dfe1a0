/*
 * Reads the maker's address and the database password from the same ini file, opening it anew at
 * each call. Both readers use one check for the cause of a failure: the address reader records it
 * and still returns, the password reader throws.
 */
#include "app/AppSettings.h"

#include "dat/Files.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/IniFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qj::app {
namespace {

// Why a settings file cannot be read, or empty.
std::string Unreadable(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return ErrnoText(errno);
    // A directory needs its own test, because opening one read-only succeeds.
    if (S_ISDIR(st.st_mode)) return ErrnoText(EISDIR);
    // stat needs no read permission on the file itself, so only a real open shows whether it can
    // be read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ErrnoText(errno);
    close(fd);
    return {};
}

}  // namespace

AppSettings ReadAppSettings(const std::string& appDir) {
    const std::string path = appDir + dat::AppSettings;
    AppSettings s;
    s.makerUrl = TIniFile(path).ReadString("maker", "url", dat::MakerPage);
    if (const std::string why = Unreadable(path); !why.empty())
        s.problem = "无法读取程序设置 " + GbkPath(path) + "：" + why;
    return s;
}

std::string ReadDatabasePassword(const std::string& appDir) {
    const std::string path = appDir + dat::AppSettings;
    if (const std::string why = Unreadable(path); !why.empty())
        throw FileError("无法读取程序设置 " + GbkPath(path) + "：" + why);
    std::string password = TIniFile(path).ReadString("database", "password", "");
    if (password.empty()) throw FileError("程序设置 " + GbkPath(path) + " 中没有数据库密码（[database] password）");
    return password;
}

}  // namespace qj::app
