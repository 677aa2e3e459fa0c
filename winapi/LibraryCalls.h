// The Win32 calls the game makes on its picture library, in one include.
#pragma once

#include "winapi/Module.h"
#include "winapi/ModuleSearch.h"
#include "winapi/Resources.h"
#include "winapi/Win32Types.h"
