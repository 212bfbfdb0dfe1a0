/*
 * Finds the running program's path through /proc and cuts paths down to their folder.
 */
#include "platform/AppPath.h"

#include <climits>
#include <unistd.h>

namespace qj {

std::string ExecutablePath() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    // readlink adds no terminating zero, so its count gives the length.
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    return std::string(path.substr(0, slash + 1));
}

}  // namespace qj
