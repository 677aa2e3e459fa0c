// Labels drawn as plain text only, so captions like "^^" or "<" show as written.
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtSupport.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// A line of plain text drawn the way a text label draws it, over its own background in its
// parent's colour, as the classic label paints itself. A new caption repaints the label's own
// rectangle alone: it asks no parent for a new layout and leaves the group box behind it be.
class LabelWidget : public QWidget {
public:
    LabelWidget() { setAttribute(Qt::WA_OpaquePaintEvent); }

    void SetText(const QString& text)
    {
        if (text == text_) return;
        text_ = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(backgroundRole()));
        QStyleOption option;
        option.initFrom(this);
        const int direction = layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
        style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignTop | direction, option.palette, isEnabled(),
                              text_, foregroundRole());
    }

private:
    QString text_;
};

class QtLabel : public QtControl {
public:
    QtLabel() : QtControl(new LabelWidget)
    {
        SetAccessibleRole(Widget(), AccessibleRole::StaticText);
    }

    void SetText(const String& text) override
    {
        if (widget_) static_cast<LabelWidget*>(Widget())->SetText(ToQt(text));
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtLabel() { return std::make_unique<QtLabel>(); }
