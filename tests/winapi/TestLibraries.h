// Test libraries that say where they were put, for the tests of where the loader looks.
#pragma once

#include "tests/support/PeBuilder.h"
#include "winapi/LibraryCalls.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// A library holding one resource that says where it was put.
inline std::vector<std::uint8_t> LibraryFrom(const std::string& where)
{
    return BuildPe({{IdKey(10), NameKey(u"WHERE"), 0x0409, BytesOf(where)}}).Bytes;
}

// Which library a handle came from; "" when loading failed.
inline std::string Origin(HMODULE module)
{
    if (module == nullptr) return "";
    HRSRC resource = FindResourceA(module, "where", MAKEINTRESOURCEA(10));
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    std::string origin = bytes == nullptr ? "<unreadable>" : std::string(bytes, SizeofResource(module, resource));
    FreeLibrary(module);
    return origin;
}

// Puts a test library in a folder that outlives the test (the program's own folder) and takes it away again.
class PlacedFile {
public:
    PlacedFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) : path_(path) { WriteFile(path, bytes); }
    ~PlacedFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    PlacedFile(const PlacedFile&) = delete;
    PlacedFile& operator=(const PlacedFile&) = delete;

private:
    std::filesystem::path path_;
};
