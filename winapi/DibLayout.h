// Where a bitmap resource keeps its colour table and pixel rows, read from its header.
#pragma once

#include "winapi/ByteReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

struct DibLayout {
    std::int32_t Width = 0;
    std::int32_t Rows = 0;              // the height without its sign
    bool TopDown = false;
    int BitCount = 0;
    std::array<std::uint32_t, 3> Masks{};   // red, green, blue; used at 16 and 32 bits
    std::size_t PaletteOffset = 0;
    std::size_t PaletteCount = 0;       // entries the table holds; at 16 bits and up it is skipped
    std::size_t PaletteEntrySize = 4;   // 3 after a 12-byte header
    std::size_t PixelOffset = 0;
    std::size_t RowStride = 0;          // rows are padded to 4 bytes
};

// The largest a bitmap may be: the game's resources are held whole, so their area counts too; a
// reader that holds one row at a time needs only the side.
inline constexpr std::int64_t MaxDibSide = 32768;
inline constexpr std::int64_t MaxDibPixels = std::int64_t{1} << 26;
struct DibLimits {
    std::int64_t MaxSide = MaxDibSide;
    std::int64_t MaxPixels = MaxDibPixels;
};

// Enough of a bitmap's first bytes for its longest header, its masks and a full colour table.
inline constexpr std::size_t DibHeadBytes = 124 + 12 + 256 * 4;

// Checks the header against the `size` bytes of the whole bitmap and against `limits`, with 64-bit
// arithmetic throughout; throws DibError. `head` is the bitmap's first min(size, DibHeadBytes)
// bytes or more. The rows start right after the colour table unless `pixelOffset` (from a file
// header) says where. When it returns, header, masks and table lie inside `head` and every pixel
// row inside `size`.
DibLayout ReadDibLayout(ByteSpan head, std::uint64_t size, const DibLimits& limits,
                        std::optional<std::uint64_t> pixelOffset = std::nullopt);
// A bitmap held whole, under the game's limits.
DibLayout ReadDibLayout(ByteSpan data);
