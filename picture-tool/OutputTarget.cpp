// Output checks by lstat/readlink and device + inode: names can differ by links, `..` or a
// hard link and still be the same file, so only the file's identity is compared.
#include "picture-tool/OutputTarget.h"

#include "picture-tool/PictureError.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many hops as the kernel follows before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;

std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a fifo";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string Named(const std::filesystem::path& output, const std::filesystem::path& target)
{
    if (output == target) return output.string();
    return output.string() + " (which leads to " + target.string() + ")";
}

std::filesystem::path ReadLink(const std::filesystem::path& link)
{
    std::string target(PATH_MAX, '\0');
    const ssize_t n = readlink(link.c_str(), target.data(), target.size());
    if (n < 0) throw PictureError(link.string() + ": cannot read the link: " + std::strerror(errno));
    target.resize(static_cast<std::size_t>(n));
    return target;
}

}

std::filesystem::path ResolveOutput(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs)
{
    if (!output.has_filename()) throw PictureError(output.string() + ": names a folder, not a file");
    std::filesystem::path target = output;
    struct stat info {};
    for (int hops = 0;; ++hops) {
        if (lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT) return target;  // a new file; its folder is checked when it is written
            throw PictureError(Named(output, target) + ": cannot check the output: " + std::strerror(errno));
        }
        if (!S_ISLNK(info.st_mode)) break;
        if (hops == MaxLinkHops) throw PictureError(output.string() + ": too many levels of symbolic links");
        const std::filesystem::path next = ReadLink(target);
        target = next.is_absolute() ? next : target.parent_path() / next;
        if (!target.has_filename()) throw PictureError(Named(output, target) + ": names a folder, not a file");
    }
    if (!S_ISREG(info.st_mode))
        throw PictureError(Named(output, target) + ": is " + KindOf(info.st_mode) + "; give the name of a file");
    for (const auto& input : inputs) {
        struct stat in {};
        if (stat(input.c_str(), &in) == 0 && in.st_dev == info.st_dev && in.st_ino == info.st_ino)
            throw PictureError(Named(output, target) + ": is the input picture " + input.string() +
                               "; refusing to write over it");
    }
    return target;
}
