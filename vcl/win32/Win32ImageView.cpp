// Images: a window class of our own that shows the graphic the neutral image presents, from its
// 0xFFRRGGBB top-down pixels, scaled to the window's DPI by the one rule of DpiScaling.h, so a
// click lands on the layout pixel drawn under it. Presenting only invalidates the part the
// neutral image names, so the screen catches up when control goes back to a loop.
#include "vcl/Graphic.h"
#include "vcl/PixelDrawing.h"
#include "vcl/win32/DpiScaling.h"
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

std::function<std::int64_t()>& InputClock()
{
    static std::function<std::int64_t()> clock;
    return clock;
}

class Win32ImageView : public Win32Control {
public:
    explicit Win32ImageView(NativeEvents& events) : Win32Control(CreateChildWindow(ImageClassName, 0), &events) {}

    // The image shows no text; its window text is its name for screen readers.
    void SetAccessibleName(const String& name) override { SetWindowTextW(Handle(), Widen(name).c_str()); }

    void Present(const TGraphic* graphic, int left, int top, const TRect& repaint) override
    {
        graphic_ = graphic;
        offsetX_ = left;
        offsetY_ = top;
        if (repaint.IsEmpty()) return;
        const TRect device = DeviceRectOf(repaint, Dpi());
        const RECT part{device.Left, device.Top, device.Right, device.Bottom};
        InvalidateRect(Handle(), &part, FALSE);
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
        DrawSharpPart(shown, Rect(x0, y0, x1, y1), picture, dpi);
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

    void MouseDown(TMouseButton button, WPARAM keys, LPARAM place)
    {
        SetCapture(Handle());
        events_->NativeMouseDown(MouseOf(button, keys, place));
    }

    void MouseUp(TMouseButton button, WPARAM keys, LPARAM place)
    {
        if (!(keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && GetCapture() == Handle()) ReleaseCapture();
        events_->NativeMouseUp(MouseOf(button, keys, place));
    }

private:
    NativeMouse MouseOf(TMouseButton button, WPARAM keys, LPARAM place) const
    {
        const int dpi = Dpi();
        return {button, ShiftOf(keys), LayoutPixelOf(XOf(place), dpi), LayoutPixelOf(YOf(place), dpi), InputMilliseconds()};
    }

    // Where the screen has more pixels than the layout, the part stretched from a larger source
    // is drawn from that source at the device's own pixels: over `shown`, the device pixels
    // `part` of the window, inside the picture's own device pixels.
    void DrawSharpPart(std::vector<std::uint32_t>& shown, const TRect& part, const TRect& picture, int dpi) const
    {
        TRect dest;
        const TPixelBuffer* source = dpi > DesignDpi ? graphic_->StretchSource(dest) : nullptr;
        if (!source) return;
        const TRect device = DeviceRectOf(Rect(dest.Left + offsetX_, dest.Top + offsetY_, dest.Right + offsetX_, dest.Bottom + offsetY_), dpi);
        const TPixelBuffer sharp = SharpStretch(*source, device.Width(), device.Height());
        if (sharp.Empty()) return;
        const int left = std::max({device.Left, picture.Left, part.Left}), right = std::min({device.Right, picture.Right, part.Right});
        const int top = std::max({device.Top, picture.Top, part.Top}), bottom = std::min({device.Bottom, picture.Bottom, part.Bottom});
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* from = sharp.Row(y - device.Top);
            std::uint32_t* to = shown.data() + static_cast<std::size_t>(y - part.Top) * static_cast<std::size_t>(part.Width());
            for (int x = left; x < right; ++x) to[x - part.Left] = from[x - device.Left];
        }
    }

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
    int offsetX_ = 0, offsetY_ = 0;
};

}  // namespace

std::int64_t InputMilliseconds()
{
    if (InputClock()) return InputClock()();
    // Milliseconds since the system started, 32 bits read as unsigned: a double-click made
    // across their wrap, every 49 days, counts as two presses.
    return static_cast<std::uint32_t>(GetMessageTime());
}

void SetInputClock(std::function<std::int64_t()> clock) { InputClock() = std::move(clock); }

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
    // Every button's press, a double-click's second press too: where the class asks for
    // double-clicks (CS_DBLCLKS) Windows sends that one as a ...DBLCLK message, a press like
    // the others here, since the neutral image counts double-clicks itself.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: image->MouseDown(mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: image->MouseDown(mbRight, wParam, lParam); return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: image->MouseDown(mbMiddle, wParam, lParam); return 0;
    case WM_LBUTTONUP: image->MouseUp(mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONUP: image->MouseUp(mbRight, wParam, lParam); return 0;
    case WM_MBUTTONUP: image->MouseUp(mbMiddle, wParam, lParam); return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<NativeControl> CreateWin32ImageView(NativeEvents& events) { return std::make_unique<Win32ImageView>(events); }
