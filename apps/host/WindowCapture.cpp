#include "apps/host/WindowCapture.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Time for first-show work (queries opening, layouts settling) before the grab.
constexpr int kSettleMilliseconds = 300;

bool isTopLevelWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// A list screen's print button opens the preview of its listing, which is captured in turn.
void printListing(QWidget& window)
{
    auto* print = window.findChild<QAbstractButton*>(QStringLiteral("B_Print"));
    if (print && print->isEnabled())
        print->click();
}

} // namespace

WindowCapture::WindowCapture(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {}

bool WindowCapture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && !seen_.contains(watched)) {
        auto* window = static_cast<QWidget*>(watched);
        if (isTopLevelWindow(*window)) {
            seen_.insert(watched);
            QPointer<QWidget> guarded(window);
            QTimer::singleShot(kSettleMilliseconds, this, [this, guarded] {
                if (guarded)
                    captureAndClose(guarded);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowCapture::captureAndClose(QWidget* window)
{
    const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                        : window->objectName();
    const QString safeName = QString(name).replace(QLatin1Char(':'), QLatin1Char('_'));
    const QString file = QDir(folder_).filePath(
        QStringLiteral("%1_%2.png").arg(written_.size() + failures_.size() + 1, 2, 10, QLatin1Char('0')).arg(safeName));
    if (window->grab().save(file))
        written_.append(file);
    else
        failures_.append(file);
    printListing(*window);
    window->close();
}
