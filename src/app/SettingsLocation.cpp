/*
 * Probes access rights to choose between two paths, and on the fallback seeds the user's file from
 * the one beside the program.
 */
#include "app/SettingsLocation.h"

#include "dat/Files.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qj::app {

std::string ChooseSettingsFile(const std::string& appDir, const std::string& configDir) {
    const std::string beside = appDir + dat::Settings;
    const std::string folder = appDir + dat::Folder;
    // A file that does not exist yet counts as writable, so the folder test below then decides
    // alone.
    const bool fileWritable = access(beside.c_str(), F_OK) != 0 || access(beside.c_str(), W_OK) == 0;
    if (access(folder.c_str(), W_OK) == 0 && fileWritable) return beside;
    if (configDir.empty()) return beside;
    const std::string dir = configDir + "/qingjian";
    const std::string mine = dir + "/set.ini";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Copied only while the user's file is missing, or a later call would overwrite the settings
    // saved there.
    if (access(mine.c_str(), F_OK) != 0 && access(beside.c_str(), R_OK) == 0) {
        std::ifstream in(beside, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        try {
            WriteFileAtomic(mine, ss.str(), "无法写入设置文件");
        } catch (const Error&) {
            // The window reports a file it cannot write when it closes.
        }
    }
    return mine;
}

}  // namespace qj::app
