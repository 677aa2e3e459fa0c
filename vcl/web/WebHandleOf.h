// The page element behind a control, for the backend's tests that drive the real page.
#pragma once

#include "vcl/Control.h"
#include "vcl/web/WebControl.h"

// 0 for a control of another backend.
inline int WebHandleOf(const TControl* control) { return control ? PageHandleOfNative(control->Native()) : 0; }
