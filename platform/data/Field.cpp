/*
 * Gives access to one column of the query's current record. The field keeps only its index and
 * settings; values are read from the query and written back through assignField. setValue is the
 * single way in for all the setters, so its checks cover each of them.
 */
#include "platform/data/Field.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/Error.h"
#include "platform/data/Query.h"
#include "platform/data/TextConversion.h"

namespace data {

Field::Field(Query& query, std::size_t index, std::string name, FieldType type, int size)
    : query_(query), index_(index), name_(std::move(name)), type_(type), size_(size)
{
}

const Variant& Field::value() const
{
    return query_.currentValue(index_);
}

const Variant& Field::oldValue() const
{
    return query_.originalValue(index_);
}

std::string Field::asString() const
{
    return value().toText();
}

void Field::setValue(const Variant& value)
{
    if (readOnly_)
        throw Error("O campo '" + name_ + "' não pode ser modificado");
    // The range is tested on the converted value, and assignment comes last, so a refused value
    // never reaches the record.
    Variant converted = coerce(value, type_);
    checkRange(converted);
    query_.assignField(*this, std::move(converted));
}

// Empty or blank text skips the strict whole-number parse and takes the general conversion.
void Field::setAsString(const std::string& text)
{
    // Typed text must be a whole number for a whole-number field, not rounded into one.
    if (type_ == FieldType::Integer && text.find_first_not_of(' ') != std::string::npos)
        setValue(textToInteger(text));
    else
        setValue(Variant(text));
}

std::string Field::displayText() const
{
    const Variant& v = value();
    if (v.type() == VariantType::Blob)
        return "(BLOB)"; // bytes are not text to show
    if (v.isNull() || displayFormat_.empty())
        return v.toText();
    // Goes by the type of the value, not of the field; text and booleans ignore the mask.
    switch (v.type()) {
    case VariantType::Integer:
    case VariantType::Float: return formatFloat(displayFormat_, v.toFloat());
    case VariantType::DateTime: return formatDateTime(displayFormat_, v.toDateTime());
    default: return v.toText();
    }
}

int Field::displayWidth() const
{
    // Zero or a negative width means unset.
    if (displayWidth_ > 0)
        return displayWidth_;
    switch (type_) {
    case FieldType::String: return size_ > 0 ? size_ : 20;
    case FieldType::Integer: return 11;
    case FieldType::Float: return 10;
    case FieldType::DateTime: return 18;
    case FieldType::Boolean: return 5;
    default: return 10;
    }
}

void Field::checkRange(const Variant& value) const
{
    // Both limits apply once either is set: with only a maximum of 100, -1 is refused because the
    // minimum is still 0. Null passes.
    if ((minValue_ == 0 && maxValue_ == 0) || value.isNull())
        return;
    const VariantType t = value.type();
    if (t != VariantType::Integer && t != VariantType::Float)
        return;
    const double number = value.toFloat();
    if (number < minValue_ || number > maxValue_)
        throw Error(floatToText(number) + " não é um valor válido para o campo '" + displayLabel() +
                    "'. O intervalo permitido é de " + floatToText(minValue_) + " a " +
                    floatToText(maxValue_));
}

} // namespace data
