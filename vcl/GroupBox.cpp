// Group boxes drawn the classic way: an etched frame whose top edge runs through the middle of
// the title, so children placed just below the title (top 17) sit inside the frame. Qt's own
// group box puts the title above the frame, which would cut through the first row of labels.
#include "vcl/GroupBox.h"

#include "vcl/Accessibility.h"
#include "vcl/QtSupport.h"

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

}  // namespace

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner)
{
    auto* box = new GroupBoxWidget;
    SetAccessibleRole(box, AccessibleRole::Grouping);
    AttachWidget(box);
}

void TGroupBox::SetCaption(String caption)
{
    TWinControl::SetCaption(caption);
    if (auto* box = static_cast<GroupBoxWidget*>(Widget())) {
        box->Title = ToQt(caption);
        box->update();
    }
}
