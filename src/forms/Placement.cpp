/*
 * Moves window places between the settings file and the program, and fits them to the screen.
 * ReadPlacement bounds only the grid heights; a position or size comes back as the file has it,
 * and KeepOnScreen is what bounds it. ReadPlacement falls back key by key, while ReadWindowPlace
 * gives all four values or nothing.
 */
#include "Placement.h"

#include "platform/AtomicFile.h"
#include "platform/GbkCodec.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qj::forms {
namespace {
constexpr char kSection[] = "window";
}

WindowState WindowStateOf(int kept) {
    return kept == 1 ? WindowState::Minimised : kept == 2 ? WindowState::Maximised : WindowState::Normal;
}

WindowPlacement ReadPlacement(const TIniFile& ini) {
    // The struct's own defaults serve as the fallbacks below, so they are set in one place.
    WindowPlacement p;
    p.left = ini.ReadInteger(kSection, "left", p.left);
    p.top = ini.ReadInteger(kSection, "top", p.top);
    p.width = ini.ReadInteger(kSection, "width", p.width);
    p.height = ini.ReadInteger(kSection, "height", p.height);
    p.state = WindowStateOf(ini.ReadInteger(kSection, "state", 0));
    p.gridRavOdi = std::max(ini.ReadInteger(kSection, "GridRavOdi", p.gridRavOdi), 30);
    p.gridChengYu = std::max(ini.ReadInteger(kSection, "GridChengYu", p.gridChengYu), 30);
    return p;
}

void WritePlacement(TIniFile& ini, const WindowPlacement& p) {
    // Minimised or maximised, the window leaves the last normal placement in the file untouched;
    // state and grid heights are still written.
    if (p.state == WindowState::Normal) {
        ini.WriteInteger(kSection, "left", p.left);
        ini.WriteInteger(kSection, "top", p.top);
        ini.WriteInteger(kSection, "width", p.width);
        ini.WriteInteger(kSection, "height", p.height);
    }
    ini.WriteInteger(kSection, "state", static_cast<int>(p.state));
    ini.WriteInteger(kSection, "GridRavOdi", p.gridRavOdi);
    ini.WriteInteger(kSection, "GridChengYu", p.gridChengYu);
}

std::optional<Rect> ReadWindowPlace(const TIniFile& ini, std::string_view section) {
    Rect r;
    for (auto [key, v] : {std::pair{"left", &r.left}, {"top", &r.top}, {"width", &r.width}, {"height", &r.height}})
        if (!TIniFile::ParseInteger(ini.ReadString(section, key, ""), *v)) return std::nullopt;
    // A size of 0 or less counts as no place at all, while left and top may be negative.
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r;
}

void WriteWindowPlace(TIniFile& ini, std::string_view section, const Rect& r) {
    ini.WriteInteger(section, "left", r.left);
    ini.WriteInteger(section, "top", r.top);
    ini.WriteInteger(section, "width", r.width);
    ini.WriteInteger(section, "height", r.height);
}

WindowPlacement KeepOnScreen(WindowPlacement p, const Rect& a, int frameWidth, int frameHeight) {
    if (a.width <= 0 || a.height <= 0) return p;
    const long long maxW = std::max(1, a.width - frameWidth), maxH = std::max(1, a.height - frameHeight);
    // The size is settled before the position, whose limits depend on it. With an area 1920 wide
    // at 0, a frame adding 10 and a client width of 2000, maxW is 1910, outerW is 1920 and left
    // can only be 0.
    p.width = static_cast<int>(std::clamp<long long>(p.width, 1, maxW));
    p.height = static_cast<int>(std::clamp<long long>(p.height, 1, maxH));
    const long long outerW = p.width + frameWidth, outerH = p.height + frameHeight;
    // The whole frame, title bar first, lies inside the available area.
    p.left = static_cast<int>(std::clamp<long long>(p.left, a.left, a.left + a.width - outerW));
    p.top = static_cast<int>(std::clamp<long long>(p.top, a.top, a.top + a.height - outerH));
    return p;
}

std::string PrepareSettingsFile(const std::string& path) {
    unlink(TempPathFor(path).c_str());
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return {};
    if (S_ISREG(st.st_mode) && access(path.c_str(), R_OK) == 0) return {};
    // The reason is chosen by kind: EACCES for a regular file, EISDIR for anything else at that
    // path.
    return "无法读取设置文件 " + GbkPath(path) + "：" + ErrnoText(S_ISREG(st.st_mode) ? EACCES : EISDIR) +
           "。窗口以默认位置打开，关闭时不改写该文件。";
}

}  // namespace qj::forms
