// JPEG pictures: libjpeg decodes, the result is kept as 32-bit pixels like a bitmap's.
#include "vcl/JPEGImage.h"

#include "jpeg/JpegReader.h"
#include "vcl/Exception.h"

#include <QImage>

#include <fstream>
#include <iterator>

namespace {

// The title picture is small; anything past this many pixels is refused rather than allocated.
constexpr std::uint64_t MaxPixels = 64ull * 1024 * 1024;

// The reader's errors become the stand-in's, raised before the picture is touched.
JpegPicture DecodeJpeg(const void* data, std::size_t size)
{
    try {
        return ReadJpegPicture({static_cast<const std::uint8_t*>(data), data ? size : 0}, {0, MaxPixels, 0});
    } catch (const JpegError& error) {
        throw EJPEG(error.what());
    }
}

}

void TJPEGImage::LoadFromData(const void* data, std::size_t size)
{
    const JpegPicture decoded = DecodeJpeg(data, size);
    QImage image(decoded.Width, decoded.Height, QImage::Format_RGB32);
    for (int y = 0; y < decoded.Height; ++y)
        std::copy_n(decoded.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.Width),
                    decoded.Width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    *image_ = image;
    Changed();
}

void TJPEGImage::LoadFromFile(const String& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EJPEG("Cannot open file \"" + fileName + "\"");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LoadFromData(bytes);
}

void TJPEGImage::Assign(TPersistent* source)
{
    if (auto* other = dynamic_cast<TJPEGImage*>(source)) {
        *image_ = other->Image();
        Changed();
    } else {
        TGraphic::Assign(source);
    }
}
