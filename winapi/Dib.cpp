// Turns the pixel rows of a checked bitmap layout into 0xFFRRGGBB pixels, top row first.
#include "winapi/Dib.h"

#include "winapi/DibLayout.h"

#include <bit>

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;

// One colour channel under a mask, widened to 8 bits with rounding, so a full mask gives 255.
class Channel {
public:
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), top_(mask == 0 ? 0 : mask >> shift_)
    {
    }
    std::uint32_t operator()(std::uint32_t pixel) const
    {
        if (top_ == 0) return 0;
        const std::uint64_t value = (pixel & mask_) >> shift_;
        return static_cast<std::uint32_t>((value * 255 + top_ / 2) / top_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t top_;
};

std::vector<std::uint32_t> ReadPalette(ByteSpan data, const DibLayout& layout)
{
    // Indices past the table's end show black, as a table shorter than the bit count allows is legal.
    std::vector<std::uint32_t> colours(std::size_t{1} << layout.BitCount, Opaque);
    for (std::size_t k = 0; k < layout.PaletteCount && k < colours.size(); ++k) {
        const std::uint8_t* entry = data.data() + layout.PaletteOffset + k * layout.PaletteEntrySize;
        colours[k] = Opaque | std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
    }
    return colours;
}

} // namespace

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

void DecodeDibInto(std::span<const std::uint8_t> data, std::uint32_t* pixels, std::size_t stride)
{
    const DibLayout layout = ReadDibLayout(data);
    const auto width = static_cast<std::size_t>(layout.Width);

    const int bits = layout.BitCount;
    const std::vector<std::uint32_t> palette = bits <= 8 ? ReadPalette(data, layout) : std::vector<std::uint32_t>{};
    const Channel red(layout.Masks[0]);
    const Channel green(layout.Masks[1]);
    const Channel blue(layout.Masks[2]);

    for (std::size_t y = 0; y < static_cast<std::size_t>(layout.Rows); ++y) {
        const std::size_t stored = layout.TopDown ? y : static_cast<std::size_t>(layout.Rows) - 1 - y;
        const std::uint8_t* row = data.data() + layout.PixelOffset + stored * layout.RowStride;
        std::uint32_t* out = pixels + y * stride;
        for (std::size_t x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                // The leftmost pixel sits in the byte's highest bits.
                const std::size_t bit = x * static_cast<std::size_t>(bits);
                const unsigned shift = 8 - static_cast<unsigned>(bits) - static_cast<unsigned>(bit % 8);
                out[x] = palette[(row[bit / 8] >> shift) & ((1u << bits) - 1)];
                break;
            }
            case 16: {
                const std::uint32_t pixel = row[2 * x] | std::uint32_t{row[2 * x + 1]} << 8;
                out[x] = Opaque | red(pixel) << 16 | green(pixel) << 8 | blue(pixel);
                break;
            }
            case 24:
                out[x] = Opaque | std::uint32_t{row[3 * x + 2]} << 16 | std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x];
                break;
            default: {
                const std::uint8_t* p = row + 4 * x;
                const std::uint32_t pixel = p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
                out[x] = Opaque | red(pixel) << 16 | green(pixel) << 8 | blue(pixel);
                break;
            }
            }
        }
    }
}

DibImage DecodeDib(const void* data, std::size_t size)
{
    if (data == nullptr) size = 0;
    return DecodeDib(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), size));
}
