#pragma once

#include "platform/sql/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace sql {

// A number as decimal digits, as the original engine keeps its numbers: rounding
// and masks work on the digits a value was written with (2.675 rounds to 2.68,
// although the nearest double lies below it), and integers wider than 64 bits
// keep every digit.
class Decimal {
public:
    static Decimal fromInteger(std::int64_t value);
    // The shortest decimal that reads back as the same double.
    static Decimal fromDouble(double value);
    // [sign] digits [. digits] [E [sign] digits], blanks around allowed; exact.
    static std::optional<Decimal> parse(std::string_view text);

    bool isNegative() const { return negative_; }
    bool isZero() const { return integer_.empty() && fraction_.empty(); }
    const std::string& integerDigits() const { return integer_; }   // no leading zeros; empty for 0
    const std::string& fractionDigits() const { return fraction_; } // no trailing zeros

    // To `places` digits after the point (negative: before it), halves away from zero.
    Decimal rounded(int places) const;
    Decimal truncated(int places) const;

    // An integer if it fits 64 bits, the digits as text if a wider integer, else a double.
    Value toValue() const;

private:
    Decimal cut(int places, bool roundHalfUp) const;
    void normalise();

    bool negative_ = false;
    std::string integer_, fraction_;
};

} // namespace sql
