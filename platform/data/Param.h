#pragma once

#include <string>

#include "platform/data/FieldType.h"
#include "platform/data/Variant.h"

namespace data {

// One named parameter of a statement. The typed setters also set the data type;
// setValue keeps a data type already chosen. The value is converted to the data
// type when the statement runs, so a wrong value fails naming the statement.
class Param {
public:
    explicit Param(std::string name, FieldType dataType = FieldType::Unknown);

    const std::string& name() const { return name_; }
    FieldType dataType() const { return dataType_; }
    void setDataType(FieldType type) { dataType_ = type; }

    // A parameter never given a value (not even Null) cannot run.
    bool isBound() const { return bound_; }
    bool isNull() const { return value_.isNull(); }
    const Variant& value() const { return value_; }
    void setValue(const Variant& value);
    void clear();

    void setAsString(std::string value);
    void setAsInteger(std::int64_t value);
    void setAsFloat(double value);
    void setAsDateTime(double value);
    void setAsBoolean(bool value);
    void setAsBlob(Blob value);

    std::string asString() const { return value_.toText(); }
    std::int64_t asInteger() const { return value_.toInteger(); }
    double asFloat() const { return value_.toFloat(); }
    double asDateTime() const { return value_.toDateTime(); }

private:
    void assign(const Variant& value, FieldType type);

    std::string name_;
    FieldType dataType_;
    Variant value_;
    bool bound_ = false;
};

} // namespace data
