// The few Win32 type names the game and the stand-in speak.
#pragma once

#include <cstdint>

struct ModuleData;                 // a module read as data; defined by the module loader
using HMODULE = ModuleData*;
using HINSTANCE = HMODULE;
using BOOL = int;
using DWORD = std::uint32_t;
using LPCSTR = const char*;
using LPVOID = void*;
// BOOL results are 1 or 0; no TRUE/FALSE names here, since libjpeg defines those as macros.
