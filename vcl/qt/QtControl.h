// The part every native control of the Qt backend shares: one QWidget that it owns, unless a
// parent widget has freed it first.
#pragma once

#include "vcl/Platform.h"

#include <QPointer>
#include <QWidget>

// What the backend and its tests ask of any native control of theirs.
class QtWidgetHolder {
public:
    virtual QWidget* Widget() const = 0;

protected:
    ~QtWidgetHolder() = default;
};

// The widget that shows a native control of this backend; nullptr for any other.
QWidget* QtWidgetOfNative(const NativeControl* native);

// Settings every widget takes the same way; the templates below pass them on.
void SetWidgetEnabled(QWidget* widget, bool enabled);
void SetWidgetCursor(QWidget* widget, TCursor cursor);
void SetWidgetFont(QWidget* widget, const TFont& font);
void SetWidgetAccessibleName(QWidget* widget, const String& name);
TextSize MeasureWidgetText(const QWidget* widget, const String& text);

template <class Interface>
class QtControlOf : public Interface, public QtWidgetHolder {
public:
    explicit QtControlOf(QWidget* widget) : widget_(widget) {}
    ~QtControlOf() override { delete widget_.data(); }

    QWidget* Widget() const override { return widget_.data(); }

    void SetParent(NativeControl* parent) override
    {
        if (widget_) widget_->setParent(parent ? QtWidgetOfNative(parent) : nullptr);
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        if (widget_) widget_->setGeometry(left, top, width, height);
    }
    void SetVisible(bool visible) override
    {
        if (widget_) widget_->setVisible(visible);
    }
    void SetEnabled(bool enabled) override { SetWidgetEnabled(widget_, enabled); }
    void SetText(const String&) override {}
    void SetAccessibleName(const String& name) override { SetWidgetAccessibleName(widget_, name); }
    void SetCursor(TCursor cursor) override { SetWidgetCursor(widget_, cursor); }
    void SetFont(const TFont& font) override { SetWidgetFont(widget_, font); }
    TextSize MeasureText(const String& text) const override { return MeasureWidgetText(widget_, text); }
    void SetFocus() override
    {
        if (widget_) widget_->setFocus(Qt::TabFocusReason);
    }

protected:
    QPointer<QWidget> widget_;
};

using QtControl = QtControlOf<NativeControl>;

// The kinds of control, each in a file of its own.
std::unique_ptr<NativeControl> CreateQtButton(NativeEvents& events);
std::unique_ptr<NativeControl> CreateQtLabel();
std::unique_ptr<NativeControl> CreateQtGroupBox();
std::unique_ptr<NativeControl> CreateQtPanel();
std::unique_ptr<NativeControl> CreateQtProgressBar();
std::unique_ptr<NativeControl> CreateQtImageView(NativeEvents& events);
std::unique_ptr<NativeWindow> CreateQtWindow(NativeEvents& events);
