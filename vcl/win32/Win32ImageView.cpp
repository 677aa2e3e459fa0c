// Images: a window class of our own that shows the graphic the neutral image presents, from its
// 0xFFRRGGBB top-down pixels, scaled to the window's DPI by the one rule of DpiScaling.h, so a
// click lands on the layout pixel drawn under it. Presenting only invalidates (the part that
// changed, where it can), so the screen catches up when control goes back to a loop.
#include "vcl/Graphic.h"
#include "vcl/win32/DpiScaling.h"
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

#include <algorithm>
#include <vector>

namespace {

class Win32ImageView : public Win32Control {
public:
    explicit Win32ImageView(NativeEvents& events) : Win32Control(CreateChildWindow(ImageClassName, 0), &events) {}

    // The image shows no text; its window text is its name for screen readers.
    void SetAccessibleName(const String& name) override { SetWindowTextW(Handle(), Widen(name).c_str()); }

    void Present(const TGraphic* graphic, int left, int top, const TRect& changed) override
    {
        const int width = graphic ? graphic->Width : 0, height = graphic ? graphic->Height : 0;
        if (graphic && graphic == graphic_ && left == offsetX_ && top == offsetY_ && width == shownWidth_ && height == shownHeight_) {
            if (changed.IsEmpty()) return;
            const TRect device = DeviceRectOf(Rect(changed.Left + left, changed.Top + top, changed.Right + left, changed.Bottom + top), Dpi());
            const RECT part{device.Left, device.Top, device.Right, device.Bottom};
            InvalidateRect(Handle(), &part, FALSE);
            return;
        }
        graphic_ = graphic;
        offsetX_ = left;
        offsetY_ = top;
        shownWidth_ = width;
        shownHeight_ = height;
        InvalidateRect(Handle(), nullptr, FALSE);
    }

    void Paint(HDC dc, const RECT& area) const
    {
        FillRect(dc, &area, BackgroundBrushOf(Handle()));
        if (!graphic_ || graphic_->Empty()) return;
        const TPixelBuffer& pixels = graphic_->Pixels();
        const int dpi = Dpi();
        const TRect picture = DeviceRectOf(Rect(offsetX_, offsetY_, offsetX_ + pixels.Width(), offsetY_ + pixels.Height()), dpi);
        const int x0 = std::max<int>(area.left, picture.Left), x1 = std::min<int>(area.right, picture.Right);
        const int y0 = std::max<int>(area.top, picture.Top), y1 = std::min<int>(area.bottom, picture.Bottom);
        if (x0 >= x1 || y0 >= y1) return;
        const int width = x1 - x0, height = y1 - y0;
        // The device pixels of the part to paint, each the layout pixel under it.
        std::vector<std::uint32_t> shown(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        std::vector<int> columns(static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x)
            columns[static_cast<std::size_t>(x)] = std::clamp(LayoutPixelOf(x0 + x, dpi) - offsetX_, 0, pixels.Width() - 1);
        for (int y = 0; y < height; ++y) {
            const int row = std::clamp(LayoutPixelOf(y0 + y, dpi) - offsetY_, 0, pixels.Height() - 1);
            const std::uint32_t* source = pixels.Row(row);
            std::uint32_t* target = shown.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x) target[x] = source[columns[static_cast<std::size_t>(x)]];
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top-down, as the buffer holds its rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, x0, y0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), shown.data(), &info, DIB_RGB_COLORS);
    }

    void MouseDown(TMouseButton button, WPARAM keys, LPARAM place, bool second)
    {
        SetCapture(Handle());
        TShiftState shift = ShiftOf(keys);
        if (second) {
            shift << ssDouble;
            if (button == mbLeft) events_->NativeDoubleClicked();
        }
        const int dpi = Dpi();
        events_->NativeMouseDown(button, shift, LayoutPixelOf(XOf(place), dpi), LayoutPixelOf(YOf(place), dpi));
    }

    void MouseUp(TMouseButton button, WPARAM keys, LPARAM place)
    {
        if (!(keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && GetCapture() == Handle()) ReleaseCapture();
        RECT client;
        GetClientRect(Handle(), &client);
        const POINT point{XOf(place), YOf(place)};
        if (button == mbLeft && PtInRect(&client, point)) events_->NativeClicked();
    }

private:
    static int XOf(LPARAM place) { return static_cast<short>(LOWORD(place)); }
    static int YOf(LPARAM place) { return static_cast<short>(HIWORD(place)); }

    static TShiftState ShiftOf(WPARAM keys)
    {
        TShiftState shift;
        if (keys & MK_SHIFT) shift << ssShift;
        if (keys & MK_CONTROL) shift << ssCtrl;
        if (GetKeyState(VK_MENU) < 0) shift << ssAlt;
        if (keys & MK_LBUTTON) shift << ssLeft;
        if (keys & MK_RBUTTON) shift << ssRight;
        if (keys & MK_MBUTTON) shift << ssMiddle;
        return shift;
    }

    const TGraphic* graphic_ = nullptr;
    int offsetX_ = 0, offsetY_ = 0, shownWidth_ = 0, shownHeight_ = 0;
};

}  // namespace

LRESULT CALLBACK ImageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* image = dynamic_cast<Win32ImageView*>(Win32ControlBase::OfHandle(window));
    if (!image) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        image->Paint(dc, paint.rcPaint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETCURSOR:
        if (image->ApplyCursor(lParam)) return TRUE;
        break;
    // Every button's press, and a double-click's second press too (CS_DBLCLKS turns that one
    // into a ...DBLCLK message instead).
    case WM_LBUTTONDOWN: image->MouseDown(mbLeft, wParam, lParam, false); return 0;
    case WM_RBUTTONDOWN: image->MouseDown(mbRight, wParam, lParam, false); return 0;
    case WM_MBUTTONDOWN: image->MouseDown(mbMiddle, wParam, lParam, false); return 0;
    case WM_LBUTTONDBLCLK: image->MouseDown(mbLeft, wParam, lParam, true); return 0;
    case WM_RBUTTONDBLCLK: image->MouseDown(mbRight, wParam, lParam, true); return 0;
    case WM_MBUTTONDBLCLK: image->MouseDown(mbMiddle, wParam, lParam, true); return 0;
    case WM_LBUTTONUP: image->MouseUp(mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONUP: image->MouseUp(mbRight, wParam, lParam); return 0;
    case WM_MBUTTONUP: image->MouseUp(mbMiddle, wParam, lParam); return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<NativeControl> CreateWin32ImageView(NativeEvents& events) { return std::make_unique<Win32ImageView>(events); }
