// What a bitmap resource that could not be read comes down to, handed to whoever tells the
// player: the stand-in gathers the facts, the words are the program's own.
#pragma once

#include "vcl/TextAndNumbers.h"
#include "winapi/Win32Types.h"

#include <functional>

struct BitmapLoadFailure {
    HMODULE Module = nullptr;  // the module asked
    String ResourceName;       // as the caller named it
    String Damage;             // "" when the module lacks the resource, else why it is unreadable
};

using TBitmapLoadFailureEvent = std::function<void(const BitmapLoadFailure&)>;
