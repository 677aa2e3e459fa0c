// Turns the pixel rows of a checked bitmap layout into 0xFFRRGGBB pixels, top row first.
#include "winapi/Dib.h"

#include <algorithm>
#include <bit>

namespace {

// A decoder is built once from the bitmap's head and holds its layout, palette and three colour
// masks. For each row, StoredRowOffset then tells where its bytes lie and DecodeRow turns them
// into pixels, with alpha set to full. DecodeDib sizes an image and has DecodeDibInto run that
// loop over it. The row loops check no bounds themselves: they rely on the layout and on the
// buffers the caller passes.
constexpr std::uint32_t Opaque = 0xFF000000u;

// The table gets one entry for each possible index, 16 for 4 bits, so no index in a row can fall
// outside it. Deeper pixels hold their colour themselves and need no table.
std::vector<std::uint32_t> ReadPalette(ByteSpan head, const DibLayout& layout)
{
    if (layout.BitCount > 8) return {};
    // Indices past the table's end show black, as a table shorter than the bit count allows is legal.
    std::vector<std::uint32_t> colours(std::size_t{1} << layout.BitCount, Opaque);
    for (std::size_t k = 0; k < layout.PaletteCount && k < colours.size(); ++k) {
        // An entry is stored blue, green, red; a fourth byte, if the entry size has one, is
        // skipped.
        const std::uint8_t* entry = head.data() + layout.PaletteOffset + k * layout.PaletteEntrySize;
        colours[k] = Opaque | std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
    }
    return colours;
}

} // namespace

// Top is worked out from Shift, so Shift must be declared before it. Mask 0x07E0 gives Shift 5 and
// Top 63. A zero mask is kept apart because its 32 trailing zeros would make an invalid shift.
DibRowDecoder::Channel::Channel(std::uint32_t mask)
    : Mask(mask), Shift(mask == 0 ? 0 : std::countr_zero(mask)), Top(mask == 0 ? 0 : mask >> Shift)
{
}

std::uint32_t DibRowDecoder::Channel::operator()(std::uint32_t pixel) const
{
    if (Top == 0) return 0;
    // Scales 0..Top to 0..255, rounding to nearest: with Top 31, 16 gives (4080 + 15) / 31 = 132.
    // The 64-bit value keeps a wide mask's product from overflowing.
    const std::uint64_t value = (pixel & Mask) >> Shift;
    return static_cast<std::uint32_t>((value * 255 + Top / 2) / Top);
}

// The palette and the masks are taken from layout_, so it must stay declared before them.
DibRowDecoder::DibRowDecoder(ByteSpan head, std::uint64_t size, const DibLimits& limits,
                             std::optional<std::uint64_t> pixelOffset)
    : layout_(ReadDibLayout(head, size, limits, pixelOffset)),
      palette_(ReadPalette(head, layout_)),
      red_(layout_.Masks[0]),
      green_(layout_.Masks[1]),
      blue_(layout_.Masks[2])
{
}

// Here y counts from the top and must lie in 0..Rows-1. In a bottom-up bitmap of 10 rows, y 0 is
// stored row 9.
std::uint64_t DibRowDecoder::StoredRowOffset(std::int32_t y) const
{
    const auto stored = static_cast<std::uint64_t>(layout_.TopDown ? y : layout_.Rows - 1 - y);
    return layout_.PixelOffset + stored * layout_.RowStride;
}

void DibRowDecoder::DecodeRow(const std::uint8_t* row, std::uint32_t* out) const
{
    const auto width = static_cast<std::size_t>(layout_.Width);
    const int bits = layout_.BitCount;
    // The depth is the row's, not the pixel's: one loop per depth, chosen once.
    switch (bits) {
    case 1: {
        // Eight pixels a byte, the leftmost in the highest bit.
        const std::uint32_t* palette = palette_.data();
        for (std::size_t x = 0; x < width; x += 8) {
            const unsigned byte = row[x / 8];
            // The last byte may be only partly used: at width 10 it gives 2 pixels and its other
            // bits are ignored.
            const std::size_t count = std::min<std::size_t>(8, width - x);
            for (std::size_t k = 0; k < count; ++k) out[x + k] = palette[(byte >> (7 - k)) & 1u];
        }
        return;
    }
    case 4:
    case 8: {
        const std::uint32_t* palette = palette_.data();
        const unsigned mask = (1u << bits) - 1;
        for (std::size_t x = 0; x < width; ++x) {
            // The leftmost pixel sits in the byte's highest bits.
            const std::size_t bit = x * static_cast<std::size_t>(bits);
            // At 4 bits, pixel 0 is shifted by 4 and pixel 1 by 0; at 8 bits the shift is always
            // 0.
            const unsigned shift = 8 - static_cast<unsigned>(bits) - static_cast<unsigned>(bit % 8);
            out[x] = palette[(row[bit / 8] >> shift) & mask];
        }
        return;
    }
    case 16:
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[2 * x] | std::uint32_t{row[2 * x + 1]} << 8;
            out[x] = Opaque | red_(pixel) << 16 | green_(pixel) << 8 | blue_(pixel);
        }
        return;
    case 24:
        // The byte order is fixed as blue, green, red, so the masks play no part at this depth.
        for (std::size_t x = 0; x < width; ++x)
            out[x] = Opaque | std::uint32_t{row[3 * x + 2]} << 16 | std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x];
        return;
    default:
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + 4 * x;
            const std::uint32_t pixel = p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
            // Bits outside the three masks are dropped, so a stored alpha has no effect.
            out[x] = Opaque | red_(pixel) << 16 | green_(pixel) << 8 | blue_(pixel);
        }
        return;
    }
}

DibSize CheckDib(std::span<const std::uint8_t> data)
{
    const DibLayout layout = ReadDibLayout(data);
    return {layout.Width, layout.Rows};
}

DibImage DecodeDib(std::span<const std::uint8_t> data)
{
    const DibSize size = CheckDib(data);
    DibImage image;
    image.Width = size.Width;
    image.Height = size.Height;
    image.Pixels.resize(static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height));
    DecodeDibInto(data, image.Pixels.data(), static_cast<std::size_t>(size.Width));
    return image;
}

// The stride counts pixels, not bytes, and must be at least the width, or rows would overwrite
// each other.
void DecodeDibInto(std::span<const std::uint8_t> data, std::uint32_t* pixels, std::size_t stride)
{
    const DibRowDecoder rows(data, data.size());
    for (std::int32_t y = 0; y < rows.Height(); ++y)
        rows.DecodeRow(data.data() + rows.StoredRowOffset(y), pixels + static_cast<std::size_t>(y) * stride);
}

DibImage DecodeDib(const void* data, std::size_t size)
{
    // Null counts as empty input whatever size was given, so the span never claims bytes behind a
    // null pointer.
    if (data == nullptr) size = 0;
    return DecodeDib(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), size));
}
