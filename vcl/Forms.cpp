// Forms: a native top-level window whose size is the client area. Width and Height count the
// frame as this look's fixed border and caption bar, whatever frame the platform draws.
#include "vcl/Forms.h"

#include "vcl/EmbeddedFile.h"
#include "vcl/EventBoundary.h"
#include "vcl/Exception.h"
#include "vcl/FormBinding.h"
#include "vcl/FormBuilder.h"
#include "vcl/FormLayout.h"

#include <algorithm>

namespace {

// Drives a native window and takes a form from layout text to its OnCreate handler. The window
// keeps the position and the client size, and the outer size is worked out from the latter with a
// fixed frame. Creation parses the text, lets the form publish its fields and handlers, and has
// BuildForm create the controls; the form's own settings come back through ReadProperty to the
// setters used at run time.
constexpr int FrameWidth = 2 * TForm::FrameBorder;
// With borders of 4 and a caption bar of 19 the frame adds 8 across and 27 down, so a client area
// of 300 by 200 makes a form of 308 by 227.
constexpr int FrameHeight = 2 * TForm::FrameBorder + TForm::CaptionBarHeight;

TPosition PositionNamed(const String& name)
{
    if (name == "poDesigned") return poDesigned;
    if (name == "poScreenCenter") return poScreenCenter;
    throw ELayoutError("unknown position " + name);
}

TBorderIcons BorderIconsNamed(const std::vector<String>& names)
{
    // The layout's list replaces the form's default icons rather than adding to them.
    TBorderIcons icons;
    for (const String& name : names) {
        if (name == "biSystemMenu") icons << biSystemMenu;
        else if (name == "biMinimize") icons << biMinimize;
        else if (name == "biMaximize") icons << biMaximize;
        else throw ELayoutError("unknown border icon " + name);
    }
    return icons;
}

TColor ColorOf(const TLayoutValue& value)
{
    if (value.kind == TLayoutValue::Kind::Integer) return static_cast<TColor>(value.AsInteger());
    static const std::pair<const char*, TColor> names[] = {
        {"clBtnFace", clBtnFace}, {"clWhite", clWhite}, {"clBlack", clBlack}};
    for (const auto& [n, c] : names)
        if (value.AsIdentifier() == n) return c;
    throw ELayoutError("unknown colour " + value.Text);
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    std::unique_ptr<NativeWindow> window = CurrentPlatform().CreateWindow(*this);
    // The raw pointer is kept because ownership moves to the base on the next line. It must be set
    // before the two setters below, which reach the window through it and hand it the members'
    // defaults.
    window_ = window.get();
    AttachNative(std::move(window));
    SetBorderIcons(borderIcons_);
    SetColor(color_);
}

// Deletes from the back, the last in the list first. The loop relies on each deleted component
// leaving the list.
TForm::~TForm()
{
    // The controls go first, while the window that holds them still stands.
    while (!Components().empty()) delete Components().back();
}

int TForm::GetClientWidth() const { return window_->ClientExtent().Width; }
int TForm::GetClientHeight() const { return window_->ClientExtent().Height; }
// The window takes both sizes at once, so the other one is read back and passed unchanged.
// Negative sizes become 0.
void TForm::SetClientWidth(int width) { window_->SetClientSize(std::max(width, 0), GetClientHeight()); }
void TForm::SetClientHeight(int height) { window_->SetClientSize(GetClientWidth(), std::max(height, 0)); }

int TForm::GetLeft() const { return window_->Left(); }
int TForm::GetTop() const { return window_->Top(); }
void TForm::SetLeft(int left) { window_->Move(left, window_->Top()); }
void TForm::SetTop(int top) { window_->Move(window_->Left(), top); }
int TForm::GetWidth() const { return GetClientWidth() + FrameWidth; }
int TForm::GetHeight() const { return GetClientHeight() + FrameHeight; }
// The reverse of GetWidth: 308 sets a client width of 300. A width of 5 would give -3, which is
// raised to 0, and the form then reports 8.
void TForm::SetWidth(int width) { SetClientWidth(width - FrameWidth); }
void TForm::SetHeight(int height) { SetClientHeight(height - FrameHeight); }

void TForm::SetCaption(String caption)
{
    TWinControl::SetCaption(caption);
    window_->SetText(caption);
}

void TForm::SetVisible(bool visible)
{
    TWinControl::SetVisible(visible);
    // Centring happens only at the first showing, and before the window appears, so it does not
    // jump. Later showings leave it where it is.
    if (visible && !shownOnce_ && position_ == poScreenCenter) window_->CentreOnScreen(GetWidth(), GetHeight());
    if (visible) shownOnce_ = true;
    window_->SetVisible(visible);
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    window_->SetBorderIcons(icons);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    window_->SetColor(color);
}

// Equal lower and upper limits hold the window at one size, with or without a sizing frame.
void TForm::ApplySizeLimits()
{
    // Limits are given as outer sizes but the window wants client sizes: a maximum width of 308
    // becomes 300. An unset maximum is passed as -1, because 0 is what a maximum smaller than the
    // frame comes to.
    const auto lower = [](int outer, int frame) { return outer > 0 ? std::max(outer - frame, 0) : 0; };
    const auto upper = [](int outer, int frame) { return outer > 0 ? std::max(outer - frame, 0) : -1; };
    window_->LimitClientSize(lower(minWidth_, FrameWidth), lower(minHeight_, FrameHeight), upper(maxWidth_, FrameWidth),
                             upper(maxHeight_, FrameHeight));
}

void TForm::SetIconFile(const String& name)
{
    // The format is whatever follows the last dot, so main.ico gives ico; a name without a dot
    // gives an empty format.
    const std::size_t dot = name.rfind('.');
    const String format = dot == String::npos ? String() : name.substr(dot + 1);
    if (!window_->SetIcon(ReadEmbeddedFile(name), format.c_str()))
        throw ELayoutError("the icon " + name + " cannot be read");
}

void TForm::Close() { window_->Close(); }

void TForm::NativeClosed()
{
    if (OnClosed) OnClosed();
}

// Publishes nothing. As the builder demands a field for every component, a form that does not
// override this can have settings in its layout but no controls.
void TForm::Bind(TFormBinding&) {}

void TForm::CreateFromLayout()
{
    // ClassName is virtual, so a form class TForm1 reads forms/TForm1.dfm. Called from this
    // class's constructor it would still answer TForm.
    const String name = "forms/" + ClassName() + ".dfm";
    const std::vector<unsigned char> bytes = ReadEmbeddedFile(name);
    CreateFromLayoutText(String(bytes.begin(), bytes.end()), ClassName() + ".dfm");
}

void TForm::CreateFromLayoutText(const String& text, const String& sourceName)
{
    // Parsing comes first, so a syntax error leaves the form untouched. The binding must be filled
    // before BuildForm looks names up in it, and OnCreate runs last, when the fields point at
    // their components.
    const TLayoutObject root = ParseLayout(text, sourceName);
    TFormBinding binding(this);
    Bind(binding);
    BuildForm(*this, root, binding, sourceName);
    ApplyTabOrder();
    RunEventHandler([this] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::ReadProperty(const String& name, const TLayoutValue& value)
{
    // Assigning to the property runs its setter, so the window follows at once.
    if (name == "ClientWidth") ClientWidth = value.AsInteger();
    else if (name == "ClientHeight") ClientHeight = value.AsInteger();
    else if (name == "Position") Position = PositionNamed(value.AsIdentifier());
    else if (name == "BorderIcons") BorderIcons = BorderIconsNamed(value.AsSet());
    else if (name == "Color") Color = ColorOf(value);
    else if (name == "Icon") SetIconFile(value.AsText());
    else if (name == "Constraints.MinWidth") minWidth_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "Constraints.MaxWidth") maxWidth_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "Constraints.MinHeight") minHeight_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "Constraints.MaxHeight") maxHeight_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "TabOrder") throw ELayoutError("a window has no tab order");
    else TWinControl::ReadProperty(name, value);
}

void TForm::BindEvent(const String& event, const TEventHandler& handler)
{
    if (event == "OnCreate") OnCreate = NotifyHandler(event, handler);
    else TWinControl::BindEvent(event, handler);
}
