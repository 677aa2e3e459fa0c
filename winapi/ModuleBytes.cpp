// Module bytes from memory or from an open file, read with the standard library only.
#include "winapi/ModuleBytes.h"

#include "winapi/ByteReader.h"

#include <cstring>
#include <fstream>
#include <utility>

namespace {

class InMemory : public ModuleBytes {
public:
    explicit InMemory(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool Read(std::uint64_t offset, std::size_t count, std::uint8_t* into) const override
    {
        if (!Fits(bytes_.size(), offset, count)) return false;
        if (count != 0) std::memcpy(into, bytes_.data() + offset, count);
        return true;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

class InFile : public ModuleBytes {
public:
    InFile(const std::filesystem::path& path, std::uint64_t size) : in_(path, std::ios::binary), size_(size) {}
    bool IsOpen() const { return in_.is_open(); }
    std::uint64_t Size() const override { return size_; }
    bool Read(std::uint64_t offset, std::size_t count, std::uint8_t* into) const override
    {
        if (!Fits(size_, offset, count)) return false;
        if (count == 0) return true;
        // A stream that hit the end of a shortened file stays failed until cleared.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
        return in_.good() && static_cast<std::size_t>(in_.gcount()) == count;
    }

private:
    mutable std::ifstream in_;   // reading moves its position, which is no part of the module's state
    std::uint64_t size_;
};

} // namespace

std::unique_ptr<ModuleBytes> ModuleBytesInMemory(std::vector<std::uint8_t> bytes)
{
    return std::make_unique<InMemory>(std::move(bytes));
}

std::unique_ptr<ModuleBytes> OpenModuleFile(const std::filesystem::path& path, std::uint64_t size)
{
    auto file = std::make_unique<InFile>(path, size);
    if (!file->IsOpen()) return nullptr;
    return file;
}
