// The shapes of event handlers the controls call, and the mouse details they pass.
#pragma once

#include "vcl/Set.h"

#include <functional>
#include <variant>

class TObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// A handler found by name in a form, before it is known which event it will serve.
using TEventHandler = std::variant<TNotifyEvent, TMouseEvent>;
