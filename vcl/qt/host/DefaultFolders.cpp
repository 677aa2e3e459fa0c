// Linux: the search list from the program's path and the environment.
#include "host/HostServices.h"
#include "vcl/qt/host/XdgFolders.h"

#include <cstdlib>
#include <filesystem>

std::vector<std::string> DefaultModuleSearchFolders()
{
    const std::string program = ProgramFilePath();
    const std::string own = program.empty() ? std::string() : std::filesystem::path(program).parent_path().string();
    return ModuleSearchFoldersFor(own, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string DefaultPlayerDataFolder()
{
    return PlayerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}
