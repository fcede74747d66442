/*
 * Stores a parameter's value, type and bound mark together: the setters and clear go through
 * assign, so a value set to Null still counts as given.
 */
#include "platform/data/Param.h"

namespace data {

Param::Param(std::string name, FieldType dataType) : name_(std::move(name)), dataType_(dataType) {}

void Param::assign(const Variant& value, FieldType type)
{
    value_ = value;
    dataType_ = type;
    bound_ = true;
}

void Param::setValue(const Variant& value)
{
    // A Null given to an untyped parameter leaves it Unknown, so a later value can still choose
    // the type.
    assign(value, dataType_ == FieldType::Unknown ? fieldTypeOfValue(value) : dataType_);
}

void Param::clear()
{
    assign({}, dataType_);
}

void Param::setAsString(std::string value) { assign(std::move(value), FieldType::String); }
void Param::setAsInteger(std::int64_t value) { assign(value, FieldType::Integer); }
void Param::setAsFloat(double value) { assign(value, FieldType::Float); }
void Param::setAsDateTime(double value) { assign(Variant::dateTime(value), FieldType::DateTime); }
void Param::setAsBoolean(bool value) { assign(value, FieldType::Boolean); }
void Param::setAsBlob(Blob value) { assign(std::move(value), FieldType::Blob); }

} // namespace data
