// Windows names the program file through GetModuleFileNameW of the process's own module. The
// buffer grows until the whole path fits: a long path (\\?\ or a deep folder) is longer than MAX_PATH.
#include "host/HostServices.h"

#include "winapi/Utf8Path.h"
#include "vcl/win32/WindowsHeaders.h"

#include <string>

std::string ProgramFilePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return "";
        // A cut path fills the whole buffer (and says ERROR_INSUFFICIENT_BUFFER); try a bigger one.
        if (length < path.size()) {
            path.resize(length);
            return Utf8FromPath(std::filesystem::path(path));
        }
        if (path.size() >= 32768) return "";  // the longest path Windows has
        path.resize(path.size() * 2);
    }
}
