// Settings every child window takes the same way: place at the DPI, parent, visibility,
// enabling, inherited fonts, text measured in layout pixels.
#include "vcl/win32/Win32Control.h"

#include "vcl/Font.h"
#include "vcl/win32/DpiScaling.h"
#include "vcl/win32/Utf16Text.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <utility>

namespace {

constexpr const wchar_t* ControlProperty = L"TaveloControl";

// Fonts live as long as the process: a handful of (name, device height) pairs.
HFONT CachedFont(const std::wstring& name, int deviceHeight)
{
    static std::map<std::pair<std::wstring, int>, HFONT> fonts;
    auto& font = fonts[{name, deviceHeight}];
    if (!font) {
        LOGFONTW description{};
        description.lfHeight = deviceHeight;
        description.lfWeight = FW_NORMAL;
        // The face by name; for letters it lacks (Hangul in a Latin face) the system's font
        // linking supplies them.
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfOutPrecision = OUT_DEFAULT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = DEFAULT_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
        wcsncpy(description.lfFaceName, name.c_str(), LF_FACESIZE - 1);
        font = CreateFontIndirectW(&description);
    }
    return font;
}

}  // namespace

Win32ControlBase::Win32ControlBase(HWND handle, NativeEvents* events) : events_(events), handle_(handle)
{
    SetPropW(handle_, ControlProperty, this);
    const FontSpec font = EffectiveFont();
    shownFont_ = CachedFont(font.Name, ScaleToDpi(font.Height, Dpi()));
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(shownFont_), FALSE);
}

Win32ControlBase::~Win32ControlBase()
{
    // Children belong to their own owners: they only lose their place.
    for (Win32ControlBase* child : children_) {
        child->parent_ = nullptr;
        ::SetParent(child->handle_, ParkingWindow());
    }
    if (parent_) parent_->Release(this);
    RemovePropW(handle_, ControlProperty);
    DestroyWindow(handle_);
}

Win32ControlBase* Win32ControlBase::OfHandle(HWND handle)
{
    return handle ? static_cast<Win32ControlBase*>(GetPropW(handle, ControlProperty)) : nullptr;
}

HWND Win32HandleOfNative(const NativeControl* native)
{
    const auto* control = dynamic_cast<const Win32ControlBase*>(native);
    return control ? control->Handle() : nullptr;
}

int Win32ControlBase::Dpi() const
{
    const UINT dpi = GetDpiForWindow(handle_);
    return dpi ? static_cast<int>(dpi) : DesignDpi;
}

void Win32ControlBase::SetParentControl(NativeControl* parent)
{
    auto* control = dynamic_cast<Win32ControlBase*>(parent);
    if (parent_) parent_->Release(this);
    parent_ = control;
    if (parent_) parent_->Adopt(this);
    ::SetParent(handle_, parent_ ? parent_->handle_ : ParkingWindow());
    FollowDpi();
}

void Win32ControlBase::Adopt(Win32ControlBase* child) { children_.push_back(child); }

void Win32ControlBase::Release(Win32ControlBase* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Win32ControlBase::SetLayoutBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    PlaceWindow();
}

void Win32ControlBase::PlaceWindow()
{
    const int dpi = Dpi();
    SetWindowPos(handle_, nullptr, ScaleToDpi(left_, dpi), ScaleToDpi(top_, dpi), ScaleToDpi(width_, dpi),
                 ScaleToDpi(height_, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ControlBase::FollowDpi()
{
    PlaceWindow();
    ApplyFont();
    for (Win32ControlBase* child : children_) child->FollowDpi();
}

void Win32ControlBase::SetShown(bool visible) { ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE); }

void Win32ControlBase::SetControlEnabled(bool enabled)
{
    // A disabled window keeps the focus it had, and the keys typed go nowhere; the window takes
    // it instead, on no control, until the player moves it, so the next Space presses nothing
    // the player did not choose.
    const HWND focus = GetFocus();
    if (!enabled && focus && (focus == handle_ || IsChild(handle_, focus))) SetFocus(GetAncestor(handle_, GA_ROOT));
    EnableWindow(handle_, enabled);
}

void Win32ControlBase::SetControlFont(const TFont& font)
{
    ownFont_ = FontSpec{Widen(font.Name), font.Height};
    ApplyFont();
}

Win32ControlBase::FontSpec Win32ControlBase::EffectiveFont() const
{
    if (ownFont_) return *ownFont_;
    if (parent_) return parent_->EffectiveFont();
    return {Widen(TFont::DefaultName), TFont::DefaultHeight};
}

void Win32ControlBase::ApplyFont()
{
    const FontSpec font = EffectiveFont();
    const HFONT shown = CachedFont(font.Name, ScaleToDpi(font.Height, Dpi()));
    const bool changed = shown != shownFont_;
    if (changed) {
        shownFont_ = shown;
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(shownFont_), TRUE);
    }
    for (Win32ControlBase* child : children_)
        if (!child->ownFont_) child->ApplyFont();
    if (changed && events_) events_->NativeFontChanged();
}

TextSize Win32ControlBase::MeasureLayoutText(const String& text) const
{
    const std::wstring wide = Widen(text);
    const HDC dc = GetDC(handle_);
    const HGDIOBJ previous = SelectObject(dc, shownFont_);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(handle_, dc);
    const int dpi = Dpi();
    return {LayoutLengthOf(extent.cx, dpi), LayoutLengthOf(metrics.tmHeight, dpi)};
}

bool Win32ControlBase::ApplyCursor(LPARAM hitTest) const
{
    if (LOWORD(hitTest) != HTCLIENT || cursor_ != crHandPoint) return false;
    ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}
