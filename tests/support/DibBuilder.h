// Builds bitmap resources (DIBs without the file header) from stored pixel values, for tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct DibRecipe {
    std::uint32_t HeaderSize = 40;      // 12, 40, 52, 56, 108 or 124
    int BitCount = 24;
    std::int32_t Width = 1;
    std::int32_t Height = 1;            // negative: rows stored top row first
    std::uint32_t Compression = 0;      // 0 plain, 3 colour masks
    std::array<std::uint32_t, 3> Masks{};
    std::vector<std::uint32_t> Palette; // 0xRRGGBB, written as the colour table
    std::uint32_t ColoursUsed = 0;      // written into the header as given
    // One stored value per pixel, top row first: a palette index, a 16- or 32-bit word, or 0xRRGGBB at 24 bits.
    std::vector<std::uint32_t> Stored;
    // Set instead of Stored: every pixel stores this value (a bitmap too large to list pixel by pixel).
    std::optional<std::uint32_t> Every;
};

std::vector<std::uint8_t> BuildDib(const DibRecipe& recipe);
