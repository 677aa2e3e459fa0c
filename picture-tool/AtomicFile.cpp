// The new contents are written into a file without a name (O_TMPFILE) in the target's folder, so
// a tool killed while writing, even by SIGKILL, leaves nothing behind. Only once the file is
// complete does it get a name, and the name is renamed over the target straight away, with the
// termination signals held back for those two calls. File systems without O_TMPFILE get a
// mkstemp file instead, written with the signals held back, and removed on any failure.
#include "picture-tool/AtomicFile.h"

#include "picture-tool/PictureError.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what, int error)
{
    throw PictureError(path.string() + ": " + what + ": " + std::strerror(error));
}

// Holds back the signals that end a process by default (a full disk's SIGXFSZ included, so a
// write past the limit fails with EFBIG instead) while a named temporary file exists; they are
// delivered once it is gone. A SIGXFSZ raised by our own write is dropped rather than delivered.
class HeldSignals {
public:
    HeldSignals()
    {
        sigemptyset(&held_);
        for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXFSZ}) sigaddset(&held_, s);
        sigprocmask(SIG_BLOCK, &held_, &before_);
    }
    ~HeldSignals()
    {
        sigset_t own;
        sigemptyset(&own);
        sigaddset(&own, SIGXFSZ);
        const timespec now{0, 0};
        if (!sigismember(&before_, SIGXFSZ)) while (sigtimedwait(&own, nullptr, &now) > 0) {}
        sigprocmask(SIG_SETMASK, &before_, nullptr);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t held_{};
    sigset_t before_{};
};

// What a new file gets: the mode of the file it replaces, or what the umask allows.
mode_t ModeFor(const std::filesystem::path& path)
{
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    // WebAssembly under node has no umask of the process's: its C library starts with 0777 and
    // applies it to nothing. Taken at its word, it would make every new file unreadable even to
    // its owner, the site's picture library one that a web server then could not send.
    if (mask == 0777) return 0644;
    return 0666 & ~mask;
}

// Writes everything and makes it durable; returns 0 or the errno of the failure.
int WriteAll(int fd, std::span<const std::uint8_t> bytes, mode_t mode)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0) return errno;
    return 0;
}

std::string TemporaryName(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device entropy;
    std::string suffix(6, 'X');
    for (char& c : suffix) c = letters[entropy() % (sizeof letters - 1)];
    return (folder / ("." + path.filename().string() + "." + suffix)).string();
}

// Gives the finished unnamed file a temporary name and renames that over `path`.
void Publish(int fd, const std::filesystem::path& folder, const std::filesystem::path& path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    HeldSignals held;
    for (int attempt = 0;; ++attempt) {
        const std::string temp = TemporaryName(folder, path);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST && attempt < 100) continue;
            Fail(path, "cannot create a file in that folder", errno);
        }
        if (std::rename(temp.c_str(), path.c_str()) != 0) {
            const int error = errno;
            unlink(temp.c_str());
            Fail(path, "cannot replace", error);
        }
        return;
    }
}

void WriteThroughNamedTemporary(const std::filesystem::path& folder, const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes, mode_t mode)
{
    // Held before the file exists, so no signal can end the process while it has a name.
    HeldSignals held;
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) Fail(path, "cannot create a file in that folder", errno);
    const int error = WriteAll(fd, bytes, mode);
    if (close(fd) != 0 || error != 0) {
        const int reported = error != 0 ? error : errno;
        unlink(temp.c_str());
        Fail(path, "cannot write", reported);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int reported = errno;
        unlink(temp.c_str());
        Fail(path, "cannot replace", reported);
    }
}

}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const mode_t mode = ModeFor(path);
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Folders that cannot exist, or be written, fail the same way either route.
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS || errno == ENOSPC)
            Fail(path, "cannot create a file in that folder", errno);
        WriteThroughNamedTemporary(folder, path, bytes, mode);
        return;
    }
    const int error = WriteAll(fd, bytes, mode);
    if (error != 0) {
        close(fd);
        Fail(path, "cannot write", error);
    }
    try {
        Publish(fd, folder, path);
    } catch (...) {
        close(fd);
        throw;
    }
    if (close(fd) != 0) Fail(path, "cannot write", errno);
}

void WriteFileThroughNamedTemporary(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    WriteThroughNamedTemporary(folder, path, bytes, ModeFor(path));
}
