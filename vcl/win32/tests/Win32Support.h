// Small readers of real windows for the Win32 backend's tests.
#pragma once

#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32HandleOf.h"

#include <string>

inline String WindowText(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return Narrow(text);
}

inline String ClassOf(HWND window)
{
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return Narrow(name);
}

// The window's place in its parent's client area and its size, in device pixels.
inline RECT PlaceInParent(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

inline LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }
