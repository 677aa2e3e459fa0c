// The window behind a control, for the backend's tests and tools that drive real windows.
#pragma once

#include "vcl/Control.h"
#include "vcl/win32/Win32Control.h"

// nullptr for a control of another backend.
inline HWND Win32HandleOf(const TControl* control) { return control ? Win32HandleOfNative(control->Native()) : nullptr; }
