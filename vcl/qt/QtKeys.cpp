/*
 * Turns Qt key presses and releases into TKey codes with shift state and hands them to a
 * NativeEvents. ReportKeys hangs a filter on one widget; the filter sees each event before the
 * widget does, drops keys that KeyOf maps to None, and consumes nothing.
 */
#include "vcl/qt/QtKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

TKey KeyOf(int key)
{
    switch (key) {
    case Qt::Key_Backspace: return TKey::Backspace;
    // Return and the keypad's Enter are separate keys to Qt but one key here.
    case Qt::Key_Return:
    case Qt::Key_Enter: return TKey::Enter;
    case Qt::Key_Escape: return TKey::Escape;
    case Qt::Key_Space: return TKey::Space;
    case Qt::Key_PageUp: return TKey::PageUp;
    case Qt::Key_PageDown: return TKey::PageDown;
    case Qt::Key_End: return TKey::End;
    case Qt::Key_Home: return TKey::Home;
    case Qt::Key_Left: return TKey::Left;
    case Qt::Key_Up: return TKey::Up;
    case Qt::Key_Right: return TKey::Right;
    case Qt::Key_Down: return TKey::Down;
    case Qt::Key_Delete: return TKey::Delete;
    default: return TKey::None;
    }
}

class KeyReporter : public QObject {
public:
    // The widget is also the QObject parent, so it deletes the filter with itself and widget_
    // cannot outlive it. The events are held by reference and must last as long as the widget
    // does.
    KeyReporter(QWidget* widget, NativeEvents& events) : QObject(widget), widget_(widget), events_(events) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool down = event->type() == QEvent::KeyPress, up = event->type() == QEvent::KeyRelease;
        if ((!down && !up) || watched != widget_) return false;
        // A key the focused widget leaves is offered to its parents next: only the widget that
        // has the focus (or the window, when nothing in it has) reports it.
        const QWidget* focus = QApplication::focusWidget();
        if (focus != widget_ && !(focus == nullptr && widget_->isWindow())) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const TKey code = KeyOf(key->key());
        if (code == TKey::None) return false;
        // Holding Shift+Left reports Left with ssShift, the last field turning true once the key
        // repeats.
        NativeKey reported{code, {}, key->isAutoRepeat()};
        const auto modifiers = key->modifiers();
        if (modifiers & Qt::ShiftModifier) reported.Shift << ssShift;
        if (modifiers & Qt::ControlModifier) reported.Shift << ssCtrl;
        if (modifiers & Qt::AltModifier) reported.Shift << ssAlt;
        if (down) events_.NativeKeyDown(reported);
        else events_.NativeKeyUp(reported);
        return false;
    }

private:
    QWidget* widget_;
    NativeEvents& events_;
};

}  // namespace

// Each call adds another filter, so calling twice for one widget would report each key twice.
void ReportKeys(QWidget* widget, NativeEvents& events) { widget->installEventFilter(new KeyReporter(widget, events)); }
