// Writes a DIB the way the format lays it out: header, masks, colour table, padded rows.
#include "tests/support/DibBuilder.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns a recipe into the bytes of a DIB, appending each part to one vector: header, masks, colour
// table, pixels. Put writes a number low byte first and never grows the vector, so each part is
// sized before it is filled. The size before each growth is where the new part starts.
void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) out[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (8 * k));
}

} // namespace

std::vector<std::uint8_t> BuildDib(const DibRecipe& recipe)
{
    const bool core = recipe.HeaderSize == 12;
    std::vector<std::uint8_t> out(recipe.HeaderSize, 0);
    Put(out, 0, recipe.HeaderSize, 4);
    if (core) {
        Put(out, 4, static_cast<std::uint32_t>(recipe.Width), 2);
        Put(out, 6, static_cast<std::uint32_t>(recipe.Height), 2);
        Put(out, 8, 1, 2);
        Put(out, 10, static_cast<std::uint32_t>(recipe.BitCount), 2);
    } else {
        // The cast keeps the bits of a negative height, so -2 is stored as FE FF FF FF.
        Put(out, 4, static_cast<std::uint32_t>(recipe.Width), 4);
        Put(out, 8, static_cast<std::uint32_t>(recipe.Height), 4);
        Put(out, 12, 1, 2);
        Put(out, 14, static_cast<std::uint32_t>(recipe.BitCount), 2);
        Put(out, 16, recipe.Compression, 4);
        Put(out, 32, recipe.ColoursUsed, 4);
        if (recipe.HeaderSize >= 52)
            for (std::size_t k = 0; k < 3; ++k) Put(out, 40 + 4 * k, recipe.Masks[k], 4);
    }
    // A 40-byte header has no room for masks, so they follow it as 12 more bytes and the colour
    // table starts at 52.
    if (recipe.HeaderSize == 40 && recipe.Compression == 3) {
        out.resize(52);
        for (std::size_t k = 0; k < 3; ++k) Put(out, 40 + 4 * k, recipe.Masks[k], 4);
    }
    const std::size_t entry = core ? 3 : 4;
    for (std::uint32_t colour : recipe.Palette) {
        const std::size_t at = out.size();
        out.resize(at + entry);
        Put(out, at, colour, 3);    // blue, green, red
    }
    const std::size_t rows = static_cast<std::size_t>(std::abs(recipe.Height));
    const std::size_t width = static_cast<std::size_t>(recipe.Width);
    const std::size_t bits = static_cast<std::size_t>(recipe.BitCount);
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, which round up to 3 words, or
    // 12 bytes.
    const std::size_t stride = (width * bits + 31) / 32 * 4;
    const std::size_t pixels = out.size();
    out.resize(pixels + stride * rows, 0);
    for (std::size_t y = 0; y < rows; ++y) {
        // With a positive height the bottom row comes first, so in 3 rows y = 0 is stored as row
        // 2.
        const std::size_t stored = recipe.Height < 0 ? y : rows - 1 - y;
        const std::size_t row = pixels + stored * stride;
        // Relies on y = 0 having been filled pixel by pixel before any copy is made.
        if (recipe.Every && y > 0) {   // every row is the first one again
            const std::size_t first = pixels + (recipe.Height < 0 ? 0 : rows - 1) * stride;
            std::copy_n(out.begin() + static_cast<std::ptrdiff_t>(first), stride, out.begin() + static_cast<std::ptrdiff_t>(row));
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t value = recipe.Every ? *recipe.Every : recipe.Stored.at(y * width + x);
            if (bits < 8) {
                const std::size_t bit = x * bits;
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0. OR keeps the neighbours already in the byte.
                out[row + bit / 8] |= static_cast<std::uint8_t>(value << (8 - bits - bit % 8));
            } else {
                Put(out, row + x * bits / 8, value, static_cast<int>(bits / 8));
            }
        }
    }
    return out;
}
