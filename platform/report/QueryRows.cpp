/*
 * Passes row-source calls on to the wrapped query, converting field names and display texts
 * between QString and UTF-8 std::string.
 */
#include "platform/report/QueryRows.h"

#include "platform/data/Query.h"

namespace report {

void QueryRows::first()
{
    query_.first();
}

bool QueryRows::eof() const
{
    return query_.eof();
}

void QueryRows::next()
{
    query_.next();
}

QString QueryRows::displayText(const QString& field) const
{
    return QString::fromStdString(query_.fieldByName(field.toStdString()).displayText());
}

} // namespace report
