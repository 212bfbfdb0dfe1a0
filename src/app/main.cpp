// 青简书阁: the entry. A window is opened by the module that holds it; the command line's own
// answers (help, version, a look-up) come from the look-up program beside this one. This one
// uses the C library alone, so that handing a look-up on costs next to nothing.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/WindowEntry.h"

namespace {

// Is this argument one the look-up program answers (an option other than --selection)?
bool ForTheLookup(const char* a) {
    return std::strcmp(a, "-h") == 0 || (std::strncmp(a, "--", 2) == 0 && std::strcmp(a, "--selection") != 0);
}

// The window's module, from the program's folder, given the command line.
int OpenWindow(const char* folder, int argc, char** argv, const char* text, int selection) {
    char path[PATH_MAX];
    if (std::snprintf(path, sizeof path, "%s%s", folder, qj::app::WindowModule) >= static_cast<int>(sizeof path))
        return 2;
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "qingjian: cannot load the window (%s): %s\n", path, dlerror());
        return 2;
    }
    const auto entry = reinterpret_cast<decltype(&qj_window_main)>(dlsym(handle, qj::app::WindowEntry));
    if (!entry) {
        std::fprintf(stderr, "qingjian: %s has no window entry: %s\n", path, dlerror());
        return 2;
    }
    return entry(argc, argv, text, selection);
}

}  // namespace

int main(int argc, char** argv) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::perror("qingjian: cannot find the program's folder");
        return 2;
    }
    self[n] = '\0';
    char* slash = std::strrchr(self, '/');
    if (!slash) return 2;
    *(slash + 1) = '\0';
    char path[PATH_MAX];
    for (int i = 1; i < argc; ++i)
        if (ForTheLookup(argv[i])) {
            if (std::snprintf(path, sizeof path, "%s%s", self, qj::app::LookupProgram) >= static_cast<int>(sizeof path))
                return 2;
            execv(path, argv);
            std::fprintf(stderr, "qingjian: cannot run %s: %s\n", path, std::strerror(errno));
            return 2;
        }

    // The text to look up, as typed; --selection asks for the selection instead.
    int selection = 0;
    std::size_t size = 1;
    for (int i = 1; i < argc; ++i) size += std::strlen(argv[i]) + 1;
    char* text = static_cast<char*>(std::calloc(size, 1));
    if (!text) return 2;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--selection") == 0) {
            selection = 1;
            continue;
        }
        if (*text) std::strcat(text, " ");
        std::strcat(text, argv[i]);
    }
    const int status = OpenWindow(self, argc, argv, text, selection);
    std::free(text);
    return status;
}
