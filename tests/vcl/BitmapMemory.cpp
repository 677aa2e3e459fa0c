// bitmap_memory [--decoded-copy]: what loading an 8192 x 8192 1-bit bitmap from a picture
// library costs at Start, as peak resident memory (getrusage's ru_maxrss) before and after.
// By default it loads the way the game does (TBitmap::LoadFromResourceName); --decoded-copy
// loads through a whole decoded copy first (DecodeDib, then LoadFromPixels), for comparison.
// Fails when the load grows the peak by 1.5 pictures or more: one picture is the bound.
#include "vcl/Bitmap.h"
#include "winapi/Dib.h"
#include "winapi/Module.h"
#include "winapi/ModuleSearch.h"
#include "picture-tool/ResourceDll.h"
#include "winapi/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int Side = 8192;

void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Stripes of two colours: red rows, then blue rows, 8 rows each (stored bottom-up).
std::vector<std::uint8_t> OneBitDib()
{
    std::vector<std::uint8_t> dib;
    const std::uint32_t stride = Side / 8;
    for (std::uint64_t v : std::initializer_list<std::uint64_t>{40, Side, Side}) PutLe(dib, v, 4);
    PutLe(dib, 1, 2);
    PutLe(dib, 1, 2);
    for (std::uint64_t v : std::initializer_list<std::uint64_t>{0, std::uint64_t{stride} * Side, 2835, 2835, 2, 0}) PutLe(dib, v, 4);
    PutLe(dib, 0x00FF0000, 4);  // index 0: red
    PutLe(dib, 0x000000FF, 4);  // index 1: blue
    for (int row = 0; row < Side; ++row) dib.insert(dib.end(), stride, ((Side - 1 - row) / 8) % 2 ? 0xFF : 0x00);
    return dib;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}

int main(int argc, char** argv)
{
    const bool decodedCopy = argc > 1 && std::strcmp(argv[1], "--decoded-copy") == 0;
    std::string folder = (std::filesystem::temp_directory_path() / "tavelo-bitmap-memory.XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 2;
    {
        const std::vector<std::uint8_t> library = BuildResourceDll({{ResourceTypeBitmap, "REDO00", LanguageEnglishUs, OneBitDib()}});
        std::ofstream(folder + "/redo_dll.dll", std::ios::binary)
            .write(reinterpret_cast<const char*>(library.data()), static_cast<std::streamsize>(library.size()));
    }
    SetModuleSearchFolders({folder});
    HMODULE module = LoadLibraryA("redo_dll.dll");
    if (module == nullptr) return 2;
    const long before = PeakKilobytes();

    TBitmap picture;
    if (decodedCopy) {
        const HRSRC resource = FindResourceA(module, "REDO00", RT_BITMAP);
        const DibImage decoded = DecodeDib(LockResource(LoadResource(module, resource)), SizeofResource(module, resource));
        picture.LoadFromPixels(decoded.Width, decoded.Height, decoded.Pixels.data());
    } else {
        picture.LoadFromResourceName(module, "REDO00");
    }
    // A Start then copies tiles out of the picture: reading it must not copy it.
    TBitmap tile;
    tile.SetSize(300, 300);
    tile.Canvas->CopyRect(Rect(0, 0, 300, 300), picture.Canvas, Rect(0, 0, 300, 300));
    const long after = PeakKilobytes();

    const double pictureMb = static_cast<double>(picture.Pixels().SizeInBytes()) / (1 << 20);
    const double growthMb = (after - before) / 1024.0;
    std::printf("%s: %d x %d 1-bit bitmap, picture %.0f MB; peak %.0f MB before loading, %.0f MB after (+%.0f MB)\n",
                decodedCopy ? "through a decoded copy" : "LoadFromResourceName", Side, Side, pictureMb,
                before / 1024.0, after / 1024.0, growthMb);
    const bool rightPixels = picture.Width == Side && (picture.Canvas->PixelAt(5, 5) == 0xFF0000u) &&
                             picture.Canvas->PixelAt(5, 13) == 0x0000FFu && tile.Canvas->PixelAt(299, 13) == 0x0000FFu;
    FreeLibrary(module);
    std::filesystem::remove_all(folder);
    if (!rightPixels) {
        std::puts("the loaded pixels are wrong");
        return 1;
    }
    return growthMb < 1.5 * pictureMb ? 0 : 1;
}
