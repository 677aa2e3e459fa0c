// Labels over QLabel; plain text only, so captions like "^^" or "<" show as written.
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtSupport.h"

#include <QEvent>
#include <QLabel>

namespace {

// Tells the neutral label when the font it shows changes, e.g. once it is placed in its
// parent, so that it refits.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(NativeEvents& events) : events_(events) {}

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) events_.NativeFontChanged();
    }

private:
    NativeEvents& events_;
};

class QtLabel : public QtControl {
public:
    explicit QtLabel(NativeEvents& events) : QtControl(new LabelWidget(events))
    {
        auto* label = static_cast<QLabel*>(Widget());
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
    }

    void SetText(const String& text) override
    {
        if (widget_) static_cast<QLabel*>(Widget())->setText(ToQt(text));
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtLabel(NativeEvents& events) { return std::make_unique<QtLabel>(events); }
