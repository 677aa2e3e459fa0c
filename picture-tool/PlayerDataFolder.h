// Where a player's own picture library goes: their data folder, as the XDG base directories say.
#pragma once

#include <filesystem>

// $XDG_DATA_HOME/tavelo/redo_dll.dll, given the values of XDG_DATA_HOME and HOME (nullptr when
// unset): the folder the game searches (PlayerDataFolder). Throws PictureError when there is none,
// i.e. HOME is needed but not an absolute path.
std::filesystem::path PlayerLibraryPath(const char* xdgDataHome, const char* home);

// Creates `folder` and any missing parents, new ones private to the user (0700). Throws
// PictureError naming the folder that could not be made.
void CreatePrivateFolders(const std::filesystem::path& folder);
