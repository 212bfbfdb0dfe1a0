/*
 * Turns the maker page setting into an address to open: text holding "://" passes unchanged,
 * anything else becomes a file address.
 */
#include "dat/MakerPage.h"

#include <cstdio>

namespace qj::dat {

std::string ResolveMakerUrl(std::string_view setting, std::string_view appDir) {
    if (setting.find("://") != std::string_view::npos) return std::string(setting);
    const std::string path =
        setting.starts_with('/') ? std::string(setting) : std::string(appDir) + std::string(setting);
    std::string url = "file://";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

}  // namespace qj::dat
