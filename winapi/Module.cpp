// LoadLibraryA and FreeLibrary over modules read as data, and the table of live modules.
#include "winapi/Module.h"

#include "winapi/ModuleData.h"
#include "winapi/ModuleSearch.h"
#include "winapi/Utf8Path.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Owns every loaded module, so a handle can be checked before it is used and freed only once.
// The table is made on first use and never destroyed: FreeLibrary stays valid to the process's
// last instruction, whatever order exit() tears statics down in and whoever frees a module then.
std::map<const ModuleData*, std::unique_ptr<ModuleData>>& LiveModules()
{
    static auto* const modules = new std::map<const ModuleData*, std::unique_ptr<ModuleData>>;
    return *modules;
}

// A live module made of a parsed image; nullptr when there is none.
HMODULE Adopt(std::optional<PeImage> image)
{
    if (!image) return nullptr;
    auto module = std::make_unique<ModuleData>(std::move(*image));
    HMODULE handle = module.get();
    LiveModules().emplace(handle, std::move(module));
    return handle;
}

// Opens the file and reads its headers and resource directory; the rest of its bytes are read
// when a resource is asked for. Notes in `look` how that went.
HMODULE LoadFile(const std::filesystem::path& path, ModuleLook& look)
{
    std::error_code error;
    look.Outcome = ModuleLookOutcome::Unreadable;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return nullptr;
    if (size > MaxModuleFileSize) {
        look.Outcome = ModuleLookOutcome::TooLarge;
        return nullptr;
    }
    auto bytes = OpenModuleFile(path, size);
    if (!bytes) return nullptr;
    HMODULE module = Adopt(PeImage::Parse(std::move(bytes)));
    look.Outcome = module ? ModuleLookOutcome::Loaded : ModuleLookOutcome::NotAModule;
    return module;
}

// Looks at `file` and loads it when it is a regular file; false when there is none, so a search
// goes on past it.
bool LookAt(const std::filesystem::path& file, ModuleLook& look, HMODULE& module)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::is_regular_file(status)) {
        module = LoadFile(file, look);
        return true;
    }
    const bool absent = !error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    look.Outcome = std::filesystem::exists(status) ? ModuleLookOutcome::NotAFile
                   : absent                        ? ModuleLookOutcome::Missing
                                                   : ModuleLookOutcome::Unreadable;
    return false;
}

} // namespace

bool IsLiveModule(HMODULE module)
{
    return module != nullptr && LiveModules().contains(module);
}

HMODULE LoadModuleFromBytes(std::vector<std::uint8_t> bytes)
{
    return Adopt(PeImage::Parse(std::move(bytes)));
}

HMODULE LoadLibraryA(LPCSTR fileName)
{
    ModuleSearchRecord record;
    HMODULE module = nullptr;
    if (fileName != nullptr && *fileName != '\0') {
        // Names are UTF-8 (a player's folder may be named in Hangul).
        const std::filesystem::path given = PathFromUtf8(fileName);
        record.FileName = Utf8FromPath(given.filename());
        // A name with a folder in it ('/', or on Windows also '\\' or a drive) is opened as given.
        if (given.has_parent_path()) {
            record.Looks.push_back({Utf8FromPath(given.parent_path())});
            LookAt(given, record.Looks.back(), module);
        } else {
            for (const std::string& folder : ModuleSearchFolders()) {
                // An empty folder would turn the name into one relative to the current directory.
                if (folder.empty()) continue;
                record.Looks.push_back({folder});
                // As on Windows, the first file found decides: a damaged one fails the load.
                if (LookAt(PathFromUtf8(folder) / given, record.Looks.back(), module)) break;
            }
        }
    }
    record.Module = module;
    RecordModuleSearch(std::move(record));
    return module;
}

BOOL FreeLibrary(HMODULE module)
{
    return module != nullptr && LiveModules().erase(module) == 1 ? 1 : 0;
}
