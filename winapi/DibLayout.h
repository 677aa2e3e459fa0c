// Where a bitmap resource keeps its colour table and pixel rows, read from its header.
#pragma once

#include "winapi/ByteReader.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

// Checks the header against the bytes that hold it and against the size limits, with 64-bit
// arithmetic throughout; throws DibError. When it returns, every table entry and every pixel
// row lies inside `data`.
DibLayout ReadDibLayout(ByteSpan data);
