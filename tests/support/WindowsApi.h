// The one way into <windows.h> for the test-support library's Windows files, set as the Win32
// backend sets it (Windows 10's calls, UTF-16 names), without the macros that would rename the
// stand-in's own names (Platform::CreateWindow and the like). A source that includes this never
// includes winapi/WinTypes.h, whose HMODULE, BOOL, WORD and DWORD are the picture reader's own.
#pragma once

#ifndef WINVER
#define WINVER 0x0A00
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

#undef LoadImage
#undef CreateWindow
#undef MessageBox
#undef GetMessage
#undef DrawText
#undef GetObject
