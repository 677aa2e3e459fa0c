// Temporary folders and unique names for tests that touch the file system, on every platform.
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <process.h>
// Makes names and folders that do not collide, and deletes each folder when its object goes.
// UniqueName joins the process id, fetched through this macro, to a counter, while the constructor
// draws random names until one is new and stores it in path_.
#define TAVELO_PROCESS_ID _getpid
#else
#include <unistd.h>
#define TAVELO_PROCESS_ID ::getpid
#endif

std::string UniqueName(const std::string& stem, const std::string& extension)
{
    // Atomic, so threads get different numbers too: process 42 gives "a-42-0.txt", then
    // "a-42-1.txt".
    static std::atomic<int> counter{0};
    return stem + "-" + std::to_string(TAVELO_PROCESS_ID()) + "-" + std::to_string(counter++) + extension;
}

TempFolder::TempFolder(const std::string& purpose)
{
    // create_directory makes the folder or reports that the name exists: never one that another
    // process made first.
    static std::random_device entropy;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("tavelo-" + purpose + "." + std::to_string(entropy()));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
        // False without an error means the folder was already there, so another name is tried. A
        // real error would not be cured by a new name.
        if (error) throw std::runtime_error("cannot create a temporary folder " + candidate.string() + ": " + error.message());
    }
    throw std::runtime_error("cannot find a free temporary folder name under " + base.string());
}

TempFolder::~TempFolder()
{
    // Taking the error code keeps remove_all from throwing out of the destructor; a failure leaves
    // files behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
