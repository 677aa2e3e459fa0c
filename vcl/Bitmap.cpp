// Bitmap storage and the conversions into it.
#include "vcl/Bitmap.h"

#include "vcl/Exception.h"
#include "winapi/Dib.h"
#include "winapi/Resources.h"

#include <new>
#include <span>
#include <utility>

TBitmap::TBitmap() : Canvas(new TCanvas(this))
{
    SetDrawingCanvas(Canvas);
    Canvas->OnChange = [this] { Changed(Canvas->LastChange()); };
}

TBitmap::~TBitmap() { delete Canvas; }

void TBitmap::SetSize(int width, int height)
{
    Canvas->ForgetStretchSource();
    ReleasePixels();
    SetPixels(TPixelBuffer(width, height, 0xFFFFFFFFu));
    Changed();
}

void TBitmap::LoadFromPixels(int width, int height, const std::uint32_t* pixels)
{
    TPixelBuffer image = TPixelBuffer::ForOverwrite(width, height);
    for (int y = 0; y < image.Height(); ++y) {
        std::uint32_t* row = image.Row(y);
        const std::uint32_t* in = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) row[x] = in[x] | 0xFF000000u;
    }
    SetPixels(std::move(image));
    Canvas->ForgetStretchSource();
    Changed();
}

void TBitmap::LoadFromResourceName(HINSTANCE module, const String& name)
{
    const HRSRC resource = FindResourceA(module, name.c_str(), RT_BITMAP);
    if (!resource) {
        if (OnLoadFailure) OnLoadFailure({module, name, ""});
        throw EResNotFound("Resource " + name + " not found");
    }
    const void* bytes = LockResource(LoadResource(module, resource));
    const std::span<const std::uint8_t> dib(static_cast<const std::uint8_t*>(bytes),
                                            bytes ? SizeofResource(module, resource) : 0);
    DibSize size;
    try {
        size = CheckDib(dib);
    } catch (const DibError& error) {
        if (OnLoadFailure) OnLoadFailure({module, name, error.what()});
        throw EInvalidGraphic("Bitmap resource " + name + " is damaged: " + error.what());
    }
    // Every check is made before the image changes, so a damaged resource leaves it as it was.
    // From here decoding cannot fail: the old picture is let go first and the pixels are decoded
    // straight into the new one, so loading holds one picture, never a decoded copy beside it.
    Canvas->ForgetStretchSource();
    ReleasePixels();
    TPixelBuffer image;
    try {
        image = TPixelBuffer::ForOverwrite(size.Width, size.Height);
    } catch (const std::bad_alloc&) {
        Changed();
        throw EInvalidGraphic("Bitmap resource " + name + " is too large for the memory available");
    }
    DecodeDibInto(dib, image.Row(0), image.Stride());
    SetPixels(std::move(image));
    Changed();
}
