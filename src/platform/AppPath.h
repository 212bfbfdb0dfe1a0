#pragma once
#include <string>
#include <string_view>

namespace qj {

// Full path of the running executable.
std::string ExecutablePath();

// The folder part of a path, up to and including its last '/'; a path without one
// gives the empty text. The result always ends in '/' when not empty.
std::string FolderOf(std::string_view path);

// The address the maker's picture opens: a web address as it stands, a path as a file
// address (a relative one taken from the program's folder, with its characters escaped).
std::string ResolveMakerUrl(std::string_view setting, std::string_view appDir);

}  // namespace qj
