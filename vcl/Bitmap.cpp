// Bitmap storage and the conversions into it.
#include "vcl/Bitmap.h"

#include "vcl/BitmapLoadReport.h"
#include "vcl/Exception.h"
#include "winapi/Dib.h"
#include "winapi/Resources.h"

#include <QImage>

#include <cstring>
#include <span>
#include <utility>

TBitmap::TBitmap() : Canvas(new TCanvas(image_.get()))
{
    Canvas->OnChange = [this] { Changed(); };
}

TBitmap::~TBitmap() { delete Canvas; }

void TBitmap::SetSize(int width, int height)
{
    Canvas->ForgetStretchSource();
    if (width <= 0 || height <= 0) {
        *image_ = QImage();
    } else {
        *image_ = QImage(width, height, QImage::Format_RGB32);
        image_->fill(0xFFFFFFFFu);
    }
    Changed();
}

void TBitmap::SetWidth(int width) { SetSize(width, image_->height() > 0 ? image_->height() : 0); }
void TBitmap::SetHeight(int height) { SetSize(image_->width() > 0 ? image_->width() : 0, height); }

void TBitmap::LoadFromPixels(int width, int height, const std::uint32_t* pixels)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (width > 0 && height > 0) {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            const std::uint32_t* in = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x) row[x] = in[x] | 0xFF000000u;
        }
    }
    *image_ = image;
    Canvas->ForgetStretchSource();
    Changed();
}

void TBitmap::LoadFromResourceName(HINSTANCE module, const String& name)
{
    const HRSRC resource = FindResourceA(module, name.c_str(), RT_BITMAP);
    if (!resource) {
        // The box says only what is missing; where it was looked for goes to standard error.
        ReportBitmapLoadFailure(module, name, "");
        throw EResNotFound("Resource " + name + " not found");
    }
    const void* bytes = LockResource(LoadResource(module, resource));
    const std::span<const std::uint8_t> dib(static_cast<const std::uint8_t*>(bytes),
                                            bytes ? SizeofResource(module, resource) : 0);
    DibSize size;
    try {
        size = CheckDib(dib);
    } catch (const DibError& error) {
        ReportBitmapLoadFailure(module, name, error.what());
        throw EInvalidGraphic("Bitmap resource " + name + " is damaged: " + error.what());
    }
    // Every check is made before the image changes, so a damaged resource leaves it as it was.
    // From here decoding cannot fail: the old picture is let go first and the pixels are decoded
    // straight into the new one, so loading holds one picture, never a decoded copy beside it.
    *image_ = QImage();
    QImage image(size.Width, size.Height, QImage::Format_RGB32);
    if (image.isNull()) {
        Changed();
        throw EInvalidGraphic("Bitmap resource " + name + " is too large for the memory available");
    }
    DecodeDibInto(dib, reinterpret_cast<std::uint32_t*>(image.bits()),
                  static_cast<std::size_t>(image.bytesPerLine()) / sizeof(std::uint32_t));
    *image_ = std::move(image);
    Changed();
}

void TBitmap::Assign(TPersistent* source)
{
    Canvas->ForgetStretchSource();
    if (!source) {
        *image_ = QImage();
    } else if (auto* graphic = dynamic_cast<TGraphic*>(source)) {
        *image_ = graphic->Image().convertToFormat(QImage::Format_RGB32);
    } else {
        TGraphic::Assign(source);
    }
    Changed();
}
