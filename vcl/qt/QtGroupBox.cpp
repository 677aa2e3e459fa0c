// Group boxes drawn the classic way: an etched frame whose top edge runs through the middle of
// the title, so children placed just below the title (top 17) sit inside the frame. Qt's own
// group box puts the title above the frame, which would cut through the first row of labels.
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtSupport.h"

#include <QPainter>
#include <QWidget>

namespace {

class GroupBoxWidget : public QWidget {
public:
    QString Title;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect frame(0, top, width() - 2, height() - top - 2);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        if (Title.isEmpty()) return;
        const QRect text(8, 0, metrics.horizontalAdvance(Title), metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Title);
    }
};

class QtGroupBox : public QtControl {
public:
    QtGroupBox() : QtControl(new GroupBoxWidget) { SetAccessibleRole(Widget(), AccessibleRole::Grouping); }

    void SetText(const String& text) override
    {
        if (!widget_) return;
        auto* box = static_cast<GroupBoxWidget*>(Widget());
        box->Title = ToQt(text);
        box->update();
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtGroupBox() { return std::make_unique<QtGroupBox>(); }
