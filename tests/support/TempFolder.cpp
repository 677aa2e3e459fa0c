// Temporary folders and unique names for tests that touch the file system.
#include "tests/winapi/TempFolder.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

std::string UniqueName(const std::string& stem, const std::string& extension)
{
    static std::atomic<int> counter{0};
    return stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + extension;
}

TempFolder::TempFolder(const std::string& purpose)
    : path_(std::filesystem::temp_directory_path() / UniqueName("tavelo-" + purpose, ""))
{
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
