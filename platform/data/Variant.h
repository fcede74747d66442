#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/FormatSettings.h"

namespace data {

using Blob = std::vector<unsigned char>;

enum class VariantType : std::uint8_t { Null, Integer, Float, Text, DateTime, Boolean, Blob };

// One value of a field or a parameter. Reading a Null as a number, date or
// boolean gives 0 / false and as text the empty text, as fields read them;
// any other conversion that cannot be made throws data::Error.
class Variant {
public:
    Variant() = default;
    Variant(std::int64_t value) : value_(value) {}
    Variant(int value) : value_(std::int64_t{value}) {}
    Variant(double value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}
    Variant(bool value) : value_(value) {}
    Variant(Blob value) : value_(BlobValue{std::move(value)}) {}
    static Variant dateTime(double dayNumber)
    {
        Variant v;
        v.value_ = DateTimeValue{dayNumber};
        return v;
    }

    VariantType type() const { return static_cast<VariantType>(value_.index()); }
    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }

    std::int64_t toInteger(const FormatSettings& settings = formatSettings()) const;
    double toFloat(const FormatSettings& settings = formatSettings()) const;
    double toDateTime(const FormatSettings& settings = formatSettings()) const;
    bool toBoolean() const;
    std::string toText(const FormatSettings& settings = formatSettings()) const;
    Blob toBlob() const;

    // Makes this a text, reusing the buffer of the text it holds: a reader
    // that refills one Variant row after row allocates nothing.
    void assignText(std::string_view text);
    // The same for the other kinds such a reader refills: a Variant that
    // already holds the kind only takes the new value.
    void assignInteger(std::int64_t value) { refill(value); }
    void assignFloat(double value) { refill(value); }
    void assignDateTime(double dayNumber) { refill(DateTimeValue{dayNumber}); }
    void assignBoolean(bool value) { refill(value); }

    // Same type and value; Null equals only Null.
    bool operator==(const Variant& other) const = default;

private:
    struct DateTimeValue {
        double days;
        bool operator==(const DateTimeValue&) const = default;
    };
    struct BlobValue {
        Blob bytes;
        bool operator==(const BlobValue&) const = default;
    };

    template <class T> void refill(T value)
    {
        if (auto* kept = std::get_if<T>(&value_))
            *kept = value;
        else
            value_.template emplace<T>(value);
    }

    std::variant<std::monostate, std::int64_t, double, std::string, DateTimeValue, bool, BlobValue>
        value_;
};

// Text of a type for messages ("Integer", "Float", ...).
const char* variantTypeName(VariantType type);

} // namespace data
