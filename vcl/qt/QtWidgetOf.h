// The Qt widget behind a control, for the backend's tests and tools that drive real widgets.
#pragma once

#include "vcl/Control.h"
#include "vcl/qt/QtControl.h"

// nullptr once Qt has freed the widget, or for a control of another backend.
inline QWidget* QtWidgetOf(const TControl* control) { return control ? QtWidgetOfNative(control->Native()) : nullptr; }
