// JPEG pictures: libjpeg decodes, the result is kept as 32-bit pixels like a bitmap's.
#include "vcl/JPEGImage.h"

#include "vcl/Exception.h"
#include "vcl/JpegDecoder.h"

#include <QImage>

#include <fstream>
#include <iterator>

void TJPEGImage::LoadFromData(const void* data, std::size_t size)
{
    const DecodedJpeg decoded = DecodeJpeg(data, size);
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
