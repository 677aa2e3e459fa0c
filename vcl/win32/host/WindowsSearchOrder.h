// Where the loader looks for a bare library name on Windows, as a rule on plain strings so it can
// be checked anywhere: the program's own folder, the player's data folder, then the system
// folder and the Windows folder, the order of the platform's safe search for modules. Never the
// current directory and never PATH.
#pragma once

#include <string>
#include <vector>

// "<localAppData>\Tavelo", where tavelo-pictures --install writes a player's library on
// Windows; "" when `localAppData` is no absolute path (a drive and a separator, or a UNC name),
// since a relative one would be looked in from the current directory.
std::string WindowsPlayerDataFolder(const std::string& localAppData);

// The folders in order; an unknown one ("") is left out.
std::vector<std::string> WindowsModuleSearchFoldersFor(const std::string& programFolder, const std::string& localAppData,
                                                       const std::string& systemFolder,
                                                       const std::string& windowsFolder);
