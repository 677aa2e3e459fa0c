// Linux: folders made one by one with mode 0700.
#include "picture-tool/PlayerDataFolder.h"

#include "picture-tool/PictureError.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>

// Walks the path from its first part down, making each folder that is missing and leaving existing
// ones as they are.
void CreatePrivateFolders(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
        throw PictureError(made.string() + ": cannot create the folder: " + std::strerror(errno));
    }
    // mkdir also gives EEXIST for a plain file of that name, so the last part is checked here.
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw PictureError(folder.string() + ": is not a folder");
}
