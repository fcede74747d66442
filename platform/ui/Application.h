#pragma once

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <vector>

class QWidget;

namespace ui {

// The plug-in's application object. The host owns the QApplication; this wraps it,
// owns the forms handed to it and routes every exception that escapes a handler to one
// installable handler. The silent abort never reaches that handler.
class Application {
public:
    using ExceptionHandler = std::function<void(const std::exception&)>;

    static Application& instance();

    // Replaces the handler of unhandled exceptions; an empty handler restores the
    // default one, which shows the message in an error box.
    void setExceptionHandler(ExceptionHandler handler);
    void handleException(std::exception_ptr error);

    void processMessages();

    // The application deletes adopted forms in destroyForms() (or at its own end).
    void adopt(QWidget* form);
    void destroyForms();

private:
    Application() = default;
    ~Application();

    ExceptionHandler handler_;
    std::vector<QPointer<QWidget>> forms_;
};

// Runs a handler the way every slot of a form must run: whatever it throws goes to the
// application's exception handler instead of unwinding through Qt.
template <typename Handler>
void guard(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        Application::instance().handleException(std::current_exception());
    }
}

// connect() whose slot runs through guard(). The slot stays quiet while the context is
// being destroyed below the class that connected it: a dialog destroyed while shown
// hides itself, and its editors finish their editing when the form's own members are
// already gone.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    const QMetaObject* connectedAs = context->metaObject();
    return QObject::connect(sender, signal, context, [context, connectedAs, handler](auto&&...) {
        if (context->metaObject()->inherits(connectedAs))
            guard(handler);
    });
}

// Shows the hourglass while alive; the cursor comes back on every path out of the scope.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace ui
