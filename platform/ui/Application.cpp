#include "platform/ui/Application.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace ui {

namespace {

void showInErrorBox(const std::exception& error)
{
    dialogs().error(QString::fromUtf8(error.what()));
}

} // namespace

Application& Application::instance()
{
    static Application application;
    return application;
}

Application::~Application()
{
    // Widgets can only be deleted while the host's QApplication still exists.
    if (QCoreApplication::instance())
        destroyForms();
}

void Application::setExceptionHandler(ExceptionHandler handler)
{
    handler_ = std::move(handler);
}

void Application::handleException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const data::EAbort&) {
        // The refusal has shown its own message already.
    } catch (const std::exception& e) {
        try {
            (handler_ ? handler_ : ExceptionHandler(showInErrorBox))(e);
        } catch (...) {
            // A failing handler must not take the event loop down with it.
            qWarning("exception handler failed while reporting: %s", e.what());
        }
    } catch (...) {
        qWarning("unknown exception reached the application");
    }
}

void Application::processMessages()
{
    QCoreApplication::processEvents();
}

void Application::adopt(QWidget* form)
{
    forms_.emplace_back(form);
}

void Application::destroyForms()
{
    for (QPointer<QWidget>& form : forms_)
        delete form.data();
    forms_.clear();
}

HourglassCursor::HourglassCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace ui
