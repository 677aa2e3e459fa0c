// Progress bars as <progress>, named for screen readers by the control's accessible name.
#include "vcl/web/WebControl.h"

namespace {

class WebProgressBar : public WebControl {
public:
    explicit WebProgressBar(NativeEvents& events) : WebControl(PageElementKind::ProgressBar, &events) {}

    void SetProgress(int min, int max, int position) override { tavelo_progress_set(Handle(), min, max, position); }
};

}  // namespace

std::unique_ptr<NativeControl> CreateWebProgressBar(NativeEvents& events)
{
    return std::make_unique<WebProgressBar>(events);
}
