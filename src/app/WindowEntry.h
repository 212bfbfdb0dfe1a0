#pragma once
// The window's entry, in a module of its own (libqingjian-window.so beside the program) that
// the program loads only to open a window: text is what the command line gave to look up
// (the locale's encoding), selection non-zero for --selection.
extern "C" int qj_window_main(int argc, char** argv, const char* text, int selection);

namespace qj::app {
inline constexpr char WindowModule[] = "libqingjian-window.so";
inline constexpr char WindowEntry[] = "qj_window_main";
// The program beside it that answers the command line (help, version, a look-up).
inline constexpr char LookupProgram[] = "qingjian-lookup";
}  // namespace qj::app
