// The player's library path, by the game's own search rule; created folders are 0700.
#include "picture-tool/PlayerDataFolder.h"

#include "picture-tool/PictureError.h"
#include "picture-tool/PictureLibraryFile.h"
#include "winapi/ModuleSearch.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>

std::filesystem::path PlayerLibraryPath(const char* xdgDataHome, const char* home)
{
    // The game's own rule, so the tool writes exactly where the game looks.
    const std::string folder = PlayerDataFolder(xdgDataHome, home);
    if (folder.empty()) throw PictureError("cannot find your data folder: HOME is not set to an absolute path");
    return std::filesystem::path(folder) / PictureLibraryFileName;
}

void CreatePrivateFolders(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
        throw PictureError(made.string() + ": cannot create the folder: " + std::strerror(errno));
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw PictureError(folder.string() + ": is not a folder");
}
