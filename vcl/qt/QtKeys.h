// Keys from Qt to the stand-in: what the widget with the focus was typed, reported to the
// native control's owner (NativeEvents) in the stand-in's own codes.
#pragma once

#include "vcl/Platform.h"

class QWidget;

// Reports every key Qt delivers to `widget` while it has the focus, going down and up, and lets
// Qt go on with it as before (a button's Space still presses it). Tab and Shift+Tab are not
// reported: Qt moves the focus itself, through the chain the stand-in set (SetTabOrder).
void ReportKeys(QWidget* widget, NativeEvents& events);
