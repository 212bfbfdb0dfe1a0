#pragma once
#include <string>
#include <string_view>

namespace qj {

// Full path of the running executable.
std::string ExecutablePath();

// The folder part of a path, up to and including its last '/'; a path without one
// gives the empty text. The result always ends in '/' when not empty.
std::string FolderOf(std::string_view path);

}  // namespace qj
