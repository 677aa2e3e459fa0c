// The module search folders: the program's own folder first, then the player's data folder, then
// the install's library folder; and the record of the last search.
#include "winapi/ModuleSearch.h"

#include "winapi/ProgramFile.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// The player's own folder under the data home, where a library of their own needs no root and
// survives upgrades of the installed one.
constexpr const char* PlayerSubfolder = "tavelo";

std::optional<std::vector<std::string>>& Override()
{
    static std::optional<std::vector<std::string>> folders;
    return folders;
}

ModuleSearchRecord& LastRecord()
{
    static ModuleSearchRecord record;
    return record;
}

bool IsAbsoluteSetting(const char* value)
{
    return value != nullptr && value[0] == '/';
}

} // namespace

std::string PlayerDataFolder(const char* xdgDataHome, const char* home)
{
    if (IsAbsoluteSetting(xdgDataHome)) return (std::filesystem::path(xdgDataHome) / PlayerSubfolder).string();
    if (IsAbsoluteSetting(home))
        return (std::filesystem::path(home) / ".local" / "share" / PlayerSubfolder).string();
    return "";
}

std::vector<std::string> ModuleSearchFoldersFor(const std::string& programFolder, const char* xdgDataHome,
                                                const char* home)
{
    std::vector<std::string> folders;
    if (!programFolder.empty()) folders.push_back(programFolder);
    if (std::string player = PlayerDataFolder(xdgDataHome, home); !player.empty()) folders.push_back(player);
    const std::filesystem::path subfolder(TAVELO_MODULE_SUBDIR);
    // The program's folder comes with every link resolved (ProgramFilePath), so its ".." can be
    // taken away by hand, which makes the folder readable in a message.
    if (!programFolder.empty() && !subfolder.empty())
        folders.push_back((std::filesystem::path(programFolder) / subfolder).lexically_normal().string());
    return folders;
}

std::vector<std::string> DefaultModuleSearchFolders()
{
    const std::string program = ProgramFilePath();
    const std::string own = program.empty() ? std::string() : std::filesystem::path(program).parent_path().string();
    return ModuleSearchFoldersFor(own, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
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

const ModuleSearchRecord& LastModuleSearch()
{
    return LastRecord();
}

void RecordModuleSearch(ModuleSearchRecord record)
{
    LastRecord() = std::move(record);
}
