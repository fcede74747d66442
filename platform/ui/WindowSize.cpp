#include "platform/ui/WindowSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>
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

} // namespace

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
