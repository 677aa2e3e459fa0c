// The one way into <windows.h> for winapi/'s Windows files. It must never meet WinTypes.h in the
// same source file: both define HMODULE, BOOL, WORD and DWORD. The macros that would rename the
// loader's own functions are taken away.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef LoadLibrary
#undef FindResource
#undef LoadImage
#undef LoadBitmap
#undef CreateWindow
#undef MessageBox
