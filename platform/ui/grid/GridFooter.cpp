/*
 * Paints the summary texts straight from the header's live geometry: no positions are kept, so a
 * repaint asks the header afresh where a section stands. The stored state is texts_, keyed by
 * logical column, which is why a text stays with its column when sections are moved. A changed
 * text or a signal from the header merely schedules a repaint, and paintEvent() does the placing
 * through cellRect().
 */
#include "platform/ui/grid/GridFooter.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionFrame>

namespace ui {

GridFooter::GridFooter(QHeaderView* header, QWidget* parent) : QWidget(parent), header_(header)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const auto repaint = [this] { update(); };
    connect(header_, &QHeaderView::sectionResized, this, repaint);
    connect(header_, &QHeaderView::sectionMoved, this, repaint);
    connect(header_, &QHeaderView::geometriesChanged, this, repaint);
    connect(header_, &QHeaderView::sectionCountChanged, this, repaint);
}

void GridFooter::setText(int logicalColumn, const QString& text)
{
    texts_[logicalColumn] = text;
    update();
}

QString GridFooter::text(int logicalColumn) const
{
    return texts_.value(logicalColumn);
}

QSize GridFooter::sizeHint() const
{
    return {0, fontMetrics().height() + 8};
}

// Section positions are relative to the header's viewport, which need not start
// where the footer does (the view's frame, a vertical header).
QRect GridFooter::cellRect(int logicalColumn) const
{
    // With the header's viewport at global x 130 and the footer at 100 the shift is 30, so a
    // section at 200, 80 wide, gives a cell at x 233, 74 wide.
    const int viewportShift = header_->viewport()->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    const int x = header_->sectionViewportPosition(logicalColumn) + viewportShift;
    return QRect(x, 0, header_->sectionSize(logicalColumn), height()).adjusted(3, 2, -3, -2);
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.setPen(palette().windowText().color());
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
        // A hidden section has size 0, which cellRect() would turn into a negative width.
        if (header_->isSectionHidden(it.key()))
            continue;
        const QRect cell = cellRect(it.key());
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = cell;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, it.value());
    }
}

}  // namespace ui
