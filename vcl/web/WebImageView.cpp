// Images as <canvas> at the layout's size, drawn from the graphic's pixel buffer by way of the
// program's memory. Presenting only notes the part to show anew; the canvas catches up when
// the loop next waits (PaintPendingImages), so a handler that draws many cells costs one copy.
// The page scales the canvas with the window, pixel for pixel (image-rendering: pixelated).
#include "vcl/web/WebControl.h"

#include "vcl/Graphic.h"
#include "vcl/RepaintArea.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

class WebImageView;

std::set<WebImageView*>& WaitingToPaint()
{
    static std::set<WebImageView*> views;
    return views;
}

class WebImageView : public WebControl {
public:
    explicit WebImageView(NativeEvents& events) : WebControl(PageElementKind::Image, &events) {}
    ~WebImageView() override { WaitingToPaint().erase(this); }

    void SetBounds(int left, int top, int width, int height) override
    {
        WebControl::SetBounds(left, top, width, height);
        width_ = std::max(width, 0);
        height_ = std::max(height, 0);
    }

    void Present(const TGraphic* graphic, int left, int top, const TRect& repaint) override
    {
        graphic_ = graphic;
        left_ = left;
        top_ = top;
        // One rectangle around every part (TRepaintArea), copied when the program next waits.
        if (pending_.Mark(repaint)) WaitingToPaint().insert(this);
    }

    // The part in the canvas's own byte order, made here rather than pixel by pixel in the
    // page's script, which took most of a click's repaint; what the graphic does not cover is
    // left clear, so the panel behind shows.
    void Paint()
    {
        const TRect part = pending_.Take();
        const int partLeft = std::max(part.Left, 0), partTop = std::max(part.Top, 0);
        const int partRight = std::min(part.Right, width_), partBottom = std::min(part.Bottom, height_);
        const int width = partRight - partLeft, height = partBottom - partTop;
        if (width <= 0 || height <= 0) return;
        shown_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        if (graphic_ && !graphic_->Empty()) {
            const TPixelBuffer& pixels = graphic_->Pixels();
            // The rows and columns of the part that the graphic covers.
            const int firstX = std::max(partLeft, left_), lastX = std::min(partRight, left_ + pixels.Width());
            const int firstY = std::max(partTop, top_), lastY = std::min(partBottom, top_ + pixels.Height());
            for (int y = firstY; y < lastY; ++y) {
                const std::uint32_t* from = pixels.Row(y - top_) + (firstX - left_);
                std::uint32_t* to = shown_.data() + static_cast<std::size_t>(y - partTop) * width + (firstX - partLeft);
                // 0xAARRGGBB in the program, bytes R, G, B, A on the canvas (a little-endian word).
                for (int x = firstX; x < lastX; ++x) {
                    const std::uint32_t pixel = *from++;
                    *to++ = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
                }
            }
        }
        tavelo_image_put(Handle(), shown_.data(), width, height, partLeft, partTop);
    }

private:
    const TGraphic* graphic_ = nullptr;
    int left_ = 0, top_ = 0;
    int width_ = 0, height_ = 0;
    TRepaintArea pending_;
    std::vector<std::uint32_t> shown_;  // the part being put, kept to spare an allocation a paint
};

}  // namespace

void PaintPendingImages()
{
    std::set<WebImageView*> views;
    views.swap(WaitingToPaint());
    for (WebImageView* view : views) view->Paint();
}

std::unique_ptr<NativeControl> CreateWebImageView(NativeEvents& events) { return std::make_unique<WebImageView>(events); }
