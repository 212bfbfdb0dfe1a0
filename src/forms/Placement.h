#pragma once
// The window's placement and grid heights as the settings file keeps them (section
// "window"), and the placement kept on the screen. No widgets here.
#include "platform/IniFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace qj::forms {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The window's state as the settings file keeps it: 0, 1, 2; any other number is normal.
enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };
WindowState WindowStateOf(int kept);

struct WindowPlacement {
    int left = 10, top = 10;        // outer frame, screen pixels
    int width = 400, height = 400;  // client area
    WindowState state = WindowState::Normal;
    int gridRavOdi = 160, gridChengYu = 160;
};

// Missing keys and values that are not integers give the defaults; a grid below 30 pixels
// comes back at 30.
WindowPlacement ReadPlacement(const TIniFile& ini);

// The placement, state and grid heights in the order of the file; the placement only in the
// normal state. Throws qj::FileError at the first key that cannot be written.
void WritePlacement(TIniFile& ini, const WindowPlacement& p);

// A placement that fits the available screen area: a client area larger than the screen
// shrinks to it, a window off the screen moves onto it. frameWidth and frameHeight: what
// the frame and the menu bar add to the client area.
WindowPlacement KeepOnScreen(WindowPlacement p, const Rect& available, int frameWidth, int frameHeight);

// A small window's place (frame position, client size) in its own section; nothing when
// the section lacks a key or holds one that is no integer.
std::optional<Rect> ReadWindowPlace(const TIniFile& ini, std::string_view section);
// Throws qj::FileError.
void WriteWindowPlace(TIniFile& ini, std::string_view section, const Rect& r);

// Prepares the settings file at path: removes the temporary file a broken-off close left,
// and tells (GBK) when the file exists but cannot be read, so that it is never overwritten.
std::string PrepareSettingsFile(const std::string& path);

}  // namespace qj::forms
