#include "platform/ui/WindowSize.h"

#include "platform/ui/grid/DataGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

void settleLayouts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Brings each page of `tabs` forward in turn, its inner pages too, widening `needed`.
void visitPages(QWidget& window, QTabWidget& tabs, QSize& needed)
{
    const QSignalBlocker quiet(tabs);
    const int shown = tabs.currentIndex();
    for (int page = 0; page < tabs.count(); ++page) {
        if (!tabs.isTabVisible(page))
            continue;
        tabs.setCurrentIndex(page);
        settleLayouts();
        needed = needed.expandedTo(window.minimumSizeHint());
        for (QTabWidget* inner : tabs.widget(page)->findChildren<QTabWidget*>())
            if (inner->window() == &window)
                visitPages(window, *inner, needed);
    }
    tabs.setCurrentIndex(shown);
}

bool remembers = false;

QString settingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("windows.ini"));
}

// The grids whose columns are remembered: named ones, on this window.
std::vector<DataGrid*> namedGrids(const QWidget& window)
{
    std::vector<DataGrid*> grids;
    for (DataGrid* grid : window.findChildren<DataGrid*>())
        if (!grid->objectName().isEmpty() && grid->window() == &window)
            grids.push_back(grid);
    return grids;
}

QString columnKey(const DataGrid& grid, int column)
{
    return grid.objectName() + QLatin1Char('/') + grid.column(column).name;
}

// Within the screen it was on, or the primary one, and at least as large as it needs.
void keepOnScreen(QWidget& window)
{
    QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = window.size().boundedTo(room.size()).expandedTo(window.minimumSize());
    QPoint place = window.pos();
    place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    window.setGeometry(QRect(place, size));
}

} // namespace

void setRemembersWindows(bool remember)
{
    remembers = remember;
}

void restoreWindow(QWidget& window)
{
    if (!remembers || window.objectName().isEmpty())
        return;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.beginGroup(window.objectName());
    const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
    if (!geometry.isEmpty() && window.restoreGeometry(geometry))
        keepOnScreen(window);
    settings.beginGroup(QStringLiteral("columns"));
    for (DataGrid* grid : namedGrids(window))
        for (int column = 0; column < grid->columnCount(); ++column) {
            const int width = settings.value(columnKey(*grid, column), 0).toInt();
            if (width > 0)
                grid->setColumnWidth(column, width);
        }
}

void rememberWindow(const QWidget& window)
{
    if (!remembers || window.objectName().isEmpty())
        return;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.beginGroup(window.objectName());
    settings.setValue(QStringLiteral("geometry"), window.saveGeometry());
    settings.beginGroup(QStringLiteral("columns"));
    for (const DataGrid* grid : namedGrids(window))
        for (int column = 0; column < grid->columnCount(); ++column)
            if (!grid->view()->header()->isSectionHidden(column))
                settings.setValue(columnKey(*grid, column), grid->view()->header()->sectionSize(column));
}

void fitEveryPage(QWidget& window)
{
    std::vector<QTabWidget*> outermost;
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        QWidget* holder = tabs->parentWidget();
        while (holder != &window && !qobject_cast<QTabWidget*>(holder))
            holder = holder->parentWidget();
        if (holder == &window)
            outermost.push_back(tabs);
    }
    if (outermost.empty())
        return;
    QSize needed = window.minimumSizeHint();
    for (QTabWidget* tabs : outermost)
        visitPages(window, *tabs, needed);
    settleLayouts();
    window.setMinimumSize(needed);
    // As tall as the pages need, however much room the grids would like.
    window.resize(std::max(window.width(), needed.width()), needed.height());
}

} // namespace ui
