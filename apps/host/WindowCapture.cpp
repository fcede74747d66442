#include "apps/host/WindowCapture.h"

#include "platform/ui/Language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// Time for first-show work (queries opening, layouts settling) before the grab.
constexpr int kSettleMilliseconds = 300;
// No capture for this long: the run waits on a window that was saved already.
constexpr int kWatchdogMilliseconds = 30000;

bool isTopLevelWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

QString windowName(const QWidget& window)
{
    const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                       : window.objectName();
    return QString(name).replace(QLatin1Char(':'), QLatin1Char('_'));
}

// Clicks a list screen's button when it is there and enabled; the window it opens
// (preview, editor, filter dialog) is captured in turn before the click returns.
void clickIfEnabled(QWidget& window, const char* button)
{
    auto* found = window.findChild<QAbstractButton*>(QString::fromLatin1(button));
    if (found && found->isEnabled())
        found->click();
}

// A list that compares its selected records compares them all.
void compareEveryRow(QWidget& window)
{
    auto* compare = window.findChild<QAbstractButton*>(QStringLiteral("B_Comparar"));
    if (!compare || !compare->isEnabled())
        return;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (view->window() == &window && view->selectionMode() == QAbstractItemView::ExtendedSelection)
            view->selectAll();
    compare->click();
}

// Closing a question box is its Cancel: the close prompt of an editor would then keep
// the editor open for ever. "No" lets the window go without saving anything.
void answer(QWidget& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window))
        if (QAbstractButton* no = box->button(QMessageBox::No)) {
            no->click();
            return;
        }
    window.close();
}

// The tab widgets inside `root` that no other tab widget inside `root` holds; those of
// windows `root` owns (an editor opened from a list) are theirs.
QList<QTabWidget*> outermostTabWidgets(QWidget& root)
{
    QList<QTabWidget*> outermost;
    for (QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
        if (tabs->window() != root.window())
            continue;
        QWidget* holder = tabs->parentWidget();
        while (holder != &root && !qobject_cast<QTabWidget*>(holder))
            holder = holder->parentWidget();
        if (holder == &root)
            outermost.append(tabs);
    }
    return outermost;
}

QString languageCode(ui::Language language)
{
    switch (language) {
    case ui::Language::Portuguese: return QStringLiteral("pt");
    case ui::Language::Spanish: return QStringLiteral("es");
    case ui::Language::English: return QStringLiteral("en");
    }
    return {};
}

// The session's language comes back when the walk through the languages ends.
class LanguageKept {
public:
    LanguageKept() : language_(ui::LanguageDispatcher::instance().activeLanguage()) {}
    ~LanguageKept() { ui::LanguageDispatcher::instance().setActiveLanguage(language_); }
    LanguageKept(const LanguageKept&) = delete;
    LanguageKept& operator=(const LanguageKept&) = delete;

private:
    ui::Language language_;
};

} // namespace

WindowCapture::WindowCapture(QString folder, std::vector<ui::Language> languages, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), languages_(std::move(languages))
{
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(kWatchdogMilliseconds);
    connect(&watchdog_, &QTimer::timeout, this, [this] { giveUp(); });
    watchdog_.start();
}

// The nested event loops of modal windows cannot be unwound from here: the files
// written so far are listed and the process ends at once.
void WindowCapture::giveUp() const
{
    for (const QString& file : written_)
        std::cout << file.toStdString() << '\n';
    QStringList open;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            open.append(windowName(*window) + QStringLiteral(" (\"") + window->windowTitle() + QStringLiteral("\")"));
    std::cerr << "zelta_host: a gravação das telas parou: nenhuma janela nova em " << kWatchdogMilliseconds / 1000
              << " s; "
              << (open.isEmpty() ? QStringLiteral("uma janela modal espera sem estar na tela (veja os erros gravados acima)")
                                 : QStringLiteral("continuam abertas: ") + open.join(QStringLiteral(", ")))
                     .toStdString();
    std::cerr << std::endl;
    std::cout.flush();
    std::_Exit(1);
}

bool WindowCapture::eventFilter(QObject* watched, QEvent* event)
{
    // A shared window (the error dialog) shown again is captured again.
    if (event->type() == QEvent::Hide)
        seen_.remove(watched);
    if (event->type() == QEvent::Show && watched->isWidgetType() && !seen_.contains(watched)) {
        auto* window = static_cast<QWidget*>(watched);
        if (isTopLevelWindow(*window)) {
            seen_.insert(watched);
            captureWhenOnTop(window);
        }
    }
    return QObject::eventFilter(watched, event);
}

// A window opened from inside a modal window's first show (an error box while a list
// opens its query) is on top until it closes: the modal one beneath is closed only
// when its own loop runs, since a dialog hidden before its loop starts waits for ever.
void WindowCapture::captureWhenOnTop(QWidget* window)
{
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(kSettleMilliseconds, this, [this, guarded] {
        if (!guarded)
            return;
        const QWidget* modal = QApplication::activeModalWidget();
        if (guarded->isModal() && modal && modal != guarded)
            captureWhenOnTop(guarded);
        else
            captureAndClose(guarded);
    });
}

void WindowCapture::captureAndClose(QWidget* window)
{
    const QString name = windowName(*window);
    if (outermostTabWidgets(*window).isEmpty())
        save(*window, name);
    else
        captureEveryPage(*window, name);
    clickIfEnabled(*window, "B_Print");
    compareEveryRow(*window);
    clickIfEnabled(*window, "B_Altera");
    clickIfEnabled(*window, "B_Filtro");
    clickIfEnabled(*window, "B_Historico");
    answer(*window);
}

void WindowCapture::captureEveryPage(QWidget& window, const QString& name)
{
    const LanguageKept sessionLanguage;
    for (const ui::Language language : languages_) {
        ui::LanguageDispatcher::instance().setActiveLanguage(language);
        for (QTabWidget* tabs : outermostTabWidgets(window))
            capturePages(window, *tabs, name + QLatin1Char('_') + languageCode(language));
    }
}

void WindowCapture::capturePages(QWidget& window, QTabWidget& tabs, const QString& path)
{
    for (int page = 0; page < tabs.count(); ++page) {
        if (!tabs.isTabVisible(page))
            continue;
        tabs.setCurrentIndex(page);
        const QString pagePath = path + QLatin1Char('_') + tabs.widget(page)->objectName();
        save(window, pagePath);
        for (QTabWidget* inner : outermostTabWidgets(*tabs.widget(page)))
            capturePages(window, *inner, pagePath);
    }
}

void WindowCapture::save(QWidget& window, const QString& name)
{
    // A page just made current lays itself out before it is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QString file = QDir(folder_).filePath(
        QStringLiteral("%1_%2.png").arg(written_.size() + failures_.size() + 1, 2, 10, QLatin1Char('0')).arg(name));
    watchdog_.start();
    if (window.grab().save(file))
        written_.append(file);
    else
        failures_.append(file);
}
