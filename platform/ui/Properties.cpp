#include "platform/ui/Properties.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

QColor systemColour(Colour colour)
{
    const QPalette system = QApplication::palette();
    switch (colour) {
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
    palette.setColor(QPalette::Base, systemColour(colour));
    palette.setColor(QPalette::Window, systemColour(colour));
    control.setPalette(palette);
}

void setTabStop(QWidget& control, bool stop)
{
    control.setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void showReadOnly(QWidget& control, bool readOnly)
{
    static const char* const passedBy = "zeltaTabStopWhileEditable";
    setColour(control, readOnly ? Colour::ButtonFace : Colour::Window);
    if (readOnly && control.focusPolicy() == Qt::StrongFocus) {
        control.setProperty(passedBy, true);
        setTabStop(control, false);
    } else if (!readOnly && control.property(passedBy).toBool()) {
        control.setProperty(passedBy, {});
        setTabStop(control, true);
    }
}

bool canFocus(const QWidget& control)
{
    return control.isEnabled() && control.isVisible() && control.focusPolicy() != Qt::NoFocus;
}

} // namespace ui
