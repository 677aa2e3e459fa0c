// POSIX: open, fstat and pread. pread keeps no file position and reads no more than asked.
#include "picture-tool/ReadOnlyFile.h"

#include "picture-tool/ByteSource.h"
#include "picture-tool/PictureError.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Wraps the POSIX calls for picture files around a bare descriptor; opening, describing and
// streaming report failure by return value, while Read throws PictureError.
int OpenForReading(const std::filesystem::path& path)
{
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

bool DescribeOpenFile(int fd, ReadOnlyFileInfo& info)
{
    struct stat status {};
    if (fstat(fd, &status) != 0) return false;
    info.IsFolder = S_ISDIR(status.st_mode);
    info.IsRegular = S_ISREG(status.st_mode);
    info.Size = static_cast<std::uint64_t>(status.st_size);
    return true;
}

std::FILE* StreamOfFile(int fd)
{
    return fdopen(fd, "rb");
}

void CloseFile(int fd)
{
    close(fd);
}

// Loops because pread may return less than asked: given 60 of 100 bytes, it goes on 60 further for
// the other 40.
void FileSource::Read(std::uint64_t offset, std::size_t count, std::uint8_t* into)
{
    while (count > 0) {
        const ssize_t n = pread(fd_, into, count, static_cast<off_t>(offset));
        // A signal came before any byte did, so the same read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw PictureError(std::string("cannot read the file: ") + std::strerror(errno));
        // Zero means end of file; without this the loop would never end.
        if (n == 0) throw PictureError("the file became shorter while it was read");
        into += n;
        offset += static_cast<std::uint64_t>(n);
        count -= static_cast<std::size_t>(n);
    }
}
