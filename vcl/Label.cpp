// Labels drawn as plain text only, so captions like "^^" or "<" show as written.
#include "vcl/Label.h"

#include "vcl/Accessibility.h"
#include "vcl/QtSupport.h"

#include <QFontMetrics>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// A line of plain text drawn the way a text label draws it, over its own background in its
// parent's colour, as the classic label paints itself. A new caption repaints the label's own
// rectangle alone: it asks no parent for a new layout and leaves the group box behind it be.
// Refits the label when the font it inherits changes, e.g. once it is placed in its parent.
class LabelWidget : public QWidget {
public:
    explicit LabelWidget(std::function<void()> fontChanged) : fontChanged_(std::move(fontChanged))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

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

    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange) fontChanged_();
    }

private:
    QString text_;
    std::function<void()> fontChanged_;
};

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    auto* label = new LabelWidget([this] { FitToText(); });
    SetAccessibleRole(label, AccessibleRole::StaticText);
    AttachWidget(label);
}

void TLabel::SetCaption(String caption)
{
    TControl::SetCaption(caption);
    if (auto* label = static_cast<LabelWidget*>(Widget())) label->SetText(ToQt(caption));
    FitToText();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();  // the widget's FontChange event refits
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}

// The width of the text and the height of one line in the font the label really uses.
void TLabel::FitToText()
{
    QWidget* widget = Widget();
    if (!autoSize_ || !widget) return;
    const QFontMetrics metrics(widget->font());
    const int width = metrics.horizontalAdvance(ToQt(Caption));
    // Placing a widget anew, even where it stands, makes Qt work out again which parts of the
    // window its siblings and parents cover: a score that keeps its width is not worth that.
    if (width != Width || metrics.height() != Height) SetBounds(Left, Top, width, metrics.height());
}

void TLabel::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "AutoSize") AutoSize = value.AsBoolean();
    else TControl::ReadProperty(name, value);
}
