#pragma once

class QAbstractButton;
class QAction;

namespace ui {

// Runs the button's click handlers even while the button is disabled: a command has
// one handler, and its menu entry reaches it whatever state the button is in.
void click(QAbstractButton& button);

// The menu entry runs its toolbar button's click handlers.
void bindMenuEntry(QAction& entry, QAbstractButton& button);

} // namespace ui
