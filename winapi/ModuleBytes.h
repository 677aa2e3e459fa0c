// The bytes of a module's file, read when they are asked for: a picture library is a few
// megabytes, of which start-up needs only the headers and the resource directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class ModuleBytes {
public:
    virtual ~ModuleBytes() = default;
    // The size the file had when the module was loaded; every read is checked against it.
    virtual std::uint64_t Size() const = 0;
    // Copies `count` bytes from `offset` into `into`. False when they lie outside Size() or the
    // file no longer holds them (cut short since it was loaded); whatever was read is only as
    // sound as any other bytes of the file, so callers check it before use.
    virtual bool Read(std::uint64_t offset, std::size_t count, std::uint8_t* into) const = 0;
};

std::unique_ptr<ModuleBytes> ModuleBytesInMemory(std::vector<std::uint8_t> bytes);
// The file stays open until the module is freed, so a file replaced under the same name keeps
// giving the bytes the module was loaded from. nullptr when it cannot be opened.
std::unique_ptr<ModuleBytes> OpenModuleFile(const std::filesystem::path& path, std::uint64_t size);
