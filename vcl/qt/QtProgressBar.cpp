// Progress bars over QProgressBar, without the percentage text.
#include "vcl/qt/QtControl.h"

#include <QProgressBar>

namespace {

// Shows a range and position on the QProgressBar its constructor makes, which is why the casts
// hold.
class QtProgressBar : public QtControl {
public:
    QtProgressBar() : QtControl(new QProgressBar) { static_cast<QProgressBar*>(Widget())->setTextVisible(false); }

    void SetProgress(int min, int max, int position) override
    {
        if (!widget_) return;
        auto* bar = static_cast<QProgressBar*>(Widget());
        // The range goes first because Qt ignores a value outside it: 150 would be lost under an
        // old 0..100.
        bar->setRange(min, max);
        bar->setValue(position);
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtProgressBar() { return std::make_unique<QtProgressBar>(); }
