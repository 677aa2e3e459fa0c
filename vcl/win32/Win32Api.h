// The one way the backend includes <windows.h>: for Windows 10's per-monitor DPI calls, without
// the macros that would rename the stand-in's own names (Platform::CreateWindow, ...). Never
// include it beside winapi/WinTypes.h, whose HMODULE, BOOL, WORD and DWORD are the picture
// reader's own types.
#pragma once

#ifndef WINVER
#define WINVER 0x0A00
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif

#include <windows.h>

#include <commctrl.h>

#undef CreateWindow
#undef MessageBox
#undef LoadImage
#undef DrawText
#undef GetObject
#undef LoadLibrary
#undef FindResource
#undef SetCurrentDirectory
#undef GetMessage
#undef SendMessage
#undef PostMessage
#undef DispatchMessage
