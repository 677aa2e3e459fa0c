// Controls keep their own copy of every setting, so a setting made before the control has a
// parent is still right, and a native control gets all of them when it is attached.
#include "vcl/Control.h"

#include "vcl/AccessibleName.h"
#include "vcl/EventBoundary.h"
#include "vcl/Exception.h"
#include "vcl/Keys.h"

#include <algorithm>

namespace {

// The spelling must match exactly, case included; an unknown name raises ELayoutError instead of
// falling back to the default cursor.
TCursor CursorNamed(const String& name)
{
    if (name == "crDefault") return crDefault;
    if (name == "crHandPoint") return crHandPoint;
    throw ELayoutError("unknown cursor " + name);
}

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    // Leaves the parent's list while this object still exists; otherwise the parent would keep a
    // dangling pointer and follow it in ApplyFont or TabChain.
    SetParent(nullptr);
    native_.reset();
}

void TControl::AttachNative(std::unique_ptr<NativeControl> native)
{
    native_ = std::move(native);
    native_->SetBounds(left_, top_, width_, height_);
    UpdateAccessibleName();
    ApplyFont();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (native_) native_->SetBounds(left_, top_, width_, height_);
}

// These setters go through the virtual SetBounds with the other three values unchanged, so a
// subclass that overrides it also sees a change to a single value.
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

// Runs when either text changes or a native control arrives. While an explicit name is set,
// caption changes do not show in it; clearing the name makes the caption count again.
void TControl::UpdateAccessibleName()
{
    if (native_) native_->SetAccessibleName(accessibleName_.empty() ? AccessibleNameOf(caption_) : accessibleName_);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    // Without a parent a shown control would become a window of its own.
    if (native_ && parent_) native_->SetVisible(visible_);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (native_) native_->SetEnabled(enabled_);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (native_) native_->SetCursor(cursor_);
}

void TControl::SetParent(TWinControl* parent)
{
    // Setting the same parent again must not move the control to the end of the list, because
    // TabChain breaks ties by that order.
    if (parent == parent_) return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->controls_.push_back(this);
    if (native_) {
        native_->SetParent(parent_ ? parent_->Native() : nullptr);
        // Has to come after the parent change, as does the visibility: Qt, for one, hides a widget
        // that is given a new parent.
        native_->SetBounds(left_, top_, width_, height_);
        if (parent_) native_->SetVisible(visible_);
    }
    // Taken out, a control is hidden: it shows its font again once it has a place.
    if (parent_ && !ownFont_) ApplyFont();
}

TFont* TControl::GetFont() const
{
    // Made on first use with TFont's defaults, not the parent's values. Merely reading Font leaves
    // ownFont_ false, so the control follows its parent until OnChange fires.
    if (!font_) {
        font_ = std::make_unique<TFont>();
        font_->OnChange = [this] {
            auto* self = const_cast<TControl*>(this);
            self->ownFont_ = true;
            self->ApplyFont();
        };
    }
    return font_.get();
}

const TFont* TControl::ShownFont() const
{
    // ownFont_ turns true only in the OnChange handler of font_, so font_ exists here. Otherwise
    // the search climbs to the nearest ancestor with a font of its own.
    if (ownFont_) return font_.get();
    return parent_ ? parent_->ShownFont() : nullptr;
}

// Platforms differ in what they pass on to children (Win32 nothing, Qt what was not set), so
// every native control is given the font it shows, whole.
void TControl::ApplyFont()
{
    if (native_) {
        if (const TFont* font = ShownFont()) native_->SetFont(*font);
        else native_->SetFont(TFont{});
    }
    ShownFontChanged();
    // A child with its own font is skipped together with everything below it, because its
    // descendants meet that font first when ShownFont climbs.
    if (auto* container = dynamic_cast<TWinControl*>(this))
        for (TControl* child : container->controls_)
            if (!child->ownFont_) child->ApplyFont();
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

// Clearing Parent makes SetParent erase the child from controls_, which is what ends the loop; a
// range-for would walk a vector that shrinks under it.
TWinControl::~TWinControl()
{
    // The children belong to the form, not to their parent; they only lose their place.
    while (!controls_.empty()) controls_.back()->Parent = nullptr;
}

bool TControl::Showing() const
{
    // A visible button in a hidden panel is not showing; a control without a parent is judged by
    // its own flag alone.
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool TControl::EnabledWithParents() const
{
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void TControl::NativeKeyDown(const NativeKey& key)
{
    // The handler gets this copy by reference, so setting it to TKey::None reaches MovesFocus
    // below. If the handler throws, RunEventHandler catches that and the key is still judged by
    // what the copy holds.
    TKey code = key.Key;
    if (OnKeyDown) RunEventHandler([&] { OnKeyDown(this, code, key.Shift); });
    if (MovesFocus({code, key.Shift, key.Repeat})) FocusNextTabStop(!key.Shift.Contains(ssShift));
}

void TControl::FocusNextTabStop(bool forward)
{
    const TControl* window = this;
    while (window->parent_) window = window->parent_;
    const auto* root = dynamic_cast<const TWinControl*>(window);
    if (!root) return;
    const std::vector<TWinControl*> chain = root->TabChain();
    // TabChain leaves out the root and plain TControls, so the search may find nothing; the
    // position passed on is then the chain's size, one past the last entry.
    const auto here = std::find(chain.begin(), chain.end(), this);
    const int next = NextTabStop(static_cast<int>(chain.size()), static_cast<int>(here - chain.begin()), forward,
                                 [&chain](int at) { return chain[at]->CanFocus(); });
    // CanFocus demands a native control, which this call relies on.
    if (next >= 0) chain[next]->Native()->SetFocus();
}

void TControl::NativeKeyUp(const NativeKey& key)
{
    TKey code = key.Key;
    if (OnKeyUp) RunEventHandler([&] { OnKeyUp(this, code, key.Shift); });
}

std::vector<TWinControl*> TWinControl::TabChain() const
{
    std::vector<TWinControl*> chain;
    const auto collect = [&chain](const TWinControl* parent, const auto& self) -> void {
        std::vector<TWinControl*> children;
        for (TControl* c : parent->controls_)
            if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
        // Stable, so equal TabOrder values keep the order of adding, and the default -1 comes
        // before 0. Added as OK (1), Panel (0) holding Edit, then List (0), the chain is Panel,
        // Edit, List, OK.
        std::stable_sort(children.begin(), children.end(),
                         [](const TWinControl* a, const TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
        for (TWinControl* child : children) {
            chain.push_back(child);
            self(child, self);
        }
    };
    collect(this, collect);
    return chain;
}

void TWinControl::ApplyTabOrder()
{
    std::vector<NativeControl*> chain;
    for (TWinControl* control : TabChain())
        if (control->Native()) chain.push_back(control->Native());
    // Setting TabOrder only stores a number, so a later change reaches the platform when this runs
    // again.
    if (chain.size() > 1) CurrentPlatform().SetTabOrder(chain);
}

void TWinControl::NativeScaleChanged()
{
    for (TControl* control : controls_) control->NativeScaleChanged();
}

bool TWinControl::CanFocus() const
{
    return tabStop_ && Native() && Showing() && EnabledWithParents();
}

void TWinControl::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "TabOrder") TabOrder = value.AsInteger();
    else if (name == "TabStop") TabStop = value.AsBoolean();
    else TControl::ReadProperty(name, value);
}
