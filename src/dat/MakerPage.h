#pragma once
#include <string>
#include <string_view>

namespace qj::dat {

// The address the maker's picture opens: a web address as it stands, a path as a file
// address (a relative one taken from the program's folder, with its characters escaped).
std::string ResolveMakerUrl(std::string_view setting, std::string_view appDir);

}  // namespace qj::dat
