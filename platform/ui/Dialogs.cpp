#include "platform/ui/Dialogs.h"

#include "platform/ui/QtDialogs.h"

#include <QCoreApplication>

namespace ui {

namespace {

std::unique_ptr<Dialogs>& installed()
{
    static std::unique_ptr<Dialogs> service = std::make_unique<QtDialogs>();
    return service;
}

} // namespace

QString shownText(const QString& text)
{
    return text.isEmpty() ? text : QCoreApplication::translate("Dialogs", text.toUtf8().constData());
}

Dialogs& dialogs()
{
    return *installed();
}

std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> service)
{
    if (!service)
        service = std::make_unique<QtDialogs>();
    installed().swap(service);
    return service;
}

int showModal(QDialog& dialog)
{
    return dialogs().showModal(dialog);
}

} // namespace ui
