// Images as <canvas> at the layout's size, drawn from the graphic's pixel buffer straight out of
// the program's memory. Presenting only notes the part to show anew; the canvas catches up when
// the loop next waits (PaintPendingImages), so a handler that draws many cells costs one copy.
// The page scales the canvas with the window, pixel for pixel (image-rendering: pixelated).
#include "vcl/web/WebControl.h"

#include "vcl/Graphic.h"

#include <algorithm>
#include <set>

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

    void Present(const TGraphic* graphic, int left, int top, const TRect& repaint) override
    {
        graphic_ = graphic;
        left_ = left;
        top_ = top;
        if (repaint.IsEmpty()) return;
        // One rectangle around every part: a cell is drawn as many small fills, and many small
        // copies would cost more than the pixels they spare.
        pending_ = pending_.IsEmpty() ? repaint
                                      : Rect(std::min(pending_.Left, repaint.Left), std::min(pending_.Top, repaint.Top),
                                             std::max(pending_.Right, repaint.Right),
                                             std::max(pending_.Bottom, repaint.Bottom));
        WaitingToPaint().insert(this);
    }

    void Paint()
    {
        const TRect part = pending_;
        pending_ = TRect{};
        if (!graphic_ || graphic_->Empty()) {
            tavelo_image_draw(Handle(), nullptr, 0, 0, 0, 0, 0, part.Left, part.Top, part.Right, part.Bottom);
            return;
        }
        const TPixelBuffer& pixels = graphic_->Pixels();
        tavelo_image_draw(Handle(), pixels.Row(0), static_cast<int>(pixels.Stride()), pixels.Width(), pixels.Height(), left_,
                          top_, part.Left, part.Top, part.Right, part.Bottom);
    }

private:
    const TGraphic* graphic_ = nullptr;
    int left_ = 0, top_ = 0;
    TRect pending_{};
};

}  // namespace

void PaintPendingImages()
{
    std::set<WebImageView*> views;
    views.swap(WaitingToPaint());
    for (WebImageView* view : views) view->Paint();
}

std::unique_ptr<NativeControl> CreateWebImageView(NativeEvents& events) { return std::make_unique<WebImageView>(events); }
