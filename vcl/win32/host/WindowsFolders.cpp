// Asks Windows for its folders in UTF-16 and hands them on as UTF-8.
#include "vcl/win32/host/WindowsFolders.h"

#include "winapi/Utf8Path.h"
#include "vcl/win32/WindowsHeaders.h"

#include <shlobj.h>

namespace {

std::string Utf8(const std::wstring& text)
{
    return Utf8FromPath(std::filesystem::path(text));
}

// Calls `ask(buffer, size)`, which returns the length it wrote or, when the buffer is too small,
// the size it needs (GetSystemDirectoryW's and GetEnvironmentVariableW's convention).
template <typename Query>
std::string Ask(Query ask)
{
    std::wstring text(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const UINT length = ask(text.data(), static_cast<UINT>(text.size()));
        if (length == 0) return "";
        if (length < text.size()) {
            text.resize(length);
            return Utf8(text);
        }
        text.resize(length);
    }
    return "";
}

} // namespace

std::string LocalAppDataFromEnvironment()
{
    return Ask([](wchar_t* into, UINT size) { return static_cast<UINT>(GetEnvironmentVariableW(L"LOCALAPPDATA", into, size)); });
}

std::string LocalAppDataKnownFolder()
{
    // SHGetFolderPathW rather than SHGetKnownFolderPath: the same folder, without a buffer from
    // the COM allocator to free.
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return "";
    return Utf8(folder);
}

std::string WindowsSystemFolder()
{
    return Ask([](wchar_t* into, UINT size) { return GetSystemDirectoryW(into, size); });
}

std::string WindowsFolder()
{
    return Ask([](wchar_t* into, UINT size) { return GetWindowsDirectoryW(into, size); });
}
