// Row pointers, std::fill and memcpy: a cell of the board is a few dozen short row copies, and
// a shuffle redraws hundreds of cells, so nothing here works a pixel at a time if a row will do.
#include "vcl/PixelDrawing.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The part of `rect` inside a width x height buffer; false when nothing is left.
inline bool Clip(const TRect& rect, int width, int height, TRect& inside)
{
    inside = {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width), std::min(rect.Bottom, height)};
    return inside.Left < inside.Right && inside.Top < inside.Bottom;
}

}  // namespace

void FillPixels(TPixelBuffer& target, const TRect& rect, std::uint32_t colour)
{
    TRect area;
    if (!Clip(rect, target.Width(), target.Height(), area)) return;
    const std::size_t stride = target.Stride(), width = static_cast<std::size_t>(area.Width());
    std::uint32_t* const first = target.Row(area.Top) + area.Left;
    const std::size_t rows = static_cast<std::size_t>(area.Height());
    // Whole rows lie end to end: one run, as long as all of them.
    const std::size_t run = width == stride ? width * rows : width;
    const std::size_t runs = width == stride ? 1 : rows;
    const auto byte = static_cast<unsigned char>(colour);
    if (colour == 0x01010101u * byte) {
        // Four equal bytes, as white is: memset stores whole vectors.
        for (std::size_t i = 0; i < runs; ++i) std::memset(first + i * stride, byte, run * sizeof(std::uint32_t));
        return;
    }
    // The first row once, then copied: memcpy moves whole vectors where a fill loop stores one pixel.
    std::fill_n(first, run, colour);
    for (std::size_t i = 1; i < runs; ++i) std::memcpy(first + i * stride, first, run * sizeof(std::uint32_t));
}

void CopyPixels(TPixelBuffer& target, const TRect& dest, const TPixelBuffer& source, const TRect& from)
{
    // Clip the pair of rectangles against both buffers at once.
    const int dx = from.Left - dest.Left, dy = from.Top - dest.Top;
    const TRect wanted = {std::max(dest.Left, -dx), std::max(dest.Top, -dy),
                          std::min(dest.Left + from.Width(), source.Width() - dx),
                          std::min(dest.Top + from.Height(), source.Height() - dy)};
    TRect area;
    if (!Clip(wanted, target.Width(), target.Height(), area)) return;
    const std::size_t bytes = static_cast<std::size_t>(area.Width()) * sizeof(std::uint32_t);
    const std::size_t targetStride = target.Stride(), sourceStride = source.Stride();
    std::uint32_t* out = target.Row(area.Top) + area.Left;
    const std::uint32_t* in = source.Row(area.Top + dy) + area.Left + dx;
    for (int y = area.Top; y < area.Bottom; ++y, out += targetStride, in += sourceStride) std::memcpy(out, in, bytes);
}

void StretchPixels(TPixelBuffer& target, const TRect& dest, const TPixelBuffer& source, const TRect& from)
{
    const int dw = dest.Width(), dh = dest.Height();
    const int sw = from.Width(), sh = from.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    TRect area;
    if (!Clip(dest, target.Width(), target.Height(), area)) return;

    // The source column of each destination column, worked out once for all rows; -1 outside.
    std::vector<int> columns(static_cast<std::size_t>(area.Width()));
    for (int x = area.Left; x < area.Right; ++x) {
        const int sx = from.Left + static_cast<int>(static_cast<long long>(x - dest.Left) * sw / dw);
        columns[static_cast<std::size_t>(x - area.Left)] = sx >= 0 && sx < source.Width() ? sx : -1;
    }
    const bool everyColumnInside = std::find(columns.begin(), columns.end(), -1) == columns.end();
    const std::size_t rowBytes = static_cast<std::size_t>(area.Width()) * sizeof(std::uint32_t);

    int lastSourceRow = -1;
    std::uint32_t* lastRow = nullptr;
    for (int y = area.Top; y < area.Bottom; ++y) {
        const int sy = from.Top + static_cast<int>(static_cast<long long>(y - dest.Top) * sh / dh);
        if (sy < 0 || sy >= source.Height()) continue;
        std::uint32_t* out = target.Row(y) + area.Left;
        if (sy == lastSourceRow && everyColumnInside) {
            // An enlarged picture repeats rows: the row just made is the row wanted.
            std::memcpy(out, lastRow, rowBytes);
            continue;
        }
        const std::uint32_t* in = source.Row(sy);
        const int* column = columns.data();
        for (std::size_t i = 0, n = columns.size(); i < n; ++i)
            if (column[i] >= 0) out[i] = in[column[i]];
        lastSourceRow = sy;
        lastRow = out;
    }
}

TPixelBuffer SharpStretch(const TPixelBuffer& source, int deviceWidth, int deviceHeight)
{
    if (deviceWidth <= 0 || deviceHeight <= 0 || source.Empty()) return {};
    TPixelBuffer result = TPixelBuffer::ForOverwrite(deviceWidth, deviceHeight);
    StretchPixels(result, Rect(0, 0, deviceWidth, deviceHeight), source, Rect(0, 0, source.Width(), source.Height()));
    return result;
}
