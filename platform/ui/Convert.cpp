/*
 * Converts between day numbers and QDateTime through separate calendar and clock parts, down to
 * the millisecond.
 */
#include "platform/ui/Convert.h"

#include "platform/data/DateTime.h"

namespace ui {

QDateTime toQDateTime(double dayNumber)
{
    // With day 0 at 1899-12-30, 1.5 becomes 1899-12-31 12:00.
    const data::DateTimeParts p = data::decodeDateTime(dayNumber);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.millisecond));
}

double toDayNumber(const QDateTime& dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return data::encodeDateTime({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()});
}

} // namespace ui
