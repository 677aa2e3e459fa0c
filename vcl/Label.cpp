// Labels over QLabel; plain text only, so captions like "^^" or "<" show as written.
#include "vcl/Label.h"

#include "vcl/QtSupport.h"

#include <QFontMetrics>
#include <QEvent>
#include <QLabel>

namespace {

// Refits the label when the font it inherits changes, e.g. once it is placed in its parent.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(std::function<void()> fontChanged) : fontChanged_(std::move(fontChanged)) {}

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) fontChanged_();
    }

private:
    std::function<void()> fontChanged_;
};

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    auto* label = new LabelWidget([this] { FitToText(); });
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    AttachWidget(label);
}

void TLabel::SetCaption(String caption)
{
    TControl::SetCaption(caption);
    if (auto* label = static_cast<QLabel*>(Widget())) label->setText(ToQt(caption));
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
    SetBounds(Left, Top, width, metrics.height());
}

void TLabel::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "AutoSize") AutoSize = value.AsBoolean();
    else TControl::ReadProperty(name, value);
}
