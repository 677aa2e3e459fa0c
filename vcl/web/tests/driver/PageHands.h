// What the web driver's hands and eyes ask of the page (PlayerHands.js), shared by the window's
// and the boxes' halves of the driver.
#pragma once

#include <cstdint>
#include <string>

extern "C" {
int tavelo_hands_request(const char* actions);
void tavelo_hands_shot(int* size, std::uint32_t* pixels);
int tavelo_hands_point(int element, int x, int y, double* out);
int tavelo_hands_box(int element, double* out);
int tavelo_hands_place(int element, int* out);
int tavelo_hands_parent(int element);
int tavelo_hands_visible(int element);
int tavelo_hands_enabled(int element);
char* tavelo_hands_font(int element, int* pixels);
char* tavelo_hands_cursor(int element);
int tavelo_hands_text_extent(int element, const char* text, int* out);
int tavelo_hands_focused();
void tavelo_hands_focus(int element);
char* tavelo_hands_frame(int element, int* out);
int tavelo_hands_off_centre(int element, int* out);
int tavelo_hands_canvas(int element, std::uint32_t* pixels);
void tavelo_hands_watch_paints(int element, int watch);
int tavelo_hands_paints(int element);
void tavelo_hands_close_request(int element);
int tavelo_hands_top_box();
int tavelo_hands_box_open(int box);
char* tavelo_hands_box_text(int box);
int tavelo_hands_box_button(int box, const char* word, double* out);
char* tavelo_hands_answer_word(int result);
}

// A text the page handed over (malloc'd), taken and freed.
std::string TakePageText(char* text);

// The player's clock, in the page's milliseconds, which the browser stamps each input with:
// separate clicks lie further apart than the double-click time, the two of a double-click 1 ms,
// so no test waits and none depends on the machine's speed.
std::int64_t NextInputTime();
void AfterAClick();

// A left click at a point of the viewport, by the browser's own input.
void ClickInViewport(double x, double y);
// A key typed to whatever has the focus, by the browser's own input: Tab, Space, Enter, Escape,
// Home or End; `modifiers` the browser's bits of the keys held, `repeat` a held key's repeat.
void TypeKeyInPage(const char* key, int modifiers = 0, bool repeat = false);
// Hands on what the page queued for the program meanwhile, as the window system delivers a
// click at once; clock ticks are left for the loop.
void DeliverInput();
