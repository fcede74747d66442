#pragma once

#include "platform/data/Variant.h"

#include <QDateTime>
#include <QString>

#include <string>

// The data layer speaks UTF-8 strings and day numbers (day 0 = 1899-12-30, the time
// as the fraction of the day); the controls speak QString and QDateTime.
namespace ui {

inline QString toQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text)
{
    return text.toStdString();
}

QDateTime toQDateTime(double dayNumber);
double toDayNumber(const QDateTime& dateTime);

} // namespace ui
