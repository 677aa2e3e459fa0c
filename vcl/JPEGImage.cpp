// JPEG pictures: libjpeg decodes, the result is kept as 32-bit pixels like a bitmap's.
#include "vcl/JPEGImage.h"

#include "vcl/JpegDecoder.h"

#include <algorithm>
#include <utility>

void TJPEGImage::LoadFromData(const void* data, std::size_t size)
{
    DecodedJpeg decoded = DecodeJpeg(data, size);
    TPixelBuffer image = TPixelBuffer::ForOverwrite(decoded.Width, decoded.Height);
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(decoded.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.Width),
                    decoded.Width, image.Row(y));
    decoded.Pixels = {};
    SetPixels(std::move(image));
    Changed();
}
