// Temporary folders and unique names on Windows: CreateDirectoryW fails on a name that exists, so
// a folder is never one that another process made first.
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <system_error>

#include <process.h>

// Joins the process id and an atomic counter into names that differ between processes and threads,
// and manages folders that live as long as their object. The TempFolder constructor settles path_,
// which Entries lists and the destructor deletes.
std::string UniqueName(const std::string& stem, const std::string& extension)
{
    static std::atomic<int> counter{0};
    return stem + "-" + std::to_string(_getpid()) + "-" + std::to_string(counter++) + extension;
}

TempFolder::TempFolder(const std::string& purpose)
{
    static std::random_device entropy;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("tavelo-" + purpose + "." + std::to_string(entropy()));
        std::error_code error;
        // True only if this call made the folder, so path_ is set only to a folder this object may
        // delete later.
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
        // A false result without an error is a name already taken and leads to the next attempt,
        // up to 100.
        if (error) throw std::runtime_error("cannot create a temporary folder " + candidate.string() + ": " + error.message());
    }
    throw std::runtime_error("cannot find a free temporary folder name under " + base.string());
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Errors are dropped here, as a destructor must not throw.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no promised order, so sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
