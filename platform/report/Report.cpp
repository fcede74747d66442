/*
 * Holds the report's settings and geometry and hands the page making to Paginator. Margins are
 * kept in millimetres and converted to report units on each call of printableRect(), so a change
 * of margins or orientation shows at the next call.
 */
#include "platform/report/Report.h"

#include "platform/report/Paginator.h"

#include <QDateTime>

namespace report {

Report::Report()
    : font_(QStringLiteral("Arial"))
    , bands_{Band(BandKind::PageHeader), Band(BandKind::ColumnHeader), Band(BandKind::Detail),
             Band(BandKind::PageFooter)}
{
    font_.setPixelSize(13);
}

QSizeF Report::pageSize() const
{
    return a4PageSize(orientation_);
}

QRectF Report::printableRect() const
{
    const QMarginsF margins(unitsFromMillimetres(marginsMm_.left()), unitsFromMillimetres(marginsMm_.top()),
                            unitsFromMillimetres(marginsMm_.right()), unitsFromMillimetres(marginsMm_.bottom()));
    return QRectF(QPointF(0.0, 0.0), pageSize()).marginsRemoved(margins);
}

Band& Report::band(BandKind kind)
{
    // The enumerator's value is the index, so the constructor has to list the bands in BandKind's
    // order.
    return bands_[static_cast<std::size_t>(kind)];
}

const Band& Report::band(BandKind kind) const
{
    return bands_[static_cast<std::size_t>(kind)];
}

Element* Report::find(const QString& name)
{
    for (Band& band : bands_) {
        if (Element* element = band.find(name))
            return element;
    }
    return nullptr;
}

Layout Report::layout()
{
    // Runs before the Paginator is made, so what the handler changes counts in this layout.
    if (beforePrint_)
        beforePrint_();
    return Paginator(*this, QDateTime::currentDateTime()).run();
}

} // namespace report
