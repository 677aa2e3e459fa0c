// Output checks through the file's handle: an existing output is opened (links followed) to learn
// what it is, where a link leads (GetFinalPathNameByHandleW) and which file it is (volume serial
// number and file index), since names can differ by links, "..", short names or case and still be
// the same file.
#include "picture-tool/OutputTarget.h"

#include "picture-tool/PictureError.h"
#include "vcl/win32/WindowsHeaders.h"
#include "picture-tool/WindowsError.h"
#include "winapi/Utf8Path.h"

#include <string>

namespace {

class OpenedForQuery {
public:
    explicit OpenedForQuery(const std::filesystem::path& path)
        // No access asked, only a look at the file; FILE_FLAG_BACKUP_SEMANTICS opens a folder too.
        : handle_(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr))
    {
    }
    ~OpenedForQuery()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    OpenedForQuery(const OpenedForQuery&) = delete;
    OpenedForQuery& operator=(const OpenedForQuery&) = delete;
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b)
{
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

// The file a handle is open on, by its full name, without the "\\?\" that Windows puts before it.
std::filesystem::path FinalPath(HANDLE handle, const std::filesystem::path& fallback)
{
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    if (length >= name.size()) {
        name.resize(length);
        length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    }
    if (length == 0 || length >= name.size()) return fallback;
    name.resize(length);
    if (name.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + name.substr(8);
    if (name.rfind(L"\\\\?\\", 0) == 0) return name.substr(4);
    return name;
}

std::string Named(const std::filesystem::path& output, const std::filesystem::path& target)
{
    if (output == target) return Utf8FromPath(output);
    return Utf8FromPath(output) + " (which leads to " + Utf8FromPath(target) + ")";
}

}

std::filesystem::path ResolveOutput(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs)
{
    if (!output.has_filename()) throw PictureError(Utf8FromPath(output) + ": names a folder, not a file");
    const OpenedForQuery file(output);
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        // A new file; its folder is checked when it is written.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return output;
        throw PictureError(Utf8FromPath(output) + ": cannot check the output: " + WindowsErrorText(error));
    }
    // Only a link is followed; any other name stays as the player wrote it, for the messages.
    const DWORD attributes = GetFileAttributesW(output.c_str());
    const bool isLink = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const std::filesystem::path target = isLink ? FinalPath(file.Get(), output) : output;
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        throw PictureError(Named(output, target) + ": is a device; give the name of a file");
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.Get(), &info))
        throw PictureError(Named(output, target) + ": cannot check the output: " + WindowsErrorText(GetLastError()));
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        throw PictureError(Named(output, target) + ": is a folder; give the name of a file");
    for (const auto& input : inputs) {
        const OpenedForQuery in(input);
        BY_HANDLE_FILE_INFORMATION inInfo{};
        if (in.Valid() && GetFileInformationByHandle(in.Get(), &inInfo) && SameFile(info, inInfo))
            throw PictureError(Named(output, target) + ": is the input picture " + Utf8FromPath(input) +
                               "; refusing to write over it");
    }
    return target;
}
