// An 8-bit RGB picture in memory, rows from the top, the form every reader and painter hands over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbImage {
    int Width = 0;
    int Height = 0;
    // Red, green, blue per pixel, left to right, rows from the top, no padding.
    std::vector<std::uint8_t> Pixels;

    RgbImage() = default;
    RgbImage(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height * 3) {}

    std::uint8_t* At(int x, int y) { return Pixels.data() + (static_cast<std::size_t>(y) * Width + x) * 3; }
    const std::uint8_t* At(int x, int y) const
    {
        return Pixels.data() + (static_cast<std::size_t>(y) * Width + x) * 3;
    }
    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};
