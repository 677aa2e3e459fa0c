// The one way into <windows.h> for the picture tool's Windows files, with the macros that would
// rename the project's own functions taken away.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef LoadImage
#undef CreateWindow
#undef MessageBox
