#pragma once

#include <functional>
#include <string>

#include "platform/data/FieldType.h"
#include "platform/data/Variant.h"

namespace data {

class Query;

// One column of a query, read and written through the query's current record.
// The query owns its fields; a field lives while the query keeps the same columns.
class Field {
public:
    Field(Query& query, std::size_t index, std::string name, FieldType type, int size);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Query& query() const { return query_; }
    std::size_t index() const { return index_; }
    const std::string& fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    // Declared length of a text column; 0 when not known.
    int size() const { return size_; }

    // The value of the current record; Null when there is none.
    const Variant& value() const;
    const Variant& asVariant() const { return value(); }
    bool isNull() const { return value().isNull(); }
    std::string asString() const;
    std::int64_t asInteger() const { return value().toInteger(); }
    double asFloat() const { return value().toFloat(); }
    double asDateTime() const { return value().toDateTime(); }
    bool asBoolean() const { return value().toBoolean(); }
    Blob asBlob() const { return value().toBlob(); }
    // The value as read from the database (Null on an inserted record).
    const Variant& oldValue() const;

    // Assigning needs the query in edit or insert state; the value is converted
    // to the field's type and checked against ReadOnly and the value range.
    void setValue(const Variant& value);
    void setAsString(const std::string& text);
    void setAsInteger(std::int64_t value) { setValue(value); }
    void setAsFloat(double value) { setValue(value); }
    void setAsDateTime(double value) { setValue(Variant::dateTime(value)); }
    void setAsBoolean(bool value) { setValue(value); }
    void setAsBlob(Blob value) { setValue(std::move(value)); }
    void clear() { setValue({}); }

    // Text for showing (through DisplayFormat) and for editing (plain).
    std::string displayText() const;
    std::string text() const { return asString(); }

    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format) { displayFormat_ = std::move(format); }
    // Column title; the field name unless set.
    const std::string& displayLabel() const { return displayLabel_.empty() ? name_ : displayLabel_; }
    void setDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
    int displayWidth() const;
    void setDisplayWidth(int width) { displayWidth_ = width; }
    // A range of 0 to 0 means no range.
    double minValue() const { return minValue_; }
    double maxValue() const { return maxValue_; }
    void setMinValue(double value) { minValue_ = value; }
    void setMaxValue(double value) { maxValue_ = value; }
    bool required() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Set when a blob was assigned since the record was last posted, cancelled or left.
    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Runs after each assignment; may throw to refuse the value (it stays assigned).
    std::function<void(Field&)> onChange;

    // Set by the query from the column (or its first value when it has no declared type).
    void setDataType(FieldType type) { type_ = type; }

private:
    void checkRange(const Variant& value) const;

    Query& query_;
    std::size_t index_;
    std::string name_;
    FieldType type_;
    int size_;
    std::string displayFormat_;
    std::string displayLabel_;
    int displayWidth_ = 0;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool required_ = false;
    bool readOnly_ = false;
    bool visible_ = true;
    bool modified_ = false;
};

} // namespace data
