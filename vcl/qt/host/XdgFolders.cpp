// The Linux rule for the module search folders: the program's own folder first, then the
// player's data folder, then the install's library folder. Plain string work.
#include "vcl/qt/host/XdgFolders.h"

#include "winapi/Utf8Path.h"

#include <filesystem>

namespace {

// The player's own folder under the data home, where a library of their own needs no root and
// survives upgrades of the installed one.
constexpr const char* PlayerSubfolder = "tavelo";

bool IsAbsoluteSetting(const char* value)
{
    return value != nullptr && value[0] == '/';
}

// POSIX names are joined with '/' whatever the platform's own separator.
std::string JoinedWithSlash(std::string folder, const std::string& name)
{
    if (folder.back() != '/') folder += '/';
    return folder + name;
}

} // namespace

std::string PlayerDataFolder(const char* xdgDataHome, const char* home)
{
    if (IsAbsoluteSetting(xdgDataHome)) return JoinedWithSlash(xdgDataHome, PlayerSubfolder);
    if (IsAbsoluteSetting(home)) return JoinedWithSlash(home, std::string(".local/share/") + PlayerSubfolder);
    return "";
}

std::vector<std::string> ModuleSearchFoldersFor(const std::string& programFolder, const char* xdgDataHome,
                                                const char* home)
{
    std::vector<std::string> folders;
    if (!programFolder.empty()) folders.push_back(programFolder);
    if (std::string player = PlayerDataFolder(xdgDataHome, home); !player.empty()) folders.push_back(player);
    const std::filesystem::path subfolder = PathFromUtf8(TAVELO_MODULE_SUBDIR);
    // The program's folder comes with every link resolved (ProgramFilePath), so its ".." can be
    // taken away by hand, which makes the folder readable in a message.
    if (!programFolder.empty() && !subfolder.empty())
        folders.push_back(Utf8FromPath((PathFromUtf8(programFolder) / subfolder).lexically_normal()));
    return folders;
}

