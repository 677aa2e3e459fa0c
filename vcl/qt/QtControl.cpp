// Settings that every widget takes the same way.
#include "vcl/qt/QtControl.h"

#include "vcl/Font.h"
#include "vcl/qt/QtSupport.h"

#include <QFontMetrics>

QWidget* QtWidgetOfNative(const NativeControl* native)
{
    const auto* holder = dynamic_cast<const QtWidgetHolder*>(native);
    return holder ? holder->Widget() : nullptr;
}

void SetWidgetEnabled(QWidget* widget, bool enabled)
{
    if (!widget) return;
    // Qt hands the focus of a control being disabled on to the next one in tab order, where
    // the next Space or Enter would press something the player never chose. The window keeps
    // the focus instead, on no control, until the player moves it.
    QWidget* window = widget->window();
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!enabled && window != widget && focus && (focus == widget || widget->isAncestorOf(focus)))
        window->setFocus(Qt::OtherFocusReason);
    widget->setEnabled(enabled);
}

void SetWidgetCursor(QWidget* widget, TCursor cursor)
{
    if (!widget) return;
    if (cursor == crHandPoint) widget->setCursor(Qt::PointingHandCursor);
    else widget->unsetCursor();
}

void SetWidgetFont(QWidget* widget, const TFont& font)
{
    if (widget) widget->setFont(ToQtFont(font));
}

void SetWidgetAccessibleName(QWidget* widget, const String& name)
{
    if (widget) widget->setAccessibleName(ToQt(name));
}

TextSize MeasureWidgetText(const QWidget* widget, const String& text)
{
    if (!widget) return {};
    const QFontMetrics metrics(widget->font());
    return {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}
