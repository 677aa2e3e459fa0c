// Windows: the search list from the program's path and the folders Windows names.
#include "winapi/ModuleSearch.h"

#include "winapi/ProgramFile.h"
#include "winapi/Utf8Path.h"
#include "winapi/WindowsFolders.h"
#include "winapi/WindowsSearchOrder.h"

std::vector<std::string> DefaultModuleSearchFolders()
{
    const std::string program = ProgramFilePath();
    const std::string own = program.empty() ? std::string() : Utf8FromPath(PathFromUtf8(program).parent_path());
    return WindowsModuleSearchFoldersFor(own, LocalAppDataFolder(), WindowsSystemFolder(), WindowsFolder());
}

std::string DefaultPlayerDataFolder()
{
    return WindowsPlayerDataFolder(LocalAppDataFolder());
}
