// Pixels in memory as every bitmap holds them: 32 bits each, 0xFFRRGGBB, rows top-down. Plain
// memory with no toolkit behind it, so a backend can show it as it is and tests need no display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class TPixelBuffer {
public:
    // No pixels.
    TPixelBuffer() = default;
    // width x height pixels, all `colour`; no pixels when a side is 0 or less. Throws
    // std::bad_alloc when the memory cannot be had.
    TPixelBuffer(int width, int height, std::uint32_t colour);
    // The same without writing the pixels: for a caller that writes every one of them itself.
    static TPixelBuffer ForOverwrite(int width, int height);

    TPixelBuffer(TPixelBuffer&&) noexcept = default;
    TPixelBuffer& operator=(TPixelBuffer&&) noexcept = default;
    TPixelBuffer(const TPixelBuffer&) = delete;
    TPixelBuffer& operator=(const TPixelBuffer&) = delete;
    // A deep copy; copies are always asked for by name.
    TPixelBuffer Copy() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels from the start of one row to the start of the next.
    std::size_t Stride() const { return stride_; }
    bool Empty() const { return width_ <= 0; }
    std::size_t SizeInBytes() const { return stride_ * static_cast<std::size_t>(height_) * sizeof(std::uint32_t); }

    std::uint32_t* Row(int y) { return pixels_.get() + static_cast<std::size_t>(y) * stride_; }
    const std::uint32_t* Row(int y) const { return pixels_.get() + static_cast<std::size_t>(y) * stride_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // One pixel, 0xFFRRGGBB; (x, y) must lie inside.
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }

private:
    TPixelBuffer(int width, int height);

    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    std::unique_ptr<std::uint32_t[]> pixels_;
};
