// The module search folders: the program's own folder first, then the install's library folder.
#include "ModuleSearch.h"

#include <filesystem>
#include <optional>
#include <system_error>

#ifndef TAVELO_MODULE_SUBDIR
#define TAVELO_MODULE_SUBDIR "../lib/tavelo"
#endif

namespace {

std::optional<std::vector<std::string>>& Override()
{
    static std::optional<std::vector<std::string>> folders;
    return folders;
}

} // namespace

std::vector<std::string> DefaultModuleSearchFolders()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return {};
    const auto own = program.parent_path();
    std::vector<std::string> folders{own.string()};
    const std::filesystem::path subfolder(TAVELO_MODULE_SUBDIR);
    if (!subfolder.empty()) folders.push_back((own / subfolder).string());
    return folders;
}

std::vector<std::string> ModuleSearchFolders()
{
    return Override() ? *Override() : DefaultModuleSearchFolders();
}

void SetModuleSearchFolders(std::vector<std::string> folders)
{
    Override() = std::move(folders);
}

void ResetModuleSearchFolders()
{
    Override().reset();
}
