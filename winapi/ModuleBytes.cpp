// Module bytes from memory or from an open file, read with the C library's files: the system
// opens the file by its path (host/HostServices.h).
#include "winapi/ModuleBytes.h"

#include "host/HostServices.h"
#include "winapi/ByteReader.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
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
    InFile(const std::filesystem::path& path, std::uint64_t size) : file_(OpenFileForReading(path)), size_(size)
    {
        // Every read goes to the file itself: a buffer kept from an earlier read would still give
        // bytes the file no longer holds once it is cut short.
        if (file_) std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    }
    bool IsOpen() const { return file_ != nullptr; }
    std::uint64_t Size() const override { return size_; }
    bool Read(std::uint64_t offset, std::size_t count, std::uint8_t* into) const override
    {
        if (!Fits(size_, offset, count)) return false;
        if (count == 0) return true;
        // The C library seeks by a long, 32 bits on Windows and in the browser: a module is far
        // smaller (MaxModuleFileSize), so a farther offset is no byte of one.
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return false;
        // A file that hit its end or failed once says so until cleared.
        std::clearerr(file_.get());
        if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0) return false;
        return std::fread(into, 1, count, file_.get()) == count;
    }

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> file_;   // reading moves its position, which is no part of the module's state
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
