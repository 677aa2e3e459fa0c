// The one way this program's Windows files include <windows.h>: the reader's, the picture tool's,
// the Win32 backend's and the tests'. Windows 10's calls (per-monitor DPI), UTF-16 names, and none
// of the macros that would rename the program's own functions (LoadLibraryA's stand-in,
// Platform::CreateWindow, ...). It must never meet winapi/Win32Types.h in one source file: both
// define HMODULE, BOOL, WORD and DWORD.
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
#undef DispatchMessage
#undef DrawText
#undef FindResource
#undef GetMessage
#undef GetObject
#undef LoadBitmap
#undef LoadImage
#undef LoadLibrary
#undef MessageBox
#undef PostMessage
#undef SendMessage
#undef SetCurrentDirectory
