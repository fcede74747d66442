/*
 * Shows a laid-out report one page at a time and lets the user print it or save it as PDF. Page
 * changes, zoom choices and viewport resizes lead to render(), which paints the current page into
 * a label inside the scroll area; updateActions() then brings the buttons and page text in line
 * after a page change. The zoom setting lives only in the toolbar's combo box, so the toolbar must
 * be built before anything is rendered.
 */
#include "platform/report/PreviewDialog.h"

#include "platform/report/Error.h"
#include "platform/report/Output.h"
#include "platform/report/PagePainter.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace report {

namespace {
// Indexes of the first two entries in the zoom box. The percentages follow in array order, so a
// new fitting mode has to change this enum, the items added in buildToolBar() and the offset in
// zoom() together.
enum ZoomChoice { WholePage, PageWidth };
constexpr int kZoomPercents[] = {50, 75, 100, 150, 200};
constexpr int kSheetBorder = 16; // grey seen around the sheet when it fits
} // namespace

PreviewDialog::PreviewDialog(Layout layout, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , layout_(std::move(layout))
{
    setWindowTitle(tr("Visualização do relatório"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(buildToolBar());
    sheet_ = new QLabel;
    sheet_->setObjectName(QStringLiteral("sheet"));
    scroll_ = new QScrollArea;
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(sheet_);
    // Installed once zoomBox_, sheet_ and scroll_ are set, because a resize caught by the filter
    // uses all three.
    scroll_->viewport()->installEventFilter(this);
    box->addWidget(scroll_);
    resize(900, 720);
    render();
    updateActions();
}

// The dialog owns the action as its parent. The shortcut works once buildToolBar() has put the
// action on the bar; an empty key sequence means no shortcut.
QAction* PreviewDialog::addAction(const QString& name, const QString& text, const QKeySequence& key)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(key);
    return action;
}

QWidget* PreviewDialog::buildToolBar()
{
    auto* bar = new QToolBar;
    first_ = addAction(QStringLiteral("firstPage"), tr("Primeira"), QKeySequence(Qt::CTRL | Qt::Key_Home));
    previous_ = addAction(QStringLiteral("previousPage"), tr("Anterior"), QKeySequence(Qt::Key_PageUp));
    next_ = addAction(QStringLiteral("nextPage"), tr("Próxima"), QKeySequence(Qt::Key_PageDown));
    last_ = addAction(QStringLiteral("lastPage"), tr("Última"), QKeySequence(Qt::CTRL | Qt::Key_End));
    print_ = addAction(QStringLiteral("print"), tr("Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P));
    savePdf_ = addAction(QStringLiteral("savePdf"), tr("Salvar PDF"), QKeySequence());
    auto* close = addAction(QStringLiteral("close"), tr("Fechar"), QKeySequence());
    pageNumber_ = new QLabel;
    pageNumber_->setObjectName(QStringLiteral("pageNumber"));
    pageNumber_->setContentsMargins(8, 0, 8, 0);
    zoomBox_ = new QComboBox;
    zoomBox_->setObjectName(QStringLiteral("zoom"));
    zoomBox_->addItems({tr("Página inteira"), tr("Largura da página")});
    for (int percent : kZoomPercents)
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent));

    bar->addActions({first_, previous_});
    bar->addWidget(pageNumber_);
    bar->addActions({next_, last_});
    bar->addSeparator();
    bar->addWidget(zoomBox_);
    bar->addSeparator();
    bar->addActions({print_, savePdf_, close});

    connect(first_, &QAction::triggered, this, [this] { showPage(0); });
    connect(previous_, &QAction::triggered, this, [this] { showPage(current_ - 1); });
    connect(next_, &QAction::triggered, this, [this] { showPage(current_ + 1); });
    connect(last_, &QAction::triggered, this, [this] { showPage(static_cast<int>(layout_.pages.size()) - 1); });
    connect(print_, &QAction::triggered, this, &PreviewDialog::printReport);
    connect(savePdf_, &QAction::triggered, this, &PreviewDialog::savePdf);
    connect(close, &QAction::triggered, this, &QDialog::reject);
    // Connected after the items are added: the first item moves the index from -1 to 0, which
    // would call render() while sheet_ is still null.
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, &PreviewDialog::render);
    return bar;
}

void PreviewDialog::showPage(int index)
{
    const int pages = static_cast<int>(layout_.pages.size());
    // Out-of-range requests are ignored, so the navigation buttons can pass current_ - 1 or
    // current_ + 1 unchecked. Without pages every index is refused.
    if (index < 0 || index >= pages || index == current_)
        return;
    current_ = index;
    render();
    updateActions();
}

double PreviewDialog::zoom() const
{
    const int choice = zoomBox_->currentIndex();
    if (zoomFollowsWindow())
        return fittingZoom(choice == WholePage);
    // Index 2 is the first percentage: 2 - 1 - 1 = 0 picks 50, a zoom of 0.5. Index 4 picks 100, a
    // zoom of 1.0.
    return kZoomPercents[choice - PageWidth - 1] / 100.0;
}

double PreviewDialog::fittingZoom(bool wholePage) const
{
    // The border is a total for both sides, so a centred sheet that fits shows about 8 pixels on
    // each.
    const QSize room = scroll_->viewport()->size() - QSize(kSheetBorder, kSheetBorder);
    const double byWidth = room.width() / layout_.pageSize.width();
    const double byHeight = room.height() / layout_.pageSize.height();
    // A viewport of 816 by 616 leaves 800 by 600. For a sheet of 800 by 1200 units that is 1.0 by
    // width and 0.5 by height, so the whole page takes 0.5 and the page width 1.0. The floor keeps
    // the zoom positive when the viewport is smaller than the border.
    return std::max(0.05, wholePage ? std::min(byWidth, byHeight) : byWidth);
}

bool PreviewDialog::zoomFollowsWindow() const
{
    return zoomBox_->currentIndex() == WholePage || zoomBox_->currentIndex() == PageWidth;
}

// The fitting zoom follows the room the sheet has, known only once the viewport is laid out.
bool PreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A fixed percentage does not depend on the window, so a resize then needs no new rendering.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && zoomFollowsWindow())
        render();
    // The event is passed on rather than consumed, so the viewport still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

