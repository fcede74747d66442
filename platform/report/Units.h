#pragma once

#include <QSizeF>

namespace report {

// Report units are pixels of a 96-dpi screen, the units the listing layouts were
// designed in (column widths come straight from grid columns, and the footer fields
// move by 328 when an A4 page turns landscape: the growth of its width in these units).
inline constexpr double kUnitsPerInch = 96.0;

inline constexpr double unitsFromMillimetres(double millimetres)
{
    return millimetres * kUnitsPerInch / 25.4;
}

enum class Orientation { Portrait, Landscape };

// A4 in report units, turned as asked.
QSizeF a4PageSize(Orientation orientation);

} // namespace report
