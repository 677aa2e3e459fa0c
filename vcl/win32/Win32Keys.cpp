/*
 * Hooks a control's window so that its owner hears of key presses and releases before the window
 * acts on them. ReportKeys installs the subclass procedure with the address of the owner's events
 * as its data, so that object must stay alive as long as the window can receive keys. The
 * procedure translates the key, adds the modifiers held and reports it, then passes the message
 * down the chain.
 */
#include "vcl/win32/Win32Keys.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR KeySubclass = 2;  // this file's own subclass of a control's window

// The stand-in numbers its keys as Windows does; a key it does not know is None.
TKey KeyOf(WPARAM key)
{
    switch (key) {
    case VK_BACK: return TKey::Backspace;
    case VK_RETURN: return TKey::Enter;
    case VK_ESCAPE: return TKey::Escape;
    case VK_SPACE: return TKey::Space;
    case VK_PRIOR: return TKey::PageUp;
    case VK_NEXT: return TKey::PageDown;
    case VK_END: return TKey::End;
    case VK_HOME: return TKey::Home;
    case VK_LEFT: return TKey::Left;
    case VK_UP: return TKey::Up;
    case VK_RIGHT: return TKey::Right;
    case VK_DOWN: return TKey::Down;
    case VK_DELETE: return TKey::Delete;
    default: return TKey::None;
    }
}

LRESULT CALLBACK KeySubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        const TKey key = KeyOf(wParam);
        if (key == TKey::None) break;
        NativeKey reported{key, {}, false};
        // The high bit marks a key as down, which makes the returned SHORT negative.
        if (GetKeyState(VK_SHIFT) < 0) reported.Shift << ssShift;
        if (GetKeyState(VK_CONTROL) < 0) reported.Shift << ssCtrl;
        if (GetKeyState(VK_MENU) < 0) reported.Shift << ssAlt;
        auto& events = *reinterpret_cast<NativeEvents*>(data);
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
            // Set for presses only: on a release this bit is always 1, so Repeat stays false
            // there.
            reported.Repeat = (lParam & (1 << 30)) != 0;  // the key was down before this message
            events.NativeKeyDown(reported);
        } else {
            events.NativeKeyUp(reported);
        }
        break;
    }
    // The last message a window gets; the subclass comes off here, and the message still goes on
    // below.
    case WM_NCDESTROY: RemoveWindowSubclass(window, KeySubclassProc, KeySubclass); break;
    default: break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void ReportKeys(HWND window, NativeEvents& events)
{
    SetWindowSubclass(window, KeySubclassProc, KeySubclass, reinterpret_cast<DWORD_PTR>(&events));
}
