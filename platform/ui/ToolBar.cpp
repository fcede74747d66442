#include "platform/ui/ToolBar.h"

#include <QChildEvent>
#include <QToolButton>

namespace ui {

ToolBar::ToolBar(QWidget* parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("ui--ToolBar { background: white; }"
                                 "QToolButton { color: navy; font-weight: bold; }"
                                 // A command the session may not use must look unavailable.
                                 "QToolButton:disabled { color: gray; }"));
}

void ToolBar::childEvent(QChildEvent* event)
{
    // Polished, not added: on ChildAdded the button is not constructed yet.
    if (event->polished()) {
        if (auto* button = qobject_cast<QToolButton*>(event->child()))
            button->setAutoRaise(true);
    }
    QFrame::childEvent(event);
}

} // namespace ui
