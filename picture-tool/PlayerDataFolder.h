// Where a player's own picture library goes: their data folder, where the game looks for it.
#pragma once

#include <filesystem>

// <the player's data folder>/redo_dll.dll, the folder the game searches (DefaultPlayerDataFolder
// in host/HostServices.h): on Linux $XDG_DATA_HOME/tavelo or ~/.local/share/tavelo, on Windows
// %LOCALAPPDATA%\Tavelo. Throws PictureError when there is none (HOME, or LOCALAPPDATA, is not
// an absolute path).
std::filesystem::path PlayerLibraryPath();

// Creates `folder` and any missing parents, new ones private to the user (0700 on Linux; on
// Windows they inherit the user's own Local AppData folder's access). Throws PictureError naming
// the folder that could not be made.
void CreatePrivateFolders(const std::filesystem::path& folder);
