// JPEG pictures: libjpeg decodes, the rows go straight into 32-bit pixels like a bitmap's.
#include "vcl/JPEGImage.h"

#include "jpeg/JpegReader.h"
#include "vcl/Exception.h"

#include <utility>

namespace {

// The title picture is small; anything past this many pixels is refused rather than allocated.
constexpr std::uint64_t MaxPixels = 64ull * 1024 * 1024;

// Decodes into a pixel buffer of its own, so a failed decode leaves the picture as it was and
// a good one holds no second copy.
class PixelBufferSink : public JpegRowSink {
public:
    TPixelBuffer Pixels;

    void Begin(const JpegHeader& header) override
    {
        Pixels = TPixelBuffer::ForOverwrite(header.Width, header.Height);
        next_ = 0;
    }
    void Row(const std::uint8_t* rgb) override
    {
        if (next_ >= Pixels.Height()) return;
        std::uint32_t* out = Pixels.Row(next_++);
        for (int x = 0; x < Pixels.Width(); ++x, rgb += 3)
            out[x] = 0xFF000000u | std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
    }

private:
    int next_ = 0;
};

}  // namespace

void TJPEGImage::LoadFromData(const void* data, std::size_t size)
{
    PixelBufferSink sink;
    try {
        ReadJpegRows({static_cast<const std::uint8_t*>(data), data ? size : 0}, {0, MaxPixels, 0}, sink);
    } catch (const JpegError& error) {
        // The reader's errors become the stand-in's, raised before the picture is touched.
        throw EJPEG(error.what());
    }
    SetPixels(std::move(sink.Pixels));
    Changed();
}
