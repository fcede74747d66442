/*
 * Switches on the Variant's type to build the value the driver binds, with Null becoming the empty
 * alternative.
 */
#include "platform/data/SqlValue.h"

#include "platform/data/DateTime.h"

namespace data {

sql::Value toSqlValue(const Variant& value)
{
    switch (value.type()) {
    case VariantType::Null: return std::monostate{};
    case VariantType::Integer: return value.toInteger();
    case VariantType::Float: return value.toFloat();
    case VariantType::Text: return value.toText();
    case VariantType::DateTime: return toIsoText(value.toDateTime());
    case VariantType::Boolean: return std::int64_t{value.toBoolean() ? 1 : 0};
    case VariantType::Blob: return value.toBlob();
    }
    // Reached only when type() gives a value outside the enum, which then goes out as Null does.
    return std::monostate{};
}

} // namespace data
