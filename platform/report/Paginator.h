#pragma once

#include "platform/report/Layout.h"

#include <QDateTime>

namespace report {

class Report;

// The layout pass: prints the page header and column header at the top of a page,
// then detail bands row after row until the next one would run into the page
// footer, then the footer, and starts the next page. A detail band taller than a
// whole page still gets a page of its own (clipped) rather than none.
class Paginator {
public:
    Paginator(const Report& report, const QDateTime& printedAt);

    Layout run();

private:
    // A band's elements placed relative to the band, and the height it takes.
    struct Arranged {
        std::vector<PlacedElement> elements;
        double height = 0.0;
    };

    bool hasRows() const;
    void printRows();
    void startPage();
    void finishPage();
    void put(const Band& band, Arranged arranged, double top);
    Arranged arrange(const Band& band) const;
    PlacedElement place(const Band& band, const Element& element) const;
    QString textOf(const Element& element) const;
    QFont fontOf(const Band& band, const Element& element) const;
    double leftOf(const Element& element) const;

    const Report& report_;
    QString printedAt_;
    QRectF printable_;
    Layout layout_;
    double y_ = 0.0;
    double bodyTop_ = 0.0;
};

} // namespace report
