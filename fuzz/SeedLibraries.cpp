// Writes the hand-made seed libraries: small, sound picture libraries that between them hold every
// header size, bit depth, colour-table form, mask layout and row order the decoder reads, in PE32
// and PE32+ files, under names, lower-case names, non-ASCII names and numbers.
// Usage: winapi_fuzz_seeds FOLDER
#include "tests/support/DibBuilder.h"
#include "tests/support/PeBuilder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Small odd sizes: every row has padding, and the seeds stay a few kilobytes.
constexpr std::int32_t Width = 5;
constexpr std::int32_t Rows = 3;

struct Picture {
    int BitCount = 24;
    std::uint32_t Compression = 0;
    std::array<std::uint32_t, 3> Masks{};
    std::uint32_t TableSize = 0;        // colour table entries written
    std::uint32_t ColoursUsed = 0;
    bool TopDown = false;
};

std::vector<std::uint8_t> Paint(std::uint32_t headerSize, const Picture& picture, std::uint32_t seed)
{
    DibRecipe recipe;
    recipe.HeaderSize = headerSize;
    recipe.BitCount = picture.BitCount;
    recipe.Width = Width;
    recipe.Height = picture.TopDown ? -Rows : Rows;
    recipe.Compression = picture.Compression;
    recipe.Masks = picture.Masks;
    recipe.ColoursUsed = picture.ColoursUsed;
    for (std::uint32_t k = 0; k < picture.TableSize; ++k) recipe.Palette.push_back((k * 0x3B1D7 + seed) & 0xFFFFFF);
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::int32_t k = 0; k < Width * Rows; ++k) {
        state = state * 1664525u + 1013904223u;
        std::uint32_t value = state;
        if (picture.BitCount <= 8) value %= picture.TableSize;
        else if (picture.BitCount == 16) value &= 0xFFFF;
        else if (picture.BitCount == 24) value &= 0xFFFFFF;
        recipe.Stored.push_back(value);
    }
    return BuildDib(recipe);
}

// The eight pictures of one library for a header of the given size.
std::vector<Picture> PicturesFor(std::uint32_t headerSize)
{
    if (headerSize == 12) {
        // The 12-byte header has no colour count, no masks and no top-down rows.
        return {{1, 0, {}, 2}, {4, 0, {}, 16}, {8, 0, {}, 256}, {24}, {24}, {8, 0, {}, 256}, {4, 0, {}, 16}, {1, 0, {}, 2}};
    }
    return {
        {1, 0, {}, 2, 0, true},
        {4, 0, {}, 6, 6},
        {8, 0, {}, 20, 20, true},
        {16},
        {16, 3, {0xF800, 0x07E0, 0x001F}},
        {24, 0, {}, 0, 0, true},
        {32},
        {32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}, 0, 0, true},
    };
}

std::vector<TestResource> Library(std::uint32_t headerSize, const std::vector<TreeKey>& names)
{
    std::vector<TestResource> resources;
    const auto pictures = PicturesFor(headerSize);
    for (std::size_t k = 0; k < pictures.size(); ++k)
        resources.push_back({IdKey(2), names[k], 0x0409, Paint(headerSize, pictures[k], static_cast<std::uint32_t>(headerSize + k))});
    return resources;
}

std::vector<TreeKey> GameNames()
{
    std::vector<TreeKey> names;
    for (char16_t k = u'0'; k < u'8'; ++k) names.push_back(NameKey(std::u16string(u"REDO0") + k));
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::vector<TestResource>& resources, bool pe32Plus) {
        WriteFile((folder / name).string(), BuildPe(resources, pe32Plus).Bytes);
    };

    write("header12-pe32plus.dll", Library(12, GameNames()), true);
    write("header40-pe32.dll", Library(40, GameNames()), false);
    write("header52-pe32plus.dll", Library(52, GameNames()), true);
    write("header56-pe32.dll", Library(56, GameNames()), false);
    write("header108-pe32plus.dll", Library(108, GameNames()), true);
    write("header124-pe32.dll", Library(124, GameNames()), false);

    // Lower-case and numbered names, names past ASCII (one outside the BMP), a second language,
    // and a resource of another type in front of the bitmaps.
    std::vector<TreeKey> mixed = {NameKey(u"redo00"), NameKey(u"Redo01"), IdKey(1),     IdKey(2),
                                  NameKey(u"BILD\u00C4"), NameKey(u"\u753B\u50CF"), NameKey(u"PIC\U0001F5BC"), IdKey(700)};
    auto resources = Library(40, mixed);
    resources.push_back({IdKey(2), NameKey(u"redo00"), 0x0407, resources[1].Data});
    resources.push_back({IdKey(10), NameKey(u"REDO00"), 0x0409, BytesOf("not a bitmap")});
    write("names-and-ids-pe32plus.dll", resources, true);
    return 0;
}
