// Settings every child window takes the same way: place at the DPI, parent, visibility,
// enabling, inherited fonts, text measured in layout pixels.
#include "vcl/win32/Win32Control.h"

#include "vcl/Font.h"
#include "vcl/win32/DpiScaling.h"
#include "vcl/win32/Win32Keys.h"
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

Win32ControlBase::Win32ControlBase(HWND handle, NativeEvents* events)
    : events_(events), handle_(handle), fontName_(Widen(TFont::DefaultName)), fontHeight_(TFont::DefaultHeight)
{
    SetPropW(handle_, ControlProperty, this);
    if (events_) ReportKeys(handle_, *events_);
    ApplyFont();
}

Win32ControlBase::~Win32ControlBase()
{
    // Children belong to their own owners: they only lose their place.
    for (Win32ControlBase* child : Children()) ::SetParent(child->handle_, ParkingWindow());
    RemovePropW(handle_, ControlProperty);
    DestroyWindow(handle_);
}

Win32ControlBase* Win32ControlBase::OfHandle(HWND handle)
{
    return handle ? static_cast<Win32ControlBase*>(GetPropW(handle, ControlProperty)) : nullptr;
}

std::vector<Win32ControlBase*> Win32ControlBase::Children() const
{
    std::vector<Win32ControlBase*> children;
    for (HWND child = GetWindow(handle_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (Win32ControlBase* control = OfHandle(child)) children.push_back(control);
    return children;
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
    const HWND window = parent ? Win32HandleOfNative(parent) : nullptr;
    ::SetParent(handle_, window ? window : ParkingWindow());
    FollowDpi();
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
    if (ApplyFont() && events_) events_->NativeScaleChanged();
    for (Win32ControlBase* child : Children()) child->FollowDpi();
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
    fontName_ = Widen(font.Name);
    fontHeight_ = font.Height;
    ApplyFont();
}

bool Win32ControlBase::ApplyFont()
{
    const HFONT shown = CachedFont(fontName_, ScaleToDpi(fontHeight_, Dpi()));
    if (shown == shownFont_) return false;
    shownFont_ = shown;
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(shownFont_), TRUE);
    return true;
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
