// The XDG rules: only an absolute XDG_DATA_HOME counts, and created folders are 0700.
#include "PlayerDataFolder.h"

#include "PictureError.h"
#include "PictureLibraryFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Works out where a player's library belongs from two environment values, with the account record
// as a fallback, and separately creates the folders for a given path. Computing the path creates
// nothing on disk.
bool IsAbsolute(const char* value) { return value != nullptr && value[0] == '/'; }

std::filesystem::path HomeFolder(const char* home)
{
    if (IsAbsolute(home)) return home;
    if (const passwd* account = getpwuid(getuid()); account != nullptr && IsAbsolute(account->pw_dir))
        return account->pw_dir;
    throw PictureError("cannot find your home folder: HOME is not set to an absolute path");
}

}

std::filesystem::path PlayerLibraryPath(const char* xdgDataHome, const char* home)
{
    const std::filesystem::path data =
        IsAbsolute(xdgDataHome) ? std::filesystem::path(xdgDataHome) : HomeFolder(home) / ".local" / "share";
    return data / "tavelo" / PictureLibraryFileName;
}

void CreatePrivateFolders(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    for (const auto& part : folder) {
        // For /a/b the path grows through "/", "/a" and "/a/b". Folders that exist answer EEXIST
        // and keep their permissions.
        made /= part;
        if (mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
        throw PictureError(made.string() + ": cannot create the folder: " + std::strerror(errno));
    }
    struct stat info {};
    // EEXIST is also the answer for a plain file, so the final path must prove to be a folder;
    // stat follows a symbolic link to one.
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw PictureError(folder.string() + ": is not a folder");
}
