/*
 * Gives the A4 sheet in report units, with width and height swapped for landscape.
 */
#include "platform/report/Units.h"

namespace report {

QSizeF a4PageSize(Orientation orientation)
{
    const QSizeF portrait(unitsFromMillimetres(210.0), unitsFromMillimetres(297.0));
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

} // namespace report
