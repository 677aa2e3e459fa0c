// Random access to the bytes of a picture, in memory or in an open file, so a reader can take
// the parts it needs without holding the whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Copies `count` bytes from `offset`, which the caller has checked lie inside Size().
    // Throws PictureError if they cannot be read.
    virtual void Read(std::uint64_t offset, std::size_t count, std::uint8_t* into) = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    void Read(std::uint64_t offset, std::size_t count, std::uint8_t* into) override;

private:
    std::span<const std::uint8_t> bytes_;
};

// An open file descriptor of `size` bytes (not owned; from OpenForReading in ReadOnlyFile.h).
class FileSource : public ByteSource {
public:
    FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    std::uint64_t Size() const override { return size_; }
    void Read(std::uint64_t offset, std::size_t count, std::uint8_t* into) override;

private:
    int fd_;
    std::uint64_t size_;
};
