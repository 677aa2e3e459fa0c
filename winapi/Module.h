// Opening and releasing a module: a PE file read as data, never run. Loading reads its headers
// and resource directory; a resource's bytes are read when it is first found.
// Like the rest of the stand-in, these calls come from the one UI thread and take no locks.
#pragma once

#include "winapi/Win32Types.h"

#include <cstdint>
#include <vector>

// `fileName` is UTF-8. A bare file name is looked for in ModuleSearchFolders() in order, the first
// existing file deciding; a name with a folder ('/', on Windows also '\\' or a drive) is opened as
// given. nullptr if the file is missing, unreadable, larger than MaxModuleFileSize, or not a sound
// PE32/PE32+ file. What it saw in each folder is kept as LastModuleSearch() (ModuleSearch.h).
HMODULE LoadLibraryA(LPCSTR fileName);
// 1 after releasing a module from this loader; 0 for nullptr or a handle it does not know.
// Safe at any time, also from destructors that run while the process ends.
BOOL FreeLibrary(HMODULE module);

// The same module from bytes already in memory (tests, the fuzzer); nullptr when they are no PE file.
HMODULE LoadModuleFromBytes(std::vector<std::uint8_t> bytes);

// Picture libraries are a few megabytes; anything past this is refused unread.
inline constexpr std::uint64_t MaxModuleFileSize = 64ull * 1024 * 1024;
