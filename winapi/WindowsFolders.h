// The folders Windows names for this user and this system, as UTF-8; "" when it does not say.
#pragma once

#include <string>

// %LOCALAPPDATA% when it is set, else the known folder Local AppData.
std::string LocalAppDataFolder();
// GetSystemDirectoryW, e.g. C:\Windows\System32.
std::string WindowsSystemFolder();
// GetWindowsDirectoryW, e.g. C:\Windows.
std::string WindowsFolder();
