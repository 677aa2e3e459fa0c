// Windows: the C runtime's wide-character open (so any Unicode file name opens), 64-bit status
// and seeks. Only this thread reads the descriptor, so a seek before each read is safe.
#include "picture-tool/ReadOnlyFile.h"

#include "picture-tool/ByteSource.h"
#include "picture-tool/PictureError.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

int OpenForReading(const std::filesystem::path& path)
{
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

bool DescribeOpenFile(int fd, ReadOnlyFileInfo& info)
{
    struct _stat64 status {};
    if (_fstat64(fd, &status) != 0) return false;
    info.IsFolder = (status.st_mode & _S_IFMT) == _S_IFDIR;
    info.IsRegular = (status.st_mode & _S_IFMT) == _S_IFREG;
    info.Size = static_cast<std::uint64_t>(status.st_size);
    return true;
}

std::FILE* StreamOfFile(int fd)
{
    // FileSource's reads move the descriptor's position (pread on Linux does not): start at the top.
    if (_lseeki64(fd, 0, SEEK_SET) < 0) return nullptr;
    return _fdopen(fd, "rb");
}

void CloseFile(int fd)
{
    _close(fd);
}

void FileSource::Read(std::uint64_t offset, std::size_t count, std::uint8_t* into)
{
    if (_lseeki64(fd_, static_cast<long long>(offset), SEEK_SET) < 0)
        throw PictureError(std::string("cannot read the file: ") + std::strerror(errno));
    while (count > 0) {
        const unsigned chunk = count > INT_MAX ? INT_MAX : static_cast<unsigned>(count);
        const int n = _read(fd_, into, chunk);
        if (n < 0) throw PictureError(std::string("cannot read the file: ") + std::strerror(errno));
        if (n == 0) throw PictureError("the file became shorter while it was read");
        into += n;
        count -= static_cast<std::size_t>(n);
    }
}
