#include "platform/data/SqlValue.h"

#include <cmath>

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
    return std::monostate{};
}

namespace {

Variant fromInteger(std::int64_t v, FieldType type)
{
    switch (type) {
    case FieldType::Float: return static_cast<double>(v);
    case FieldType::DateTime: return Variant::dateTime(static_cast<double>(v));
    case FieldType::Boolean: return v != 0;
    default: return v;
    }
}

Variant fromFloat(double v, FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        if (std::trunc(v) == v && std::fabs(v) < 9e18)
            return static_cast<std::int64_t>(v);
        return v;
    case FieldType::DateTime: return Variant::dateTime(v);
    case FieldType::Boolean: return v != 0;
    default: return v;
    }
}

Variant fromText(std::string&& v, FieldType type)
{
    if (type == FieldType::DateTime)
        if (const auto dateTime = fromIsoText(v))
            return Variant::dateTime(*dateTime);
    return std::move(v);
}

} // namespace

Variant fromSqlValue(sql::Value&& value, FieldType type)
{
    switch (value.index()) {
    case 1: return fromInteger(std::get<std::int64_t>(value), type);
    case 2: return fromFloat(std::get<double>(value), type);
    case 3: return fromText(std::move(std::get<std::string>(value)), type);
    case 4: return std::move(std::get<sql::Blob>(value));
    default: return {};
    }
}

} // namespace data
