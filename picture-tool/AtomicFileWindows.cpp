// The new contents go into a temporary file beside the target, are flushed to the disk, and only
// then is the file moved over the target with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH:
// the target's name only ever names the old file or the whole new one. Any failure removes the
// temporary file; the old file keeps its place.
#include "picture-tool/AtomicFile.h"

#include "picture-tool/PictureError.h"
#include "vcl/win32/WindowsHeaders.h"
#include "picture-tool/WindowsError.h"
#include "winapi/Utf8Path.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what, DWORD error)
{
    throw PictureError(Utf8FromPath(path) + ": " + what + ": " + WindowsErrorText(error));
}

std::filesystem::path TemporaryName(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    static const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device entropy;
    std::wstring suffix(6, L'X');
    for (wchar_t& c : suffix) c = letters[entropy() % (sizeof letters / sizeof letters[0] - 1)];
    return folder / (L"." + path.filename().wstring() + L"." + suffix);
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // True when the handle closed cleanly (or was closed already).
    bool Close()
    {
        if (!Valid()) return true;
        const bool closed = CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// Writes everything and flushes it to the disk; returns 0 or the error of the failure.
DWORD WriteAll(HANDLE file, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        done += written;
    }
    if (!FlushFileBuffers(file)) return GetLastError();
    return 0;
}

}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(L".");
    std::filesystem::path temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = TemporaryName(folder, path);
        // CREATE_NEW: never a file someone else made first. Not shared while it is written.
        created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS && attempt < 100) continue;
            Fail(path, "cannot create a file in that folder", error);
        }
    }
    Handle file(created);
    DWORD error = WriteAll(file.Get(), bytes);
    if (!file.Close() && error == 0) error = GetLastError();
    if (error != 0) {
        DeleteFileW(temp.c_str());
        Fail(path, "cannot write", error);
    }
    if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
        DeleteFileW(temp.c_str());
        Fail(path, "cannot replace", error);
    }
}
