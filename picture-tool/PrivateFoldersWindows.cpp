// Windows: a new folder takes the access rules of the folder it is made in, and Local AppData
// is the user's own, so plain CreateDirectoryW keeps the library private.
#include "picture-tool/PlayerDataFolder.h"

#include "picture-tool/PictureError.h"
#include "vcl/win32/WindowsHeaders.h"
#include "picture-tool/WindowsError.h"
#include "winapi/Utf8Path.h"

void CreatePrivateFolders(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        // The drive ("C:") and the root ("\") are there already.
        if (!made.has_relative_path()) continue;
        if (CreateDirectoryW(made.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) continue;
        throw PictureError(Utf8FromPath(made) + ": cannot create the folder: " + WindowsErrorText(GetLastError()));
    }
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        throw PictureError(Utf8FromPath(folder) + ": is not a folder");
}
