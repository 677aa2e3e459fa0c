// The canvas operations work on 32-bit pixels directly: cheap enough for thousands of cell
// redraws in one shuffle, and exact, which the board's one-pixel lines depend on.
#include "vcl/Canvas.h"

#include "vcl/Bitmap.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* Row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// Nearest-pixel scaling of the whole source into dest on target; both may be any size.
void StretchPixels(QImage& target, const TRect& dest, const QImage& source, const TRect& from)
{
    const int dw = dest.Width(), dh = dest.Height();
    const int sw = from.Width(), sh = from.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;

    const int x0 = std::max(dest.Left, 0), x1 = std::min(dest.Right, target.width());
    const int y0 = std::max(dest.Top, 0), y1 = std::min(dest.Bottom, target.height());
    if (x0 >= x1 || y0 >= y1) return;

    std::vector<int> columns;  // source column for each destination column, -1 when outside
    columns.reserve(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const int sx = from.Left + static_cast<int>(static_cast<long long>(x - dest.Left) * sw / dw);
        columns.push_back(sx >= 0 && sx < source.width() ? sx : -1);
    }
    for (int y = y0; y < y1; ++y) {
        const int sy = from.Top + static_cast<int>(static_cast<long long>(y - dest.Top) * sh / dh);
        if (sy < 0 || sy >= source.height()) continue;
        const QRgb* in = Row(source, sy);
        QRgb* out = Row(target, y);
        for (int x = x0; x < x1; ++x) {
            const int sx = columns[static_cast<std::size_t>(x - x0)];
            if (sx >= 0) out[x] = in[sx] | 0xFF000000u;
        }
    }
}

}  // namespace

TCanvas::TCanvas(QImage* target) : Brush(new TBrush), target_(target) {}

TCanvas::~TCanvas() { delete Brush; }

void TCanvas::Changed()
{
    if (OnChange) OnChange();
}

const QImage* TCanvas::StretchSource(TRect& dest) const
{
    dest = stretchDest_;
    return stretchSource_.get();
}

void TCanvas::ForgetStretchSource() { stretchSource_.reset(); }

void TCanvas::FillRect(const TRect& rect)
{
    ForgetStretchSource();
    QImage& image = *target_;
    const int x0 = std::max(rect.Left, 0), x1 = std::min(rect.Right, image.width());
    const int y0 = std::max(rect.Top, 0), y1 = std::min(rect.Bottom, image.height());
    if (x0 < x1 && y0 < y1) {
        const QRgb colour = 0xFF000000u | ColorToRgb(Brush->Color);
        for (int y = y0; y < y1; ++y) std::fill(Row(image, y) + x0, Row(image, y) + x1, colour);
    }
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source) return;
    ForgetStretchSource();
    QImage& target = *target_;
    // Copying within one image: work from a snapshot so overlapping areas read the old pixels.
    const QImage snapshot = source->target_ == target_ ? target.copy() : QImage();
    const QImage& from = source->target_ == target_ ? snapshot : *source->target_;

    if (dest.Width() != sourceRect.Width() || dest.Height() != sourceRect.Height()) {
        StretchPixels(target, dest, from, sourceRect);
        Changed();
        return;
    }

    // Same size: clip the pair of rectangles against both images at once.
    const int dx = sourceRect.Left - dest.Left, dy = sourceRect.Top - dest.Top;
    const int x0 = std::max({dest.Left, 0, -dx}), x1 = std::min({dest.Right, target.width(), from.width() - dx});
    const int y0 = std::max({dest.Top, 0, -dy}), y1 = std::min({dest.Bottom, target.height(), from.height() - dy});
    if (x0 < x1 && y0 < y1) {
        const auto bytes = static_cast<std::size_t>(x1 - x0) * sizeof(QRgb);
        for (int y = y0; y < y1; ++y) std::memcpy(Row(target, y) + x0, Row(from, y + dy) + x0 + dx, bytes);
    }
    Changed();
}

void TCanvas::StretchDraw(const TRect& rect, TBitmap* bitmap)
{
    if (!bitmap) return;
    const QImage& source = bitmap->Image();
    StretchPixels(*target_, rect, source, Rect(0, 0, source.width(), source.height()));
    // A shared copy: it costs nothing unless the source bitmap changes later.
    stretchSource_ = std::make_unique<QImage>(source);
    stretchDest_ = rect;
    Changed();
}

std::uint32_t TCanvas::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return NoPixel;
    return Row(*target_, y)[x] & 0xFFFFFFu;
}
