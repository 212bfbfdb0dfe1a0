#pragma once
// The program's version, as the about box and the command line show it.
namespace qj {
inline constexpr char Version[] = "3.0.01";
}
