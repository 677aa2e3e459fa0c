// The shapes of event handlers the controls call, and the mouse details they pass.
#pragma once

#include "vcl/Set.h"

#include <functional>
#include <variant>

class TObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

// The keys the stand-in tells apart, whatever the platform calls them; their numbers are the
// desktop's virtual-key codes. None is a key a handler has taken: nothing more is done with it.
enum class TKey : unsigned short {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// A key went down or up on the control with the focus; a handler that sets Key to TKey::None
// keeps the stand-in from doing what it would do with the key (Tab to the next control, ...).
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

// A handler found by name in a form, before it is known which event it will serve.
using TEventHandler = std::variant<TNotifyEvent, TMouseEvent>;
