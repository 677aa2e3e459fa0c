// Decoding a JPEG stream in memory with libjpeg; every problem libjpeg reports becomes EJPEG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct DecodedJpeg {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // 0xFFRRGGBB, rows top-down
};

// Raises EJPEG for damaged, truncated or unsupported data; never exits the program.
DecodedJpeg DecodeJpeg(const void* data, std::size_t size);
