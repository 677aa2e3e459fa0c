// Windows: the search list from the program's path and the folders Windows names.
#include "host/HostServices.h"
#include "vcl/win32/host/WindowsFolders.h"
#include "vcl/win32/host/WindowsSearchOrder.h"
#include "winapi/Utf8Path.h"

namespace {

// The environment first, as on Linux: it is what the player's session says (and what a test can
// set); the known folder when the variable is unset or no absolute path.
std::string LocalAppData()
{
    const std::string fromEnvironment = LocalAppDataFromEnvironment();
    return WindowsPlayerDataFolder(fromEnvironment).empty() ? LocalAppDataKnownFolder() : fromEnvironment;
}

} // namespace

std::vector<std::string> DefaultModuleSearchFolders()
{
    const std::string program = ProgramFilePath();
    const std::string own = program.empty() ? std::string() : Utf8FromPath(PathFromUtf8(program).parent_path());
    return WindowsModuleSearchFoldersFor(own, LocalAppData(), WindowsSystemFolder(), WindowsFolder());
}

std::string DefaultPlayerDataFolder()
{
    return WindowsPlayerDataFolder(LocalAppData());
}
