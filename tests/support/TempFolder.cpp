// Temporary folders and unique names for tests that touch the file system.
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

std::string UniqueName(const std::string& stem, const std::string& extension)
{
    static std::atomic<int> counter{0};
    return stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + extension;
}

TempFolder::TempFolder(const std::string& purpose)
{
    // mkdtemp makes the folder or fails: never one that another process made first.
    std::string pattern = (std::filesystem::temp_directory_path() / ("tavelo-" + purpose + ".XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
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
