// Temporary file in the same folder (a rename never crosses file systems), then rename.
#include "AtomicFile.h"

#include "PictureError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes the bytes to a uniquely named temporary file in the target's folder, flushes it to disk
// and renames it over the target. Once the temporary file exists, a failing step removes it and
// then throws through this helper.
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what, int error)
{
    throw PictureError(path.string() + ": " + what + ": " + std::strerror(error));
}

}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    // A bare file name has no parent path, so the current folder stands in for it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) Fail(path, "cannot create a file in that folder", errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the next one starts at done. An interrupted
        // call is repeated; a zero result sets no errno and is reported as EIO.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The error is saved first because close and unlink can overwrite errno.
            const int error = n < 0 ? errno : EIO;
            close(fd);
            unlink(temp.c_str());
            Fail(path, "cannot write", error);
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; a library is for everyone who may read the folder.
    const mode_t mask = umask(0);
    // The mask can be read only by setting it, so the old value goes straight back. A mask of 022
    // gives mode 0644.
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0 || fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        unlink(temp.c_str());
        Fail(path, "cannot write", error);
    }
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        Fail(path, "cannot write", error);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        Fail(path, "cannot replace", error);
    }
}
