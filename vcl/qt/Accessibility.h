// Roles on the accessibility bus for the layer's own widgets; for the layer's sources only.
#pragma once

class QWidget;

enum class AccessibleRole {
    Window,      // a top-level window, spoken with its title when it becomes active
    Pane,        // a frame that only holds other controls; a screen reader passes over it
    Graphic,     // a picture: spoken as an image, with the control's name
    Grouping,    // a framed group of controls, named by its title
    PushButton,  // a button whose press works only while it is visible and enabled
    StaticText,  // a line of text that is only read, named by the text itself
};

// Gives the widget its role; the name is the widget's accessibleName.
void SetAccessibleRole(QWidget* widget, AccessibleRole role);
