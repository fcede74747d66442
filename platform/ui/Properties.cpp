#include "platform/ui/Properties.h"

#include <QApplication>
#include <QPalette>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

namespace ui {

namespace {

QColor systemColour(Colour colour)
{
    const QPalette system = QApplication::palette();
    switch (colour) {
    // The names cross over: Window takes the palette's Base, while Menu takes its Window.
    case Colour::Window:
        return system.color(QPalette::Base);
    case Colour::Menu:
        return system.color(QPalette::Window);
    case Colour::ButtonFace:
        return system.color(QPalette::Button);
    }
    return system.color(QPalette::Base);
}

} // namespace

void setColour(QWidget& control, Colour colour)
{
    QPalette palette = control.palette();
    // Edits paint with Base and plain widgets with Window, so setting both serves either kind.
    palette.setColor(QPalette::Base, systemColour(colour));
    palette.setColor(QPalette::Window, systemColour(colour));
    control.setPalette(palette);
}

void setTabStop(QWidget& control, bool stop)
{
    // ClickFocus makes Tab skip the control but still lets the mouse focus it.
    control.setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void showReadOnly(QWidget& control, bool readOnly)
{
    static const char* const editablePolicy = "zeltaFocusPolicyWhileEditable";
    setColour(control, readOnly ? Colour::ButtonFace : Colour::Window);
    const QVariant kept = control.property(editablePolicy);
    if (readOnly && !kept.isValid() && (control.focusPolicy() & Qt::TabFocus)) {
        control.setProperty(editablePolicy, int(control.focusPolicy()));
        control.setFocusPolicy(Qt::ClickFocus);
    } else if (!readOnly && kept.isValid()) {
        control.setProperty(editablePolicy, {});
        control.setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
    }
}

bool canFocus(const QWidget& control)
{
    // isVisible is false while any ancestor is hidden, so a control on an unshown form fails here.
    return control.isEnabled() && control.isVisible() && control.focusPolicy() != Qt::NoFocus;
}

bool showAndFocus(QWidget& control)
{
    std::vector<std::pair<QStackedWidget*, QWidget*>> pages;  // innermost first
    for (QWidget* page = &control; page->parentWidget(); page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
            pages.emplace_back(stack, page);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        auto [stack, page] = *it;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
    if (!canFocus(control))
        return false;
    control.setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace ui
