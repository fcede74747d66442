#pragma once

#include "platform/data/Variant.h"
#include "platform/sql/Value.h"

namespace data {

// Crossing the driver boundary: dates travel as ISO text, booleans as 0 / 1.
sql::Value toSqlValue(const Variant& value);

} // namespace data
