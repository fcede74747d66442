/*
 * Decides which field type a column or value has and converts values to it. A declaration is
 * matched against known type names on an upper-case copy, so "number(5)" and "NUMBER(5)" give the
 * same answer. Where a declaration yields Unknown, fieldTypeOfValue can supply the type from a
 * value instead, and coerce then turns values into the chosen type.
 */
#include "platform/data/FieldType.h"

#include <algorithm>
#include <string>

namespace data {

namespace {

std::string upper(std::string_view text)
{
    std::string out(text);
    // The lambda takes unsigned char because std::toupper is undefined for the negative values a
    // plain char can hold, such as accented letters.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool startsWith(const std::string& text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// NUMBER(p) and NUMBER(p,0) hold whole numbers only.
bool isWholeNumberDeclaration(const std::string& declared)
{
    // NUMBER has no parenthesis and is not whole; NUMBER(10) has no comma and is; NUMBER(10,2)
    // leaves the scale "2" and is not; NUMBER(10, 0) leaves " 0" and is.
    const std::size_t open = declared.find('(');
    if (open == std::string::npos)
        return false;
    const std::size_t comma = declared.find(',', open);
    if (comma == std::string::npos)
        return true;
    const std::string scale = declared.substr(comma + 1, declared.find(')', comma) - comma - 1);
    return scale.find_first_not_of(" 0") == std::string::npos;
}

} // namespace

const char* fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Unknown: return "Unknown";
    case FieldType::String: return "String";
    case FieldType::Integer: return "Integer";
    case FieldType::Float: return "Float";
    case FieldType::DateTime: return "DateTime";
    case FieldType::Boolean: return "Boolean";
    case FieldType::Blob: return "Blob";
    }
    return "?";
}

FieldType fieldTypeOfDeclaration(std::string_view declaredType)
{
    const std::string declared = upper(declaredType);
    if (declared.empty())
        return FieldType::Unknown;
    if (startsWith(declared, "DATE") || startsWith(declared, "TIMESTAMP"))
        return FieldType::DateTime;
    if (startsWith(declared, "NUMBER"))
        return isWholeNumberDeclaration(declared) ? FieldType::Integer : FieldType::Float;
    // Searched anywhere in the text, so BIGINT and SMALLINT match too. NUMBER has been settled
    // above, where the scale decides.
    if (declared.find("INT") != std::string::npos)
        return FieldType::Integer;
    if (startsWith(declared, "REAL") || startsWith(declared, "FLOA") ||
        startsWith(declared, "DOUB") || startsWith(declared, "NUMERIC") ||
        startsWith(declared, "DECIMAL"))
        return FieldType::Float;
    if (startsWith(declared, "BOOL"))
        return FieldType::Boolean;
    if (startsWith(declared, "BLOB") || startsWith(declared, "LONG RAW") ||
        startsWith(declared, "RAW"))
        return FieldType::Blob;
    return FieldType::String;
}

FieldType fieldTypeOfValue(const Variant& value)
{
    switch (value.type()) {
    // Null tells nothing about its column, so the type stays open.
    case VariantType::Null: return FieldType::Unknown;
    case VariantType::Integer: return FieldType::Integer;
    case VariantType::Float: return FieldType::Float;
    case VariantType::Text: return FieldType::String;
    case VariantType::DateTime: return FieldType::DateTime;
    case VariantType::Boolean: return FieldType::Boolean;
    case VariantType::Blob: return FieldType::Blob;
    }
    return FieldType::Unknown;
}

Variant coerce(const Variant& value, FieldType type)
{
    // Tested before the switch so that empty text never reaches a number or date parser, and
    // becomes Null even for a String field.
    if (value.isNull() || (value.type() == VariantType::Text && value.toText().empty()))
        return {};
    switch (type) {
    case FieldType::Unknown: return value;
    case FieldType::String: return value.toText();
    case FieldType::Integer: return value.toInteger();
    case FieldType::Float: return value.toFloat();
    case FieldType::DateTime: return Variant::dateTime(value.toDateTime());
    case FieldType::Boolean: return value.toBoolean();
    case FieldType::Blob: return value.toBlob();
    }
    return value;
}

} // namespace data
