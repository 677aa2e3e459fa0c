// The backend's window classes, the parking window of controls without a parent, and what every
// container answers its children.
#include "vcl/win32/Win32Control.h"

namespace {

LRESULT CALLBACK ParkingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleChildMessage(window, message, wParam, lParam, result)) return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterClassOnce(const wchar_t* name, WNDPROC procedure, UINT style, HICON icon = nullptr)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = BackendInstance();
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The dialog manager names a button it presses by its id alone when it found none among the
// window's direct children; ids are unique in the whole program.
HWND DescendantWithId(HWND window, int id)
{
    struct Search {
        int Id;
        HWND Found = nullptr;
    } search{id};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(child) != s->Id) return TRUE;
            s->Found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

}  // namespace

HINSTANCE BackendInstance() { return GetModuleHandleW(nullptr); }

bool PrepareWindowing()
{
    static const bool prepared = [] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        const HICON icon = LoadIconW(BackendInstance(), MAKEINTRESOURCEW(ProgramIconId));
        return RegisterClassOnce(FormClassName, FormWindowProc, 0, icon) &&
               RegisterClassOnce(PanelClassName, PanelWindowProc, CS_HREDRAW | CS_VREDRAW) &&
               RegisterClassOnce(ImageClassName, ImageWindowProc, CS_DBLCLKS) &&
               RegisterClassOnce(ParkingClassName, ParkingWindowProc, 0);
    }();
    return prepared;
}

HWND ParkingWindow()
{
    // Hidden for good; destroyed with the process.
    static const HWND parking = PrepareWindowing()
                                    ? CreateWindowExW(0, ParkingClassName, L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                                      nullptr, nullptr, BackendInstance(), nullptr)
                                    : nullptr;
    return parking;
}

HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle)
{
    // Control ids tell the children apart in WM_COMMAND; the dialog manager needs them non-zero.
    static int nextId = 100;
    return CreateWindowExW(exStyle, className, L"", style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, ParkingWindow(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)), BackendInstance(), nullptr);
}

HBRUSH BackgroundBrushOf(HWND window)
{
    const HWND root = GetAncestor(window, GA_ROOT);
    if (auto* brush = static_cast<HBRUSH>(GetPropW(root, L"TaveloBackground"))) return brush;
    return GetSysColorBrush(COLOR_BTNFACE);
}

bool HandleChildMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_COMMAND:
        // By the sender's window, not its id: the dialog manager sends a button's Enter to the
        // top-level window whoever the button's parent is.
        if (HIWORD(wParam) == BN_CLICKED) {
            const HWND sender = lParam ? reinterpret_cast<HWND>(lParam) : DescendantWithId(window, LOWORD(wParam));
            Win32ControlBase* control = Win32ControlBase::OfHandle(sender);
            if (control && control->Events()) control->Events()->NativePressed();
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const HBRUSH brush = BackgroundBrushOf(window);
        LOGBRUSH description{};
        GetObjectW(brush, sizeof description, &description);
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, description.lbColor);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        result = reinterpret_cast<LRESULT>(brush);
        return true;
    }
    default:
        return false;
    }
}
