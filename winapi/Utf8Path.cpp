// Through char8_t: the standard library then converts to the system's form (UTF-16 on Windows,
// the bytes themselves on Linux) without asking the locale.
#include "winapi/Utf8Path.h"

std::filesystem::path PathFromUtf8(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
