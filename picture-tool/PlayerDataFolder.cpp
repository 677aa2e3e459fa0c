// The player's library path, by the game's own search rule.
#include "picture-tool/PlayerDataFolder.h"

#include "host/HostServices.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/PictureLibraryFile.h"
#include "winapi/Utf8Path.h"

#include <string>

std::filesystem::path PlayerLibraryPath()
{
    // The game's own rule, so the tool writes exactly where the game looks.
    const std::string folder = DefaultPlayerDataFolder();
    if (folder.empty())
        throw PictureError("cannot find your data folder: HOME (LOCALAPPDATA on Windows) is not set to an absolute path");
    return PathFromUtf8(folder) / PictureLibraryFileName;
}
