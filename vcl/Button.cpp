// Push buttons over QPushButton.
#include "vcl/Button.h"

#include "vcl/Accessibility.h"
#include "vcl/EventBoundary.h"
#include "vcl/QtSupport.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The style draws a focus frame only once the focus has moved by keyboard. Here it shows
// whenever the button holds the focus, the first button's too before any Tab: that is where
// the next Space goes, and the player should see it.
class ButtonWidget : public QPushButton {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (hasFocus()) option.state |= QStyle::State_KeyboardFocusChange;
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    auto* button = new ButtonWidget;
    SetAccessibleRole(button, AccessibleRole::PushButton);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { RunEventHandler([this] { Click(); }); });
    AttachWidget(button);
}

void TButton::Click()
{
    if (OnClick) OnClick(this);
}

void TButton::SetCaption(String caption)
{
    TWinControl::SetCaption(caption);
    if (auto* button = static_cast<QPushButton*>(Widget())) button->setText(ToQt(caption));
}

void TButton::BindEvent(const String& event, const TEventHandler& handler)
{
    if (event == "OnClick") OnClick = NotifyHandler(event, handler);
    else TWinControl::BindEvent(event, handler);
}
