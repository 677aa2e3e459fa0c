// The page's module search: the page's own folder alone, where the page put what it fetched.
// The player's own library (a folder kept by the browser) is still to come.
#include "host/HostServices.h"

#include <filesystem>

std::vector<std::string> DefaultModuleSearchFolders()
{
    const std::string program = ProgramFilePath();
    return {std::filesystem::path(program).parent_path().string()};
}

std::string DefaultPlayerDataFolder() { return ""; }
