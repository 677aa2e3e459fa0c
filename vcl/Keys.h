// What the stand-in itself does with a key that no handler took, decided here once for every
// backend whose platform leaves the key to the program (Platform.h, NativeKey): Tab and
// Shift+Tab go round the window's controls (TControl::NativeKeyDown), and Enter and Escape
// answer an open box.
#pragma once

#include "vcl/Dialogs.h"
#include "vcl/Platform.h"

#include <functional>

// Tab without Ctrl or Alt moves the focus: forward, or back with Shift.
bool MovesFocus(const NativeKey& key);

// The place in a tab chain of `count` controls that Tab (forward) or Shift+Tab moves the focus
// to from place `from`: the next place whose control `canFocus`, from the last round to the
// first and back, never out of the window. From outside the chain (the window itself, any
// `from` not in 0..count-1) the first step lands on the first place, or going back the last.
// -1 when no control can take the focus.
int NextTabStop(int count, int from, bool forward, const std::function<bool(int)>& canFocus);

// The button of an open box a key presses, where the platform leaves the box's keys to the
// program: Enter the default button (with the focus on a button, the button presses itself),
// Escape the escape button; -1 for none.
int BoxButtonOfKey(const TMessageBox& box, TKey key, bool focusOnButton);
