// The real message boxes as the player meets them: the one on top, its text, its buttons and
// the Enter key; one implementation per backend (ModalBoxQt.cpp, ModalBoxWin32.cpp).
#pragma once

#include "vcl/Dialogs.h"

#include <functional>
#include <optional>

// A box open on screen; equal to another for the same box.
class ShownBox {
public:
    explicit ShownBox(void* native) : native_(native) {}

    // The message, as the box shows it (lines ended by "\n").
    String Text() const;
    bool Visible() const;
    // The key, through the box's own keyboard handling: it presses the focused (default) button.
    void PressEnter() const;
    // Escape, the same way: it presses the box's escape button.
    void PressEscape() const;
    // Clicks the box's button that gives this answer; the test fails when there is none.
    void Answer(TModalResult answer) const;
    // Closes the box by whichever way it has, for a test that gives up waiting.
    void Dismiss() const;

    friend bool operator==(const ShownBox&, const ShownBox&) = default;

private:
    void* native_;  // the toolkit's box
};

// The modal box the player sees on top, if one is open.
std::optional<ShownBox> TopBox();

// Acts on the next modal box once its nested loop shows it, the way a player at the screen
// would. Waits by polling from the loop, never by sleeping; gives up after many tries so that a
// missing box fails the test instead of hanging it.
void WhenBoxOpens(std::function<void(const ShownBox&)> act, int triesLeft = 2000);
