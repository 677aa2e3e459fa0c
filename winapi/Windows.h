// The Win32 calls the game makes on its picture library, in one include.
#pragma once

#include "Module.h"
#include "ModuleSearch.h"
#include "Resources.h"
#include "WinTypes.h"
