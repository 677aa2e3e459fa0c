// Push buttons over QPushButton; a press goes to the neutral button, which passes the event
// boundary.
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtKeys.h"
#include "vcl/qt/QtSupport.h"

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

class QtButton : public QtControl {
public:
    explicit QtButton(NativeEvents& events) : QtControl(new ButtonWidget)
    {
        auto* button = static_cast<QPushButton*>(Widget());
        SetAccessibleRole(button, AccessibleRole::PushButton);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, [&events] { events.NativePressed(); });
        ReportKeys(button, events);
    }

    void SetText(const String& text) override
    {
        if (widget_) static_cast<QPushButton*>(Widget())->setText(ToQt(text));
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtButton(NativeEvents& events) { return std::make_unique<QtButton>(events); }
