// Controls keep their own copy of every setting, so a setting made before the control has a
// parent, or read after Qt has torn the widget down, is still right.
#include "vcl/Control.h"

#include "vcl/AccessibleName.h"
#include "vcl/Exception.h"
#include "vcl/QtSupport.h"

#include <QWidget>

#include <algorithm>

namespace {

TCursor CursorNamed(const String& name)
{
    static const std::pair<const char*, TCursor> names[] = {
        {"crDefault", crDefault}, {"crArrow", crArrow},   {"crHandPoint", crHandPoint},
        {"crCross", crCross},     {"crIBeam", crIBeam},   {"crHourGlass", crHourGlass},
    };
    for (const auto& [n, c] : names)
        if (name == n) return c;
    throw ELayoutError("unknown cursor " + name);
}

}  // namespace

Qt::CursorShape ToQtCursor(TCursor cursor)
{
    switch (cursor) {
    case crHandPoint: return Qt::PointingHandCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDefault:
    case crArrow: break;
    }
    return Qt::ArrowCursor;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    SetParent(nullptr);
    delete widget_;  // its destroyed signal clears widget_
}

void TControl::AttachWidget(QWidget* widget)
{
    widget_ = widget;
    // A parent widget deletes its children; forget ours when that happens first.
    QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
    widget_->setGeometry(left_, top_, width_, height_);
    UpdateAccessibleName();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetLeft(int left) { SetBounds(left, top_, width_, height_); }
void TControl::SetTop(int top) { SetBounds(left_, top, width_, height_); }
void TControl::SetWidth(int width) { SetBounds(left_, top_, width, height_); }
void TControl::SetHeight(int height) { SetBounds(left_, top_, width_, height); }

void TControl::SetCaption(String caption)
{
    caption_ = std::move(caption);
    UpdateAccessibleName();
}

void TControl::SetAccessibleName(String name)
{
    accessibleName_ = std::move(name);
    UpdateAccessibleName();
}

void TControl::UpdateAccessibleName()
{
    if (widget_) widget_->setAccessibleName(ToQt(accessibleName_.empty() ? AccessibleNameOf(caption_) : accessibleName_));
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    // Without a parent a shown widget would become a window of its own.
    if (widget_ && parent_) widget_->setVisible(visible_);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!widget_) return;
    // Qt hands the focus of a control being disabled on to the next one in tab order, where
    // the next Space or Enter would press something the player never chose. The window keeps
    // the focus instead, on no control, until the player moves it.
    QWidget* window = widget_->window();
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!enabled_ && window != widget_ && focus && (focus == widget_ || widget_->isAncestorOf(focus)))
        window->setFocus(Qt::OtherFocusReason);
    widget_->setEnabled(enabled_);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (!widget_) return;
    if (cursor_ == crDefault) widget_->unsetCursor();
    else widget_->setCursor(ToQtCursor(cursor_));
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->controls_.push_back(this);
    if (!widget_) return;
    widget_->setParent(parent_ ? parent_->Widget() : nullptr);
    widget_->setGeometry(left_, top_, width_, height_);
    if (parent_) widget_->setVisible(visible_);
}

TFont* TControl::GetFont() const
{
    if (!font_) {
        font_ = std::make_unique<TFont>();
        font_->OnChange = [this] { const_cast<TControl*>(this)->FontChanged(); };
    }
    return font_.get();
}

void TControl::FontChanged()
{
    if (widget_) widget_->setFont(ToQtFont(*font_));
}

TNotifyEvent TControl::NotifyHandler(const String& event, const TEventHandler& handler)
{
    if (const auto* h = std::get_if<TNotifyEvent>(&handler)) return *h;
    throw ELayoutError(event + " needs a handler taking (TObject* Sender)");
}

TMouseEvent TControl::MouseHandler(const String& event, const TEventHandler& handler)
{
    if (const auto* h = std::get_if<TMouseEvent>(&handler)) return *h;
    throw ELayoutError(event + " needs a handler taking (Sender, Button, Shift, X, Y)");
}

void TControl::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "Left") Left = value.AsInteger();
    else if (name == "Top") Top = value.AsInteger();
    else if (name == "Width") Width = value.AsInteger();
    else if (name == "Height") Height = value.AsInteger();
    else if (name == "Caption") Caption = value.AsText();
    else if (name == "Visible") Visible = value.AsBoolean();
    else if (name == "Enabled") Enabled = value.AsBoolean();
    else if (name == "Cursor") Cursor = CursorNamed(value.AsIdentifier());
    else if (name == "Font.Name") Font->Name = value.AsText();
    else if (name == "Font.Height") Font->Height = value.AsInteger();
    else if (name == "AccessibleName") AccessibleName = value.AsText();
    else TComponent::ReadProperty(name, value);
}

TWinControl::~TWinControl()
{
    // The children belong to the form, not to their parent; they only lose their place.
    while (!controls_.empty()) controls_.back()->Parent = nullptr;
}

void TWinControl::ApplyTabOrder()
{
    std::vector<QWidget*> chain;
    const auto collect = [&chain](const TWinControl* parent, const auto& self) -> void {
        std::vector<TWinControl*> children;
        for (TControl* c : parent->controls_)
            if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
        std::stable_sort(children.begin(), children.end(),
                         [](const TWinControl* a, const TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
        for (TWinControl* child : children) {
            if (child->Widget()) chain.push_back(child->Widget());
            self(child, self);
        }
    };
    collect(this, collect);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TWinControl::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "TabOrder") TabOrder = value.AsInteger();
    else TControl::ReadProperty(name, value);
}
