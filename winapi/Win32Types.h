// The few Win32 type names the game and the stand-in speak.
#pragma once

#include <cstdint>

struct ModuleData;                 // a module read as data; defined by the module loader
struct ResourceInfo;               // one resource found in a module; defined beside ModuleData
using HMODULE = ModuleData*;
using HINSTANCE = HMODULE;
using HRSRC = ResourceInfo*;
using HGLOBAL = void*;             // a loaded resource; here simply the address of its bytes
using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LPCSTR = const char*;
using LPVOID = void*;
// BOOL results are 1 or 0; no TRUE/FALSE names here, since libjpeg defines those as macros.
