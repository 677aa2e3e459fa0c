// LoadLibraryA and FreeLibrary over modules read whole into memory, and the table of live modules.
#include "winapi/Module.h"

#include "winapi/ModuleData.h"
#include "winapi/ModuleSearch.h"

#include <filesystem>
#include <fstream>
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

// The file's bytes, or why there are none to make a module of.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, ModuleLookOutcome& outcome)
{
    std::error_code error;
    outcome = ModuleLookOutcome::Unreadable;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    if (size > MaxModuleFileSize) {
        outcome = ModuleLookOutcome::TooLarge;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank between the size check and the read is as good as unreadable.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
    return bytes;
}

// Loads the file and notes in `look` how that went.
HMODULE LoadFile(const std::filesystem::path& path, ModuleLook& look)
{
    auto bytes = ReadWholeFile(path, look.Outcome);
    if (!bytes) return nullptr;
    HMODULE module = LoadModuleFromBytes(std::move(*bytes));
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
    auto image = PeImage::Parse(std::move(bytes));
    if (!image) return nullptr;
    auto module = std::make_unique<ModuleData>(std::move(*image));
    HMODULE handle = module.get();
    LiveModules().emplace(handle, std::move(module));
    return handle;
}

HMODULE LoadLibraryA(LPCSTR fileName)
{
    ModuleSearchRecord record;
    HMODULE module = nullptr;
    if (fileName != nullptr && *fileName != '\0') {
        const std::filesystem::path given(fileName);
        record.FileName = given.filename().string();
        if (given.string().find('/') != std::string::npos) {
            record.Looks.push_back({given.parent_path().string()});
            LookAt(given, record.Looks.back(), module);
        } else {
            for (const std::string& folder : ModuleSearchFolders()) {
                // An empty folder would turn the name into one relative to the current directory.
                if (folder.empty()) continue;
                record.Looks.push_back({folder});
                // As on Windows, the first file found decides: a damaged one fails the load.
                if (LookAt(std::filesystem::path(folder) / given, record.Looks.back(), module)) break;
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
