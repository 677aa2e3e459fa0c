// Labels: plain text only, so captions like "^^" or "<" show as written.
#include "vcl/Label.h"

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    AttachNative(CurrentPlatform().CreateControl(NativeKind::Label, *this));
}

void TLabel::SetCaption(String caption)
{
    TControl::SetCaption(caption);
    if (Native()) Native()->SetText(caption);
    FitToText();
}

void TLabel::ShownFontChanged() { FitToText(); }
void TLabel::NativeScaleChanged() { FitToText(); }

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}

// The width of the text and the height of one line in the font the label really uses.
void TLabel::FitToText()
{
    if (!autoSize_ || !Native()) return;
    const TextSize size = Native()->MeasureText(Caption);
    // Placing a control anew, even where it stands, makes the platform work out again which
    // parts of the window its siblings and parents cover: a score that keeps its width is not
    // worth that.
    if (size.Width != Width || size.Height != Height) SetBounds(Left, Top, size.Width, size.Height);
}

void TLabel::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "AutoSize") AutoSize = value.AsBoolean();
    else TControl::ReadProperty(name, value);
}
