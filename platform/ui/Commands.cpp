/*
 * Runs a command by emitting clicked directly, because QAbstractButton::click() does nothing on a
 * disabled button.
 */
#include "platform/ui/Commands.h"

#include <QAbstractButton>
#include <QAction>

namespace ui {

void click(QAbstractButton& button)
{
    emit button.clicked(button.isChecked());
}

void bindMenuEntry(QAction& entry, QAbstractButton& button)
{
    // With the button as context, the connection ends before the captured reference can dangle.
    QObject::connect(&entry, &QAction::triggered, &button, [&button] { click(button); });
}

} // namespace ui
