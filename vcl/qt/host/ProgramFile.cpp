// Linux keeps the answer in /proc/self/exe, a link to the program file itself.
#include "host/HostServices.h"

#include <filesystem>
#include <system_error>

std::string ProgramFilePath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}
