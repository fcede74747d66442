#pragma once

#include "platform/report/Band.h"
#include "platform/report/Element.h"
#include "platform/report/Units.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace report {

// The laid-out report: what each page prints and where. Rectangles are in report
// units from the sheet's top-left corner. Preview, printer and PDF all paint this,
// and tests read it.
struct PlacedElement {
    QString name;
    BandKind band = BandKind::Detail;
    ElementKind kind = ElementKind::Label;
    QString text; // what prints: caption, field text, or the system field's text
    QRectF rect;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor background;
    QImage image;
};

struct PlacedBand {
    BandKind kind = BandKind::Detail;
    QRectF rect;
    QColor background;
    bool topRule = false;
};

struct Page {
    int number = 0;
    std::vector<PlacedBand> bands;
    std::vector<PlacedElement> elements;

    // First element placed under that name (a detail element repeats once per row).
    const PlacedElement* find(const QString& name) const;
};

struct Layout {
    Orientation orientation = Orientation::Portrait;
    QSizeF pageSize;
    std::vector<Page> pages;
};

} // namespace report
