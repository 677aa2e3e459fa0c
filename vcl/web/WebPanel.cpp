// Panels: a box with a raised bevel of the panel's width, drawn inside it.
#include "vcl/web/WebControl.h"

namespace {

class WebPanel : public WebControl {
public:
    explicit WebPanel(NativeEvents& events) : WebControl(PageElementKind::Panel, &events) {}

    void SetBevelWidth(int width) override { tavelo_panel_set_bevel(Handle(), width); }
};

}  // namespace

std::unique_ptr<NativeControl> CreateWebPanel(NativeEvents& events) { return std::make_unique<WebPanel>(events); }
