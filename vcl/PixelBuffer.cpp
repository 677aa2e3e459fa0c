// Allocating pixel buffers: the memory is taken without being written, so a buffer that is
// decoded or filled right away is written once, and a huge one costs only what is written.
#include "vcl/PixelBuffer.h"

#include <algorithm>
#include <cstring>

TPixelBuffer::TPixelBuffer(int width, int height)
{
    if (width <= 0 || height <= 0) return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Left unwritten (make_unique_for_overwrite, which not every standard library has yet).
    pixels_.reset(new std::uint32_t[count]);
    width_ = width;
    height_ = height;
    stride_ = static_cast<std::size_t>(width);
}

TPixelBuffer::TPixelBuffer(int width, int height, std::uint32_t colour) : TPixelBuffer(width, height)
{
    // The rows follow one another without a gap: one run fills them all.
    std::fill_n(pixels_.get(), stride_ * static_cast<std::size_t>(height_), colour);
}

TPixelBuffer TPixelBuffer::ForOverwrite(int width, int height) { return TPixelBuffer(width, height); }

TPixelBuffer TPixelBuffer::Copy() const
{
    TPixelBuffer copy(width_, height_);
    if (!Empty()) std::memcpy(copy.pixels_.get(), pixels_.get(), SizeInBytes());
    return copy;
}
