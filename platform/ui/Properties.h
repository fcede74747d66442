#pragma once

class QWidget;

namespace ui {

// The system colours the forms paint their controls with.
enum class Colour { Window, Menu, ButtonFace };

// The control's background (for edits, the colour behind the text).
void setColour(QWidget& control, Colour colour);

// Whether Tab (and Enter) stops at the control.
void setTabStop(QWidget& control, bool stop);

// A read-only input looks it (the button-face colour) and Tab passes it by; made
// editable again it takes the window colour and its tab stop back. Data-aware inputs
// call it whenever their read-only state changes.
void showReadOnly(QWidget& control, bool readOnly);

// Whether the control can take the focus now: enabled, shown and focusable.
bool canFocus(const QWidget& control);

// Brings to the front every page (of tab widgets and stacked widgets) that holds the
// control, then gives it the focus if it can take it; says whether it did. Whatever
// puts the cursor on a control the user may not be looking at goes through here.
bool showAndFocus(QWidget& control);

} // namespace ui
