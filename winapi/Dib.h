// Decoding a bitmap resource (a DIB without the file header) into plain 0xFFRRGGBB pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

struct DibImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint32_t> Pixels;   // row-major, top row first, 0xFFRRGGBB
};

// Every way a bitmap resource can be refused; the message says what is wrong in plain English.
class DibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sides and areas past these are refused however many bytes the resource holds.
inline constexpr std::int64_t MaxDibSide = 32768;
inline constexpr std::int64_t MaxDibPixels = std::int64_t{1} << 26;

// Reads headers of 12, 40, 52, 56, 108 or 124 bytes; 1, 4 and 8 bits with a colour table, 16 and
// 32 bits with or without colour masks, 24 bits; rows bottom-up or top-down. Everything the header
// asks for is checked against `data` before anything is allocated. Throws DibError.
DibImage DecodeDib(std::span<const std::uint8_t> data);
DibImage DecodeDib(const void* data, std::size_t size);

// The same in two steps, so a caller can decode straight into pixels of its own and never
// hold a second copy: CheckDib makes every check DecodeDib makes (throws DibError) and gives
// the size; DecodeDibInto, given a bitmap CheckDib accepted, cannot fail and writes row y
// (top row first) at pixels + y * stride.
struct DibSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};
DibSize CheckDib(std::span<const std::uint8_t> data);
void DecodeDibInto(std::span<const std::uint8_t> data, std::uint32_t* pixels, std::size_t stride);
