// <windows.h> for the Win32 side of the test support, without the macros that would rename the
// stand-in's own names (Platform::CreateWindow and the like). A source that includes this never
// includes winapi/WinTypes.h, whose HMODULE, BOOL, WORD and DWORD are the picture reader's own.
#pragma once

// Windows 10's calls (GetDpiForWindow), as the backend builds with them.
#ifndef WINVER
#define WINVER 0x0A00
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <commctrl.h>

#undef CreateWindow
#undef MessageBox
#undef LoadImage
#undef GetMessage
#undef DrawText
#undef GetObject
