/*
 * Draws a horizontal header in two halves, band captions above column captions. Qt paints one
 * section at a time, so paintSection splits the rectangle, bandRect finds the full extent of the
 * section's band, and paintBandPart draws the whole band clipped to that section's slice. The
 * slices then join into one continuous caption.
 */
#include "platform/ui/grid/BandedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace ui {

BandedHeader::BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

void BandedHeader::setBands(std::vector<GridBand> bands, std::vector<int> bandOfSection)
{
    bands_ = std::move(bands);
    bandOfSection_ = std::move(bandOfSection);
    // The height hint depends on whether there are bands, so the layout must ask again; a repaint
    // alone would keep the old height.
    updateGeometry();
    viewport()->update();
}

void BandedHeader::setBandsVisible(bool visible)
{
    bandsVisible_ = visible;
    updateGeometry();
    viewport()->update();
}

bool BandedHeader::bandsShown() const
{
    return bandsVisible_ && !bands_.empty();
}

QSize BandedHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (bandsShown())
        size.setHeight(size.height() * 2);
    return size;
}

int BandedHeader::bandOf(int logicalIndex) const
{
    // Every index that fails a check becomes -1, so callers may index bands_ with any result from
    // 0 up.
    if (logicalIndex < 0 || logicalIndex >= int(bandOfSection_.size()))
        return -1;
    const int band = bandOfSection_[logicalIndex];
    return band >= 0 && band < int(bands_.size()) ? band : -1;
}

// The band spans the contiguous visible sections around this one that share its band.
QRect BandedHeader::bandRect(int section, const QRect& sectionRect) const
{
    const int band = bandOf(section);
    int left = sectionRect.left();
    int right = sectionRect.right();
    const int visual = visualIndex(section);
    // Walks in visual order because columns can be moved. Hidden sections are skipped and do not
    // end the band. With widths 50, 60 and 40 in one band, the middle section at 50..109 grows to
    // 0..149. Neighbours without a band share -1, so they merge into one blank area.
    for (int v = visual - 1; v >= 0; --v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical))
            continue;
        if (bandOf(logical) != band)
            break;
        left -= sectionSize(logical);
    }
    for (int v = visual + 1; v < count(); ++v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical))
            continue;
        if (bandOf(logical) != band)
            break;
        right += sectionSize(logical);
    }
    return QRect(QPoint(left, sectionRect.top()), QPoint(right, sectionRect.bottom()));
}

void BandedHeader::paintBandPart(QPainter* painter, const QRect& sectionPart, int section) const
{
    const int band = bandOf(section);
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = bandRect(section, sectionPart);
    // Section and position are the same for every slice, so each draws an identical picture and no
    // borders show inside a band.
    option.section = 0;
    option.position = QStyleOptionHeader::Middle;
    // A band that is not visible keeps its space but loses its caption.
    option.text = band >= 0 && bands_[band].visible ? bands_[band].caption : QString();
    option.textAlignment = Qt::AlignCenter;
    painter->save();
    // Without the clip, each slice would paint over its neighbours.
    painter->setClipRect(sectionPart);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

void BandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!bandsShown()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The column half takes the odd pixel: a height of 25 splits into 12 and 13.
    const int half = rect.height() / 2;
    const QRect bandPart(rect.left(), rect.top(), rect.width(), half);
    const QRect columnPart(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    paintBandPart(painter, bandPart, logicalIndex);
    painter->save();
    painter->setClipRect(columnPart);
    QHeaderView::paintSection(painter, columnPart, logicalIndex);
    painter->restore();
}

}  // namespace ui
