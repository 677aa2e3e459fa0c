// LoadLibraryA and FreeLibrary over modules read whole into memory, and the table of live modules.
#include "Module.h"

#include "ModuleData.h"
#include "ModuleSearch.h"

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

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxModuleFileSize) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank between the size check and the read is as good as unreadable.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
    return bytes;
}

HMODULE LoadFile(const std::filesystem::path& path)
{
    auto bytes = ReadWholeFile(path);
    return bytes ? LoadModuleFromBytes(std::move(*bytes)) : nullptr;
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
    if (fileName == nullptr || *fileName == '\0') return nullptr;
    const std::string name(fileName);
    if (name.find('/') != std::string::npos) return LoadFile(name);
    for (const std::string& folder : ModuleSearchFolders()) {
        // An empty folder would turn the name into one relative to the current directory.
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code error;
        // As on Windows, the first file found decides: a damaged one fails the load.
        if (std::filesystem::is_regular_file(candidate, error)) return LoadFile(candidate);
    }
    return nullptr;
}

BOOL FreeLibrary(HMODULE module)
{
    return module != nullptr && LiveModules().erase(module) == 1 ? 1 : 0;
}
