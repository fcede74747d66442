/*
 * Does decimal arithmetic on two digit strings, one for each side of the point, so no binary
 * rounding enters until toValue() has to produce a double. The ways in (fromInteger, fromDouble
 * through parse, and cut) finish with normalise(), which gives each number a single form: no outer
 * zeros and no negative zero. isZero() relies on that, since it only looks for empty strings.
 */
#include "platform/sql/Decimal.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace sql {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool allDigits(std::string_view s)
{
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Adds one unit in the last place of `digits`; true when it carries out of the first.
bool increment(std::string& digits)
{
    // Walks from the last digit while nines turn to zeros: 129 becomes 130 and returns false, 99
    // becomes 00 and returns true, leaving the caller to put the 1 in front. An empty string
    // returns true as well.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

} // namespace

void Decimal::normalise()
{
    // With no digit but zeros the search gives npos, which std::min cuts to the length, so the
    // whole string goes.
    integer_.erase(0, std::min(integer_.find_first_not_of('0'), integer_.size()));
    // Here npos + 1 wraps to 0, so a fraction of zeros, or an empty one, is erased from its start.
    fraction_.erase(fraction_.find_last_not_of('0') + 1);
    if (isZero()) negative_ = false;
}

Decimal Decimal::fromInteger(std::int64_t value)
{
    Decimal d;
    d.negative_ = value < 0;
    // The sign is cut from the text instead of negating the value, because the smallest 64-bit
    // integer has no positive counterpart.
    const std::string digits = std::to_string(value);
    d.integer_ = d.negative_ ? digits.substr(1) : digits;
    d.normalise();
    return d;
}

Decimal Decimal::fromDouble(double value)
{
    // Fixed notation writes out every place, 309 digits before the point for the largest double,
    // hence the size.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc{}) return Decimal{};
    const auto parsed = parse(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    return parsed ? *parsed : Decimal{}; // infinities and NaN have no digits
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    text = trimmed(text);
    Decimal d;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        d.negative_ = text.front() == '-';
        text.remove_prefix(1);
    }
    long exponent = 0;
    if (const std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool negativeExponent = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        // Three digits at most also bound the zeros that the shifts below can add to 999.
        if (digits.empty() || digits.size() > 3 || !allDigits(digits)) return std::nullopt; // the engine stops at 1E126
        exponent = std::strtol(std::string(digits).c_str(), nullptr, 10) * (negativeExponent ? -1 : 1);
        text = text.substr(0, e);
    }
    const std::size_t point = text.find('.');
    d.integer_ = std::string(text.substr(0, point));
    d.fraction_ = point == std::string_view::npos ? "" : std::string(text.substr(point + 1));
    // "5." and ".5" pass, a lone "." does not. A second point ends up in the fraction and fails
    // the digit test.
    if ((d.integer_.empty() && d.fraction_.empty()) || !allDigits(d.integer_) || !allDigits(d.fraction_))
        return std::nullopt;
    // The exponent moves digits across the point, padding with zeros where they run out. 1.5E3
    // pads the fraction to 500 and gives 1500; 15E-3 pads the integer part to 015 and moves it all
    // into the fraction, giving .015.
    if (exponent > 0) {
        const std::size_t shift = static_cast<std::size_t>(exponent);
        d.fraction_.resize(std::max(d.fraction_.size(), shift), '0');
        d.integer_ += d.fraction_.substr(0, shift);
        d.fraction_.erase(0, shift);
    } else if (exponent < 0) {
        const std::size_t shift = static_cast<std::size_t>(-exponent);
        if (d.integer_.size() < shift) d.integer_.insert(0, shift - d.integer_.size(), '0');
        d.fraction_.insert(0, d.integer_.substr(d.integer_.size() - shift));
        d.integer_.erase(d.integer_.size() - shift);
    }
    d.normalise();
    return d;
}

Decimal Decimal::rounded(int places) const { return cut(places, true); }
Decimal Decimal::truncated(int places) const { return cut(places, false); }

Decimal Decimal::cut(int places, bool roundHalfUp) const
{
    // Work on all the digits with the point `kept` places from their start.
    std::string digits = integer_ + fraction_;
    // For 2.675 at 2 places the digits are 2675 and kept is 3; the digit at index 3 is 5, so 267
    // goes up to 268 and the result is 2.68.
    long kept = static_cast<long>(integer_.size()) + places;
    // The cut lies more than one place left of the first digit, so even rounding gives 0: 70 at -3
    // places.
    if (kept < 0) return Decimal{};
    if (static_cast<std::size_t>(kept) >= digits.size()) return *this;
    const bool up = roundHalfUp && digits[static_cast<std::size_t>(kept)] >= '5';
    digits.resize(static_cast<std::size_t>(kept));
    long integerSize = static_cast<long>(integer_.size());
    if (up) {
        // A carry out of the front adds an integer digit: 9.99 at 1 place goes from 99 to 100,
        // read as 10.0. With nothing kept, the rounding unit itself is the result: 70 at -2 places
        // gives 1 and then two zeros, 100.
        if (digits.empty() || increment(digits)) {
            digits.insert(0, 1, '1');
            ++integerSize;
            ++kept;
        }
    }
    Decimal d;
    d.negative_ = negative_;
    if (places >= 0) {
        d.integer_ = digits.substr(0, static_cast<std::size_t>(integerSize));
        d.fraction_ = digits.substr(static_cast<std::size_t>(integerSize));
    } else {
        // Zeros take the place of the integer digits cut off, so the number keeps its size.
        d.integer_ = digits + std::string(static_cast<std::size_t>(integerSize - kept), '0');
    }
    d.normalise();
    return d;
}

Value Decimal::toValue() const
{
    const std::string sign = negative_ ? "-" : "";
    if (fraction_.empty()) {
        std::int64_t whole = 0;
        const std::string text = sign + (integer_.empty() ? "0" : integer_);
        // The sign is parsed along with the digits, so the smallest 64-bit integer still fits.
        // from_chars reports a number out of range instead of wrapping it, and that one leaves as
        // text.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (result.ec == std::errc{} && result.ptr == text.data() + text.size()) return whole;
        return text;
    }
    return std::strtod((sign + (integer_.empty() ? "0" : integer_) + "." + fraction_).c_str(), nullptr);
}

} // namespace sql
