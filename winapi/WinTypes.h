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

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
