/*
 * Turns numbers and date-times into text by mask. formatFloat picks a section of the mask by the
 * value's sign, parses it into a NumberPattern and fills that with digits rounded in decimal.
 * formatDateTime walks the mask in runs of one letter, with a DateTimeFormatter that remembers
 * whether an hour came last.
 */
#include "platform/data/DisplayFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/TextConversion.h"

namespace data {

namespace {

char lowered(char c)
{
    // tolower is undefined for negative values, which a plain char can hold for accented letters.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Copies a quoted literal starting at `pos` (on the quote) into `out`, leaving
// `pos` on the closing quote.
void copyQuoted(std::string_view mask, std::size_t& pos, std::string& out)
{
    const char quote = mask[pos];
    // An unclosed quote copies to the end of the mask and leaves pos at its size, which also ends
    // the caller's loop.
    for (++pos; pos < mask.size() && mask[pos] != quote; ++pos)
        out += mask[pos];
}

// Splits at semicolons outside quotes. The result has at least one entry and keeps empty ones:
// "0;;-" gives "0", "" and "-". The views point into the mask.
std::vector<std::string_view> sections(std::string_view mask)
{
    std::vector<std::string_view> result;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            result.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    result.push_back(mask.substr(start));
    return result;
}

// What one section of a number mask asks for.
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

NumberPattern parseNumberPattern(std::string_view section)
{
    NumberPattern pattern;
    bool placeholderSeen = false;
    bool afterPoint = false;
    bool zeroSeen = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        // Literals go before the number until a digit placeholder or the point is seen, and after
        // it from then on.
        std::string& literal = placeholderSeen ? pattern.suffix : pattern.prefix;
        if (c == '\'' || c == '"') {
            copyQuoted(section, i, literal);
        } else if (c == ',') {
            pattern.grouping = true;
        } else if (c == '.' && !afterPoint) {
            afterPoint = placeholderSeen = true;
        } else if (c == '0' || c == '#') {
            placeholderSeen = true;
            if (afterPoint) {
                ++pattern.maxDecimals;
                // A '0' also forces the places before it: "0.#0" shows two decimals at least.
                if (c == '0')
                    pattern.minDecimals = pattern.maxDecimals;
            } else if (c == '0' || zeroSeen) {
                // After the first '0' a '#' counts as a required digit too: "#,##0" needs one
                // digit, "0###" four.
                zeroSeen = true;
                ++pattern.minIntegerDigits;
            }
        } else {
            literal += c;
        }
    }
    return pattern;
}

// Decimal digits of |value| rounded to `decimals` places: the integer digits
// (no leading zeros) and exactly `decimals` fraction digits.
struct RoundedDigits {
    // Empty when the rounded value is below 1.
    std::string integer;
    std::string fraction;
};

// Rounding works on 15 significant decimal digits, not on the binary value. 2.675 is stored
// slightly below that, but prints as 2.67500000000000; with two decimals the digit after 267 is 5,
// so the result is 2.68.
RoundedDigits roundDecimal(double value, int decimals)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 14).ptr;
    const std::string_view text(buffer, end - buffer); // d.dddddddddddddde±XX
    std::string digits;
    for (const char c : text.substr(0, text.find('e')))
        if (c != '.')
            digits += c;
    int exponent = 0;
    const std::string_view exponentText = text.substr(text.find('e') + 1);
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText[0] == '+'),
                    exponentText.data() + exponentText.size(), exponent);
    int pointPos = exponent + 1; // digits before the decimal point
    const int keep = pointPos + decimals;
    // The first digit lies beyond the place after the last kept one, so the value rounds to zero:
    // 0.0004 to two places has keep -1.
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        int i = keep - 1;
        for (; up && i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        // The carry ran past the first digit, so the number gains a place: 9.996 to two places
        // goes from 999 to 000 to 1000, read as 10.00. With keep 0 there was no digit to raise,
        // and 0.005 becomes 0.01.
        if (up && i < 0) {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    // Small values need the zeros between the point and their first digit.
    if (pointPos < 0) {
        digits.insert(0, static_cast<std::size_t>(-pointPos), '0');
        pointPos = 0;
    }
    // Large values or many decimals can ask for more than the 15 digits; the rest are zeros.
    digits.resize(std::max<std::size_t>(digits.size(), pointPos + decimals), '0');
    RoundedDigits result{digits.substr(0, pointPos), digits.substr(pointPos, decimals)};
    const std::size_t firstSignificant = result.integer.find_first_not_of('0');
    result.integer.erase(0, firstSignificant == std::string::npos ? result.integer.size()
                                                                  : firstSignificant);
    return result;
}

std::string grouped(const std::string& digits, char separator)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts from the right: 1234567 gets separators with six and three digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

std::string applyNumberPattern(const NumberPattern& pattern, double value, bool withSign,
                               const FormatSettings& settings)
{
    RoundedDigits digits = roundDecimal(value, pattern.maxDecimals);
    // Drops optional zeros: with "0.##", 1.50 becomes 1.5, and 2.00 loses the point as well.
    while (static_cast<int>(digits.fraction.size()) > pattern.minDecimals &&
           digits.fraction.back() == '0')
        digits.fraction.pop_back();
    if (static_cast<int>(digits.integer.size()) < pattern.minIntegerDigits)
        digits.integer.insert(0, pattern.minIntegerDigits - digits.integer.size(), '0');
    // Tested after rounding, so -0.001 under "0.00" shows 0.00 without a minus.
    const bool isZero = digits.integer.find_first_not_of('0') == std::string::npos &&
                        digits.fraction.find_first_not_of('0') == std::string::npos;
    std::string out = withSign && value < 0 && !isZero ? "-" : "";
    out += pattern.prefix;
    out += pattern.grouping ? grouped(digits.integer, settings.thousandSeparator) : digits.integer;
    if (!digits.fraction.empty())
        out += settings.decimalSeparator + digits.fraction;
    out += pattern.suffix;
    return out;
}

int runLength(std::string_view mask, std::size_t pos, char letter)
{
    int count = 0;
    while (pos + count < mask.size() && lowered(mask[pos + count]) == letter)
        ++count;
    return count;
}

// Pads with zeros but never cuts: 123 at width 1 stays 123.
std::string padded(int value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// Serves one mask per object, because afterHour_ is not reset between calls. The settings are held
// by reference and must outlive it.
class DateTimeFormatter {
public:
    DateTimeFormatter(double dateTime, const FormatSettings& settings)
        : dateTime_(dateTime), parts_(decodeDateTime(dateTime)), settings_(settings)
    {
    }

    std::string format(std::string_view mask)
    {
        std::string out;
        for (std::size_t i = 0; i < mask.size();) {
            const char c = lowered(mask[i]);
            if (mask[i] == '\'' || mask[i] == '"') {
                copyQuoted(mask, i, out);
                ++i;
                continue;
            }
            // Separators are taken singly, since token returns one character for them whatever the
            // count.
            const int count = c == '/' || c == ':' ? 1 : runLength(mask, i, c);
            out += token(c, count);
            i += count;
            // Separators and literals leave the flag alone, so in "dd/mm hh:mm" the second mm
            // still follows the hour and means minutes, while the first means the month.
            if (std::string_view("dmyhnsztc").find(c) != std::string_view::npos)
                afterHour_ = c == 'h';
        }
        return out;
    }

private:
    std::string token(char c, int count)
    {
        switch (c) {
        case '/': return std::string(1, settings_.dateSeparator);
        case ':': return std::string(1, settings_.timeSeparator);
        case 'd': return day(count);
        case 'm': return afterHour_ && count <= 2 ? padded(parts_.minute, count) : month(count);
        // 2005 gives "05" for one or two letters and "2005" for more.
        case 'y': return count <= 2 ? padded(parts_.year % 100, 2) : padded(parts_.year, 4);
        case 'h': return padded(parts_.hour, std::min(count, 2));
        case 'n': return padded(parts_.minute, std::min(count, 2));
        case 's': return padded(parts_.second, std::min(count, 2));
        // 7 ms gives "7" for one or two letters and "007" from three on.
        case 'z': return padded(parts_.millisecond, count >= 3 ? 3 : 1);
        case 't': return nested(count == 1 ? "hh:nn" : settings_.longTimeFormat);
        case 'c': return dateTimeToText(dateTime_, settings_);
        default: return std::string(count, c);
        }
    }

    std::string day(int count)
    {
        switch (count) {
        case 1:
        case 2: return padded(parts_.day, count);
        case 3: return settings_.shortDayNames[dayOfWeek(dateTime_)];
        case 4: return settings_.longDayNames[dayOfWeek(dateTime_)];
        default: return nested(settings_.shortDateFormat);
        }
    }

    std::string month(int count)
    {
        switch (count) {
        case 1:
        case 2: return padded(parts_.month, count);
        case 3: return settings_.shortMonthNames[parts_.month - 1];
        default: return settings_.longMonthNames[parts_.month - 1];
        }
    }

    // A new formatter starts with afterHour_ false, so an mm in a nested date mask is the month
    // even after an hour. The settings' masks must not themselves contain the token that expands
    // to them, or the nesting would not end.
    std::string nested(const std::string& mask)
    {
        return DateTimeFormatter(dateTime_, settings_).format(mask);
    }

    double dateTime_;
    DateTimeParts parts_;
    const FormatSettings& settings_;
    bool afterHour_ = false;
};

} // namespace

std::string formatFloat(std::string_view mask, double value, const FormatSettings& settings)
{
    if (mask.empty())
        return floatToText(value, settings);
    const std::vector<std::string_view> all = sections(mask);
    std::string_view section = all[0];
    bool withSign = true;
    // The section is chosen by the value before rounding. Under "0.00;(0.00);-", -5 gives
    // "(5.00)", its own literals replacing the minus, and 0 gives "-". An empty section falls back
    // to the first, with the minus.
    if (value < 0 && all.size() > 1 && !all[1].empty()) {
        section = all[1];
        withSign = false;
    } else if (value == 0 && all.size() > 2 && !all[2].empty()) {
        section = all[2];
    }
    return applyNumberPattern(parseNumberPattern(section), value, withSign, settings);
}

std::string formatDateTime(std::string_view mask, double dateTime, const FormatSettings& settings)
{
    // Decoding throws Error for a value outside years 1 to 9999, even when the mask is empty.
    return DateTimeFormatter(dateTime, settings).format(mask);
}

} // namespace data
