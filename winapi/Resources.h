// Finding and reading a resource of a loaded module, under the Win32 names the game calls.
#pragma once

#include "winapi/Win32Types.h"

#include <cstdint>

// A resource id carried in a name argument; any value below 65536 is an id, not an address.
inline LPCSTR MAKEINTRESOURCEA(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id)); }
inline LPCSTR MAKEINTRESOURCE(WORD id) { return MAKEINTRESOURCEA(id); }
inline bool IS_INTRESOURCE(LPCSTR key) { return reinterpret_cast<std::uintptr_t>(key) <= 0xFFFF; }

inline const LPCSTR RT_BITMAP = MAKEINTRESOURCEA(2);

// The first language of resource `name` of type `type`. Names are MAKEINTRESOURCE ids, "#123"
// texts or names matched without regard to ASCII case. nullptr for a null or unknown module, or
// when the resource is missing, its entry points outside the file, or the file no longer holds
// its bytes (cut short after LoadLibraryA).
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
// The resource's size in bytes; 0 for a null or foreign handle.
DWORD SizeofResource(HMODULE module, HRSRC resource);
// The resource's bytes, valid until FreeLibrary(module); nullptr for a null or foreign handle.
// They were read from the file when FindResourceA first found the resource.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
