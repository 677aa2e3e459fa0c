// Reads by pread: no file position to keep track of, and no read past what was asked.
#include "picture-tool/ByteSource.h"

#include "picture-tool/PictureError.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

void MemorySource::Read(std::uint64_t offset, std::size_t count, std::uint8_t* into)
{
    if (offset > bytes_.size() || count > bytes_.size() - offset) throw PictureError("read past the end of the file");
    if (count != 0) std::memcpy(into, bytes_.data() + offset, count);
}

void FileSource::Read(std::uint64_t offset, std::size_t count, std::uint8_t* into)
{
    while (count > 0) {
        const ssize_t n = pread(fd_, into, count, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw PictureError(std::string("cannot read the file: ") + std::strerror(errno));
        if (n == 0) throw PictureError("the file became shorter while it was read");
        into += n;
        offset += static_cast<std::uint64_t>(n);
        count -= static_cast<std::size_t>(n);
    }
}
