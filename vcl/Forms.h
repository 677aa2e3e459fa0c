// A top-level window built from a layout, holding the controls the layout describes.
#pragma once

#include "vcl/Color.h"
#include "vcl/Control.h"
#include "vcl/Platform.h"

#include <functional>

class TFormBinding;

enum TPosition { poDesigned, poScreenCenter };

class TForm : public TWinControl {
    int GetClientWidth() const;
    void SetClientWidth(int width);
    int GetClientHeight() const;
    void SetClientHeight(int height);
    TPosition GetPosition() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TBorderIcons GetBorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TColor GetColor() const { return color_; }
    void SetColor(TColor color);

public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    String ClassName() const override { return "TForm"; }

    // The window's frame as this look draws it: borders of 4 pixels and a caption bar of 19.
    // Width and Height are the outer size; the native window's client area is inside it.
    static constexpr int FrameBorder = 4;
    static constexpr int CaptionBarHeight = 19;

    Property<&TForm::GetClientWidth, &TForm::SetClientWidth> ClientWidth{this};
    Property<&TForm::GetClientHeight, &TForm::SetClientHeight> ClientHeight{this};
    Property<&TForm::GetPosition, &TForm::SetPosition> Position{this};
    Property<&TForm::GetBorderIcons, &TForm::SetBorderIcons> BorderIcons{this};
    Property<&TForm::GetColor, &TForm::SetColor> Color{this};
    TNotifyEvent OnCreate;

    // Hides the window; closing the main window ends the application's loop.
    void Close();
    // What follows the window's closing: the application ends its loop when its main window
    // closes (it sets this for the main form), so a form needs no knowledge of the application.
    std::function<void()> OnClosed;

    // Builds the form from the layout file named after its class, binds fields and handlers
    // through Bind, then runs OnCreate through the event boundary. Raises ELayoutError for a
    // layout that does not fit the form.
    void CreateFromLayout();
    void CreateFromLayoutText(const String& text, const String& sourceName);

    // Publishes the form's fields and handlers to its layout; a form class lists its own.
    virtual void Bind(TFormBinding& binding);

    void ReadProperty(const String& name, const TLayoutValue& value) override;
    void BindEvent(const String& event, const TEventHandler& handler) override;
    // Runs OnClosed.
    void NativeClosed() override;

protected:
    int GetLeft() const override;
    void SetLeft(int left) override;
    int GetTop() const override;
    void SetTop(int top) override;
    int GetWidth() const override;
    void SetWidth(int width) override;
    int GetHeight() const override;
    void SetHeight(int height) override;
    void SetCaption(String caption) override;
    void SetVisible(bool visible) override;

private:
    void ApplySizeLimits();
    void SetIconFile(const String& name);

    NativeWindow* window_;  // owned as the control's native control
    TPosition position_ = poDesigned;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TColor color_ = clBtnFace;
    int minWidth_ = 0, maxWidth_ = 0, minHeight_ = 0, maxHeight_ = 0;  // outer sizes; 0 is no limit
    bool shownOnce_ = false;
};
