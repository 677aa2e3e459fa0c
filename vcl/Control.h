// Visible controls: a place inside the parent, a caption, visibility, enabling, cursor and font,
// each shown by one native control (Platform.h) that the control owns.
#pragma once

#include "vcl/Component.h"
#include "vcl/Events.h"
#include "vcl/Font.h"
#include "vcl/Platform.h"

#include <memory>
#include <vector>

class TWinControl;

// The control is also what its native control reports to (NativeEvents).
class TControl : public TComponent, public NativeEvents {
protected:
    virtual int GetLeft() const { return left_; }
    virtual void SetLeft(int left);
    virtual int GetTop() const { return top_; }
    virtual void SetTop(int top);
    virtual int GetWidth() const { return width_; }
    virtual void SetWidth(int width);
    virtual int GetHeight() const { return height_; }
    virtual void SetHeight(int height);
    virtual String GetCaption() const { return caption_; }
    virtual void SetCaption(String caption);
    bool GetVisible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TWinControl* GetParent() const { return parent_; }
    void SetParent(TWinControl* parent);
    TFont* GetFont() const;
    String GetAccessibleName() const { return accessibleName_; }
    void SetAccessibleName(String name);

public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    String ClassName() const override { return "TControl"; }

    Property<&TControl::GetLeft, &TControl::SetLeft> Left{this};
    Property<&TControl::GetTop, &TControl::SetTop> Top{this};
    Property<&TControl::GetWidth, &TControl::SetWidth> Width{this};
    Property<&TControl::GetHeight, &TControl::SetHeight> Height{this};
    Property<&TControl::GetCaption, &TControl::SetCaption> Caption{this};
    Property<&TControl::GetVisible, &TControl::SetVisible> Visible{this};
    Property<&TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};
    Property<&TControl::GetCursor, &TControl::SetCursor> Cursor{this};
    Property<&TControl::GetParent, &TControl::SetParent> Parent{this};
    // The control's own font; changing it stops the control following its parent's font.
    ReadOnlyProperty<&TControl::GetFont> Font{this};
    // What a screen reader calls the control; when empty, its caption without the layout's
    // padding (AccessibleName.h).
    Property<&TControl::GetAccessibleName, &TControl::SetAccessibleName> AccessibleName{this};

    virtual void SetBounds(int left, int top, int width, int height);
    void Show() { Visible = true; }
    void Hide() { Visible = false; }

    // The native control that shows this control; the backend's, for the backend and its tests.
    NativeControl* Native() const { return native_.get(); }

    // Shown on the screen: visible, and so is every parent up to the window.
    bool Showing() const;
    // Enabled, and so is every parent up to the window.
    bool EnabledWithParents() const;
    // A key went down or up while the control had the focus: first to these handlers, then, if
    // no handler took it, what the stand-in does with the key (Keys.h).
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    void NativeKeyDown(const NativeKey& key) override;
    void NativeKeyUp(const NativeKey& key) override;

    void ReadProperty(const String& name, const TLayoutValue& value) override;

protected:
    // Takes ownership of the native control that shows this control and gives it every setting.
    void AttachNative(std::unique_ptr<NativeControl> native);
    // The font the control shows changed, its own or the one it follows.
    virtual void ShownFontChanged() {}
    // Hands a layout handler of the event's shape over, or raises ELayoutError.
    static TNotifyEvent NotifyHandler(const String& event, const TEventHandler& handler);
    static TMouseEvent MouseHandler(const String& event, const TEventHandler& handler);

private:
    void UpdateAccessibleName();
    // Gives the focus to the next control Tab stops at in this control's window (Keys.h).
    void FocusNextTabStop(bool forward);
    // The font the control shows: its own once it was changed, else its parent's; nullptr for
    // the look's default.
    const TFont* ShownFont() const;
    // Hands the shown font to the native control, and to every child that follows this one.
    void ApplyFont();

    std::unique_ptr<NativeControl> native_;
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    String caption_;
    String accessibleName_;
    bool visible_ = true;
    bool enabled_ = true;
    TCursor cursor_ = crDefault;
    mutable std::unique_ptr<TFont> font_;
    bool ownFont_ = false;  // the font was changed, so the control no longer follows its parent's
};

// A control that can hold other controls and take the keyboard focus in tab order.
class TWinControl : public TControl {
    int GetTabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }

public:
    using TControl::TControl;
    ~TWinControl() override;
    String ClassName() const override { return "TWinControl"; }

    Property<&TWinControl::GetTabOrder, &TWinControl::SetTabOrder> TabOrder{this};
    // Whether Tab stops at the control (a button does; a panel does not).
    Property<&TWinControl::GetTabStop, &TWinControl::SetTabStop> TabStop{this};
    // The controls inside, by TabOrder, depth first: the order Tab goes through them.
    std::vector<TWinControl*> TabChain() const;
    // Chains the keyboard focus through the children in the order of TabChain.
    void ApplyTabOrder();
    // Tab can stop at the control now: a tab stop, shown, and enabled with all its parents.
    bool CanFocus() const;
    // Shown at another scale: so is every control inside, which may measure otherwise now.
    void NativeScaleChanged() override;

    void ReadProperty(const String& name, const TLayoutValue& value) override;

private:
    friend class TControl;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    std::vector<TControl*> controls_;
};
