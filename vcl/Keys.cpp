/*
 * Works out what Tab, Enter or Escape should do and returns the answer; acting on it is left to
 * the caller.
 */
#include "vcl/Keys.h"

bool MovesFocus(const NativeKey& key)
{
    return key.Key == TKey::Tab && !key.Shift.Contains(ssCtrl) && !key.Shift.Contains(ssAlt);
}

int NextTabStop(int count, int from, bool forward, const std::function<bool(int)>& canFocus)
{
    if (count <= 0) return -1;
    int at = from >= 0 && from < count ? from : forward ? -1 : count;
    for (int step = 0; step < count; ++step) {
        // Adding count before the second % keeps a step back from 0 in range: with count 4, -1 % 4
        // is -1, and -1 + 4 gives 3.
        at = ((forward ? at + 1 : at - 1) % count + count) % count;
        if (canFocus(at)) return at;
    }
    return -1;
}

int BoxButtonOfKey(const TMessageBox& box, TKey key, bool focusOnButton)
{
    const int count = static_cast<int>(box.Buttons.size());
    const auto valid = [count](int index) { return index >= 0 && index < count ? index : -1; };
    if (key == TKey::Enter && !focusOnButton) return valid(box.DefaultButton);
    if (key == TKey::Escape) return valid(box.EscapeButton);
    return -1;
}
