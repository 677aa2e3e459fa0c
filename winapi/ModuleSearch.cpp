// The module search folders in use (the system's, from the backend's host services, unless a
// test sets others) and the record of the last search.
#include "winapi/ModuleSearch.h"

#include "host/HostServices.h"

#include <optional>

namespace {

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

} // namespace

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
