#pragma once

class QWidget;

namespace ui {

// The system colours the forms paint their controls with.
enum class Colour { Window, Menu, ButtonFace };

// The control's background (for edits, the colour behind the text).
void setColour(QWidget& control, Colour colour);

// Whether Tab (and Enter) stops at the control.
void setTabStop(QWidget& control, bool stop);

// Whether the control can take the focus now: enabled, shown and focusable.
bool canFocus(const QWidget& control);

} // namespace ui
