#pragma once

#include "platform/ui/grid/GridColumn.h"

#include <QHeaderView>

#include <vector>

namespace ui {

// Column header that can draw a row of band captions above groups of columns.
// Each section paints its share of its band, so a band spans its columns however
// they are resized or scrolled.
class BandedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit BandedHeader(QWidget* parent = nullptr);

    // bandOfSection[i] is the band of logical section i (-1: none).
    void setBands(std::vector<GridBand> bands, std::vector<int> bandOfSection);
    void setBandsVisible(bool visible);
    bool bandsShown() const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int bandOf(int logicalIndex) const;
    QRect bandRect(int section, const QRect& sectionRect) const;
    void paintBandPart(QPainter* painter, const QRect& sectionPart, int section) const;

    std::vector<GridBand> bands_;
    std::vector<int> bandOfSection_;
    bool bandsVisible_ = true;
};

}  // namespace ui