void PreviewDialog::render()
{
    // Without pages there is nothing for current_ to index, so a message takes the place of the
    // sheet.
    if (layout_.pages.empty()) {
        sheet_->setText(tr("Nada a imprimir."));
        sheet_->adjustSize();
        return;
    }
    const QImage page = renderPage(layout_.pages[current_], layout_.pageSize, zoom());
    sheet_->setPixmap(QPixmap::fromImage(page));
    // The scroll area does not resize its widget by default, so the label takes the image's size
    // here for the scroll bars to match.
    sheet_->resize(page.size());
}

void PreviewDialog::updateActions()
{
    const int pages = static_cast<int>(layout_.pages.size());
    first_->setEnabled(current_ > 0);
    previous_->setEnabled(current_ > 0);
    // Without pages this is 0 + 1 < 0, so forward navigation is off as well.
    next_->setEnabled(current_ + 1 < pages);
    last_->setEnabled(current_ + 1 < pages);
    print_->setEnabled(pages > 0);
    savePdf_->setEnabled(pages > 0);
    pageNumber_->setText(pages > 0 ? tr("Página %1 de %2").arg(current_ + 1).arg(pages) : QString());
}

void PreviewDialog::printReport()
{
    // Exceptions must not travel out of a slot through Qt's event loop, so the failure is shown
    // here. Cancelling the dialog is no error and needs no message.
    try {
        printWithDialog(layout_, this);
    } catch (const Error& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
    }
}

void PreviewDialog::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Salvar como PDF"), QString(),
                                                      tr("Arquivos PDF (*.pdf)"));
    // The file dialog returns an empty path when the user cancels.
    if (path.isEmpty())
        return;
    try {
        writePdf(layout_, path);
    } catch (const Error& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
    }
}

} // namespace report
