// Windows folder names joined by hand with '\', the separator Windows itself writes, so the rule
// reads the same on every platform it is built on.
#include "vcl/win32/host/WindowsSearchOrder.h"

namespace {

constexpr const char* PlayerSubfolder = "Tavelo";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "C:\..." or "C:/..."; "\\server\share\..." and "\\?\C:\...". Not "C:folder" (relative to the
// drive's current folder) nor "\folder" (relative to the current drive).
bool IsAbsoluteWindowsPath(const std::string& path)
{
    if (path.size() >= 3 && IsLetter(path[0]) && path[1] == ':' && IsSeparator(path[2])) return true;
    return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
}

} // namespace

std::string WindowsPlayerDataFolder(const std::string& localAppData)
{
    if (!IsAbsoluteWindowsPath(localAppData)) return "";
    std::string folder = localAppData;
    if (!IsSeparator(folder.back())) folder += '\\';
    return folder + PlayerSubfolder;
}

std::vector<std::string> WindowsModuleSearchFoldersFor(const std::string& programFolder, const std::string& localAppData,
                                                       const std::string& systemFolder,
                                                       const std::string& windowsFolder)
{
    std::vector<std::string> folders;
    for (const std::string& folder : {programFolder, WindowsPlayerDataFolder(localAppData), systemFolder, windowsFolder})
        if (!folder.empty()) folders.push_back(folder);
    return folders;
}
