// Panels over QFrame: a raised panel frame whose line width is the bevel width.
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"

#include <QFrame>

namespace {

class QtPanel : public QtControl {
public:
    QtPanel() : QtControl(new QFrame)
    {
        auto* frame = static_cast<QFrame*>(Widget());
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        SetAccessibleRole(frame, AccessibleRole::Pane);
    }

    void SetBevelWidth(int width) override
    {
        if (widget_) static_cast<QFrame*>(Widget())->setLineWidth(width);
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtPanel() { return std::make_unique<QtPanel>(); }
