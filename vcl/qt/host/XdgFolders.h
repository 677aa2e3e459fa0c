// The Linux desktop's folders for the picture library, as rules on plain strings so that they
// can be checked for any environment.
#pragma once

#include <string>
#include <vector>

// The search list for a program in `programFolder` ("" when unknown) and these values of
// XDG_DATA_HOME and HOME (nullptr when unset): the program's own folder, then the player's data
// folder (PlayerDataFolder), then the folder the install puts libraries in (the program's folder
// joined with TAVELO_MODULE_SUBDIR). Never the current directory.
std::vector<std::string> ModuleSearchFoldersFor(const std::string& programFolder, const char* xdgDataHome,
                                                const char* home);
// "$XDG_DATA_HOME/tavelo", or "$HOME/.local/share/tavelo" when XDG_DATA_HOME is unset, empty or
// relative (the base-directory rules ignore a relative one); "" when HOME is needed but unset,
// empty or relative, since a relative folder would be one in the current directory.
std::string PlayerDataFolder(const char* xdgDataHome, const char* home);
