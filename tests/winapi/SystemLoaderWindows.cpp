// Windows' own resource calls on the picture library: LoadLibraryExW as a data file, then
// FindResourceW/LoadResource for the bytes and LoadImageW/GetDIBits for the pixels.
#include "tests/winapi/SystemLoader.h"

#include "winapi/Utf8Path.h"
#include "vcl/win32/WindowsHeaders.h"

#include <cstring>
#include <memory>

namespace {

// Widens byte by byte, which is right for ASCII only. Resource names such as redo08 qualify; the
// file path goes through PathFromUtf8 instead.
std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

// The three deleters let ReadWithSystemLoader return from any point without releasing its handles
// by hand.
struct ModuleCloser {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

} // namespace

// Stops at the first failure and says so in Error. ResourceBytes may be filled by then, but size
// and pixels are set only at the very end. Locals are destroyed in reverse order, so the bitmap
// and the device context go before the module.
SystemPicture ReadWithSystemLoader(const std::string& utf8Path, const std::string& name)
{
    SystemPicture picture;
    // A unique_ptr to T stores a T*, so the pointer is taken off the handle type first.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleCloser> module(LoadLibraryExW(
        PathFromUtf8(utf8Path).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module) {
        picture.Error = "LoadLibraryExW failed, error " + std::to_string(GetLastError());
        return picture;
    }
    const std::wstring wideName = Wide(name);
    HRSRC found = FindResourceW(module.get(), wideName.c_str(), MAKEINTRESOURCEW(2));  // RT_BITMAP
    if (!found) {
        picture.Error = "FindResourceW found no bitmap " + name;
        return picture;
    }
    const DWORD size = SizeofResource(module.get(), found);
    const void* bytes = LockResource(LoadResource(module.get(), found));
    if (!bytes || size == 0) {
        picture.Error = "LoadResource gave nothing for " + name;
        return picture;
    }
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    // Copied, because the locked bytes belong to the module, which is released on return.
    picture.ResourceBytes.assign(first, first + size);

    // Zero for width and height without LR_DEFAULTSIZE keeps the resource's own size.
    // LR_CREATEDIBSECTION keeps its own colours instead of converting them to the display's
    // format.
    const std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter> bitmap(static_cast<HBITMAP>(
        LoadImageW(module.get(), wideName.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) {
        picture.Error = "LoadImageW failed for " + name + ", error " + std::to_string(GetLastError());
        return picture;
    }
    BITMAP shape{};
    if (!GetObjectW(bitmap.get(), sizeof shape, &shape)) {
        picture.Error = "GetObjectW failed for " + name;
        return picture;
    }
    BITMAPINFO wanted{};
    wanted.bmiHeader.biSize = sizeof wanted.bmiHeader;
    wanted.bmiHeader.biWidth = shape.bmWidth;
    wanted.bmiHeader.biHeight = -shape.bmHeight;  // top row first
    wanted.bmiHeader.biPlanes = 1;
    wanted.bmiHeader.biBitCount = 32;
    wanted.bmiHeader.biCompression = BI_RGB;
    // A 32-bit row never needs padding, so width times height is the exact size: 90,000 values for
    // a picture of 300 by 300.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shape.bmWidth) * shape.bmHeight);
    const std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> dc(CreateCompatibleDC(nullptr));
    // GetDIBits returns the number of rows it copied, so anything but the full height counts as a
    // failure.
    if (!dc || GetDIBits(dc.get(), bitmap.get(), 0, static_cast<UINT>(shape.bmHeight), pixels.data(), &wanted,
                         DIB_RGB_COLORS) != shape.bmHeight) {
        picture.Error = "GetDIBits failed for " + name;
        return picture;
    }
    // GetDIBits leaves the top byte of a 32-bit BI_RGB pixel unused (blue, green, red, unused).
    for (std::uint32_t& pixel : pixels) pixel = 0xFF000000u | (pixel & 0x00FFFFFFu);
    picture.Width = shape.bmWidth;
    picture.Height = shape.bmHeight;
    picture.Pixels = std::move(pixels);
    return picture;
}
