// Hands the JPEG reader's rows on to the tool's sinks; the reader's errors become the tool's.
#include "picture-tool/JpegImport.h"

#include "jpeg/JpegReader.h"
#include "picture-tool/BmpReader.h"
#include "picture-tool/ExifOrientation.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/RowSink.h"

#include <utility>

namespace {

constexpr JpegReadOptions ToolOptions(int minimumSide) { return {MaxImageSide, 0, minimumSide}; }

// The first APP1 block that is an EXIF block decides; a picture without one is upright.
Orientation OrientationOf(const JpegHeader& header)
{
    for (const auto block : header.App1Blocks)
        if (IsExifBlock(block)) return ReadExifOrientation(block);
    return Orientation::Upright;
}

class ToRowSink : public JpegRowSink {
public:
    explicit ToRowSink(RowSink& sink) : sink_(sink) {}
    void Begin(const JpegHeader& header) override { sink_.Begin(header.Width, header.Height, OrientationOf(header)); }
    void Row(const std::uint8_t* rgb) override { sink_.Row(rgb); }

private:
    RowSink& sink_;
};

template <typename Read>
void AsPictureError(Read read)
{
    try {
        read();
    } catch (const JpegError& e) {
        throw PictureError(e.what());
    }
}

}

void DecodeJpegRows(std::FILE* file, std::uint64_t fileSize, int minimumSide, RowSink& sink)
{
    ToRowSink rows(sink);
    AsPictureError([&] { ReadJpegRows(file, fileSize, ToolOptions(minimumSide), rows); });
}

RgbImage DecodeJpeg(std::span<const std::uint8_t> file)
{
    WholeImage image;
    ToRowSink rows(image);
    AsPictureError([&] { ReadJpegRows(file, ToolOptions(0), rows); });
    return std::move(image.Image);
}
