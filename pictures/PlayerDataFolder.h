// Where a player's own picture library goes: their data folder, as the XDG base directories say.
#pragma once

#include <filesystem>

// $XDG_DATA_HOME/tavelo/redo_dll.dll, given the values of XDG_DATA_HOME and HOME (nullptr when
// unset). An unset, empty or relative XDG_DATA_HOME is ignored in favour of $HOME/.local/share;
// without a usable HOME, the home folder of the user's account is taken. Throws PictureError
// when there is no home folder at all.
std::filesystem::path PlayerLibraryPath(const char* xdgDataHome, const char* home);

// Creates `folder` and any missing parents, new ones private to the user (0700). Throws
// PictureError naming the folder that could not be made.
void CreatePrivateFolders(const std::filesystem::path& folder);
