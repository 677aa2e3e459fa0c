// The page's module search: the player's own library first, where the page puts the one the
// browser keeps for them (packaging/web/page/PagePictures.js; the folder is there only when there is one),
// then the page's own folder, where the page puts what it fetched; either still on its way is
// waited for first. A program under node has its own folder alone.
#include "host/HostServices.h"

#include "vcl/web/host/PageLibraryWait.h"

#include <emscripten.h>

#include <filesystem>

namespace {

EM_JS(int, tavelo_in_page, (), { return typeof location == "object" ? 1 : 0; });

// The player's folder in the page's file system; the page knows it by the same name.
constexpr const char* PlayerFolder = "/tavelo-player";

}  // namespace

void (*WaitForPageLibrary)() = nullptr;

std::vector<std::string> DefaultModuleSearchFolders()
{
    if (tavelo_in_page() && WaitForPageLibrary) WaitForPageLibrary();
    const std::string program = ProgramFilePath();
    std::vector<std::string> folders;
    std::error_code error;
    if (tavelo_in_page() && std::filesystem::is_directory(PlayerFolder, error)) folders.push_back(PlayerFolder);
    folders.push_back(std::filesystem::path(program).parent_path().string());
    return folders;
}

std::string DefaultPlayerDataFolder() { return tavelo_in_page() ? PlayerFolder : ""; }
