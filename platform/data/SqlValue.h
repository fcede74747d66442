#pragma once

#include "platform/data/FieldType.h"
#include "platform/data/Variant.h"
#include "platform/sql/Value.h"

namespace data {

// Crossing the driver boundary: dates travel as ISO text, booleans as 0 / 1.
sql::Value toSqlValue(const Variant& value);
// A column value as a field of `type` holds it.
Variant fromSqlValue(sql::Value&& value, FieldType type);

} // namespace data
