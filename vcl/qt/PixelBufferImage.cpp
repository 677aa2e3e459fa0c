// The buffer's rows are 0xFFRRGGBB words, which is Qt's RGB32 layout, so Qt reads them in place.
#include "vcl/qt/PixelBufferImage.h"

QImage ScreenImageOf(const TPixelBuffer& pixels, qreal ratio)
{
    if (pixels.Empty()) return {};
    // The const constructor makes a read-only image: Qt copies before it would ever write.
    QImage image(reinterpret_cast<const uchar*>(pixels.Row(0)), pixels.Width(), pixels.Height(),
                 static_cast<qsizetype>(pixels.Stride() * sizeof(std::uint32_t)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}
