// Decoding a bitmap resource (a DIB without the file header) into plain 0xFFRRGGBB pixels.
#pragma once

#include "winapi/DibLayout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct DibImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint32_t> Pixels;   // row-major, top row first, 0xFFRRGGBB
};

// Every way a bitmap resource can be refused; the message says what is wrong in plain English.
// Truncated() tells a bitmap cut short (what the header describes runs past its bytes) from one
// whose header is itself wrong or unsupported.
class DibError : public std::runtime_error {
public:
    explicit DibError(const std::string& message, bool truncated = false)
        : std::runtime_error(message), truncated_(truncated)
    {
    }
    bool Truncated() const { return truncated_; }

private:
    bool truncated_;
};

// Reads headers of 12, 40, 52, 56, 108 or 124 bytes; 1, 4 and 8 bits with a colour table, 16 and
// 32 bits with or without colour masks, 24 bits; rows bottom-up or top-down. Everything the header
// asks for is checked against `data` before anything is allocated; sides and areas past
// DibLimits' defaults are refused however many bytes the resource holds. Throws DibError.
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

// The decoder a row at a time, for a bitmap too large to hold whole (a .bmp file read from disk):
// the constructor checks the header as ReadDibLayout does (throws DibError); the caller then
// fetches each stored row's bytes from where StoredRowOffset says and has DecodeRow turn them
// into Width() pixels.
class DibRowDecoder {
public:
    DibRowDecoder(ByteSpan head, std::uint64_t size, const DibLimits& limits = {},
                  std::optional<std::uint64_t> pixelOffset = std::nullopt);

    std::int32_t Width() const { return layout_.Width; }
    std::int32_t Height() const { return layout_.Rows; }
    std::size_t StoredRowBytes() const { return layout_.RowStride; }
    // Where row y, counted from the top, lies in the bitmap's bytes.
    std::uint64_t StoredRowOffset(std::int32_t y) const;
    // `stored` holds StoredRowBytes() bytes; `out` takes Width() pixels.
    void DecodeRow(const std::uint8_t* stored, std::uint32_t* out) const;

private:
    // One colour channel under a mask, widened to 8 bits with rounding, so a full mask gives 255.
    struct Channel {
        explicit Channel(std::uint32_t mask);
        std::uint32_t operator()(std::uint32_t pixel) const;
        std::uint32_t Mask;
        int Shift;
        std::uint64_t Top;
    };

    DibLayout layout_;
    std::vector<std::uint32_t> palette_;
    Channel red_, green_, blue_;
};
