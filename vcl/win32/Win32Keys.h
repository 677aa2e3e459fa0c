// Keys from Windows to the stand-in: what a control with the focus was sent, reported to the
// native control's owner (NativeEvents) in the stand-in's own codes.
#pragma once

#include "vcl/Platform.h"
#include "vcl/win32/WindowsHeaders.h"

// Reports the keys that reach the window's own procedure, going down and up, and lets the
// window go on with them (a button's Space still presses it). The keys the dialog manager takes
// in the loop (IsDialogMessage: Tab, and between buttons the arrows) never reach it: Windows
// moves the focus itself. Ends with the window.
void ReportKeys(HWND window, NativeEvents& events);
