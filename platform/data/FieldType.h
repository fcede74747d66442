#pragma once

#include <string_view>

#include "platform/data/Variant.h"

namespace data {

// Data type of a field or a parameter. Unknown: a parameter never typed, or a
// column whose type is learnt from its first value.
enum class FieldType { Unknown, String, Integer, Float, DateTime, Boolean, Blob };

const char* fieldTypeName(FieldType type);

// From a column's declared type: DATE -> DateTime; INTEGER, INT, NUMBER(p) and
// NUMBER(p,0) -> Integer; NUMBER, REAL, FLOAT, DOUBLE, NUMERIC, DECIMAL -> Float;
// BLOB -> Blob; CHAR, TEXT, VARCHAR2, CLOB -> String; nothing -> Unknown.
FieldType fieldTypeOfDeclaration(std::string_view declaredType);

// The type a value read from a column without a declared type stands for.
FieldType fieldTypeOfValue(const Variant& value);

// The value as the given type holds it (text parsed under the format settings);
// empty text becomes Null, as the database treats it. Throws data::Error.
Variant coerce(const Variant& value, FieldType type);

} // namespace data
