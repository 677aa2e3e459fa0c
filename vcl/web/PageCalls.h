// The page's side of the backend (page/PageLibrary.js), as C++ calls it. Elements, clocks and
// boxes are named by small numbers the page hands out or C++ chooses; texts are UTF-8.
#pragma once

#include "vcl/web/PageSeam.h"  // the kinds of element, as the page makes them

#include <cstdint>

extern "C" {
int tavelo_element_create(int kind);
void tavelo_element_destroy(int element);
void tavelo_element_set_parent(int element, int parent);
void tavelo_element_set_bounds(int element, int left, int top, int width, int height);
void tavelo_element_set_visible(int element, int visible);
void tavelo_element_set_enabled(int element, int enabled);
void tavelo_element_set_text(int element, const char* text);
void tavelo_element_set_accessible_name(int element, const char* name);
void tavelo_element_set_cursor(int element, int hand);
void tavelo_element_focus(int element);
void tavelo_element_set_font(int element, const char* name, int pixels);
void tavelo_measure_text(int element, const char* text, int* widthAndHeight);
void tavelo_panel_set_bevel(int element, int width);
void tavelo_progress_set(int element, int min, int max, int position);
void tavelo_image_put(int element, const std::uint32_t* pixels, int width, int height, int left, int top);
void tavelo_window_set_color(int element, std::uint32_t rgb);
void tavelo_window_set_icon(const unsigned char* bytes, int size, const char* format);
void tavelo_window_close(int element);
void tavelo_set_tab_order(const int* elements, int count);
void tavelo_timer_start(int timer, int milliseconds);
void tavelo_timer_stop(int timer);
void tavelo_box_open(int box, const char* caption, const char* text, int icon, const int* results,
                     const char* captions, int count, int defaultIndex);
void tavelo_box_close(int box);
int tavelo_next_event(std::int32_t* event);
// The next queued event without waiting, clock ticks left queued unless `ticks`; 0 when none is.
int tavelo_take_event(std::int32_t* event, int ticks);
int tavelo_double_click_pixels();
// Whether the page's picture library is still on its way (page/PageStart.js); the wait for it,
// which shows the window first and is the program's one other place to suspend.
int tavelo_library_pending();
void tavelo_library_wait();
void tavelo_page_ended();
}
