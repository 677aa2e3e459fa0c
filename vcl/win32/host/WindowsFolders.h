// The folders Windows names for this user and this system, as UTF-8; "" when it does not say.
#pragma once

#include <string>

// The variable LOCALAPPDATA, as the player's session sets it.
std::string LocalAppDataFromEnvironment();
// The known folder Local AppData, as the shell names it.
std::string LocalAppDataKnownFolder();
// GetSystemDirectoryW, e.g. C:\Windows\System32.
std::string WindowsSystemFolder();
// GetWindowsDirectoryW, e.g. C:\Windows.
std::string WindowsFolder();
