/*
 * Keeps the one Dialogs service, created on first use, through which modal forms run; installing
 * another hands the old one to the caller, and installing null brings back a new QtDialogs.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/QtDialogs.h"

namespace ui {

namespace {

std::unique_ptr<Dialogs>& installed()
{
    static std::unique_ptr<Dialogs> service = std::make_unique<QtDialogs>();
    return service;
}

} // namespace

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
