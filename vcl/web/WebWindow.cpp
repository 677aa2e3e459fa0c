// The window: one element of the page whose box is the client area, labelled with the caption
// (which is also the page's title). The page places it, centred and scaled to fit the viewport;
// a page has no frame to move, resize or close, so those settings have nothing to do.
#include "vcl/Color.h"
#include "vcl/web/WebControl.h"

namespace {

class WebWindow : public WebControlOf<NativeWindow> {
public:
    explicit WebWindow(NativeEvents& events) : WebControlOf<NativeWindow>(PageElementKind::Window, &events) {}

    void SetParent(NativeControl*) override {}
    void SetBounds(int, int, int width, int height) override { SetClientSize(width, height); }

    TSize ClientExtent() const override { return size_; }
    void SetClientSize(int width, int height) override
    {
        size_ = {width, height};
        tavelo_element_set_bounds(Handle(), 0, 0, width, height);
    }

    int Left() const override { return 0; }
    int Top() const override { return 0; }
    void Move(int, int) override {}
    void CentreOnScreen(int, int) override {}
    void SetBorderIcons(TBorderIcons) override {}
    void LimitClientSize(int, int, int, int) override {}

    void SetColor(TColor color) override { tavelo_window_set_color(Handle(), ColorToRgb(color)); }

    bool SetIcon(const std::vector<unsigned char>& bytes, const char* format) override
    {
        if (bytes.empty()) return false;
        tavelo_window_set_icon(bytes.data(), static_cast<int>(bytes.size()), format);
        return true;
    }

    // As a frame's close box: the page queues it, and the loop tells the form.
    void Close() override { tavelo_window_close(Handle()); }

private:
    TSize size_;
};

}  // namespace

std::unique_ptr<NativeWindow> CreateWebWindow(NativeEvents& events) { return std::make_unique<WebWindow>(events); }
