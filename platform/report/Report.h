#pragma once

#include "platform/report/Band.h"
#include "platform/report/Layout.h"
#include "platform/report/RowSource.h"
#include "platform/report/Units.h"

#include <QFont>
#include <QMarginsF>
#include <QRectF>

#include <array>
#include <functional>
#include <memory>

namespace report {

// A band report on an A4 sheet: a page header and a column header on top of every
// page, one detail band per row of its row source, a page footer at the bottom of
// every page. layout() turns it into pages; the output functions paint those.
class Report {
public:
    Report();

    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }

    QMarginsF marginsMillimetres() const { return marginsMm_; }
    void setMarginsMillimetres(const QMarginsF& margins) { marginsMm_ = margins; }

    QSizeF pageSize() const;
    // The area between the margins, where the bands print.
    QRectF printableRect() const;
    double bandWidth() const { return printableRect().width(); }

    // Font of every element whose element and band set none.
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }

    Band& band(BandKind kind);
    const Band& band(BandKind kind) const;
    // An element of any band, by name.
    Element* find(const QString& name);

    RowSource* rows() const { return rows_.get(); }
    void setRows(std::unique_ptr<RowSource> rows) { rows_ = std::move(rows); }

    // Off: a report without rows has no pages at all.
    bool printIfEmpty() const { return printIfEmpty_; }
    void setPrintIfEmpty(bool print) { printIfEmpty_ = print; }

    // Runs at the start of every layout, to fill in what is known only then (a logo, a period).
    void setBeforePrint(std::function<void()> handler) { beforePrint_ = std::move(handler); }

    // Walks the rows from the first one; the row source is left at its end.
    Layout layout();

private:
    Orientation orientation_ = Orientation::Portrait;
    QMarginsF marginsMm_{10.0, 10.0, 10.0, 10.0};
    QFont font_;
    std::array<Band, 4> bands_;
    std::unique_ptr<RowSource> rows_;
    bool printIfEmpty_ = true;
    std::function<void()> beforePrint_;
};

} // namespace report
