/*
 * Turns numbers, date-times and booleans into text and back. Reads trim the text first. Floats are
 * then rewritten to a canonical form for from_chars, while local dates and times go through a
 * cursor that moves left to right and must finish exactly at the end of the text. Text that does
 * not fit ends in a thrown Error quoting the text as it was passed, before trimming. Writing a
 * float goes the other way, putting the localised separator into what to_chars produced. No state
 * is kept between calls.
 */
#include "platform/data/TextConversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/data/DateTime.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Error.h"

namespace data {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Being noreturn, it can stand as the last statement of textToDateTime and textToBoolean, which
// have no value to return there.
[[noreturn]] void invalid(std::string_view text, const char* what)
{
    throw Error("'" + std::string(text) + "' não é " + what);
}

// Rewrites a localised number ("1.234,5") to the form from_chars reads ("1234.5");
// empty when the text is not a number. Groups must have three digits.
std::string canonicalNumber(std::string_view text, const FormatSettings& settings)
{
    std::string out;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-')
            out += '-';
        ++pos;
    }
    // Counts the digits since the last thousand separator, or since the start before one is met.
    std::size_t groupDigits = 0;
    bool grouped = false;
    bool anyDigit = false;
    // A separator is taken after one to three leading digits, and later only after exactly three.
    // With '.' as separator "12.345" passes, but in "1234.567" the point stops the loop and is
    // refused at the end as a leftover.
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isDigit(c)) {
            out += c;
            ++groupDigits;
            anyDigit = true;
        } else if (c == settings.thousandSeparator && anyDigit &&
                   (grouped ? groupDigits == 3 : groupDigits <= 3)) {
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // The loop checks a group only when another separator follows, so the last one is checked
    // here: "1.23" leaves groupDigits at 2.
    if (grouped && groupDigits != 3)
        return {};
    // Digits may be missing on one side of the decimal separator but not on both: ",5" becomes
    // ".5" and "5," becomes "5.", while a lone "," fails the anyDigit check.
    if (pos < text.size() && text[pos] == settings.decimalSeparator) {
        out += '.';
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) {
            out += text[pos];
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return {};
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        out += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
            out += text[pos++];
        const std::size_t start = pos;
        for (; pos < text.size() && isDigit(text[pos]); ++pos)
            out += text[pos];
        // An exponent needs at least one digit, so "1E" and "1E+" are not numbers.
        if (pos == start)
            return {};
    }
    // Leftover characters must be refused here, because textToFloat looks at the error code of
    // from_chars and not at where it stopped.
    return pos == text.size() ? out : std::string{};
}

// The letters d, m and y in the order the short date format names them.
std::string dateOrder(const FormatSettings& settings)
{
    // Repeated letters count once, so "dd/mm/yyyy" gives "dmy" and "yyyy-mm-dd" gives "ymd".
    std::string order;
    for (const char c : settings.shortDateFormat) {
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((letter == 'd' || letter == 'm' || letter == 'y') &&
            order.find(letter) == std::string::npos)
            order += letter;
    }
    return order;
}

// A small cursor over date and time text.
class DateTimeReader {
public:
    explicit DateTimeReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }

    // Takes at most maxDigits and leaves further digits for the next read. On failure the cursor
    // stays behind the digits already taken, so the caller has to give up or start with a new
    // reader. The small limits used here keep the value far from overflow.
    bool number(int minDigits, int maxDigits, int& value)
    {
        int digits = 0;
        value = 0;
        while (pos_ < text_.size() && digits < maxDigits && isDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    }

    // Moves only on a match, which lets time() use it to test for optional parts.
    bool literal(char c)
    {
        if (pos_ >= text_.size() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }

    bool blanks()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        return pos_ > start;
    }

    // Day, month and year in the order the short date format gives them.
    bool date(const FormatSettings& settings, DateTimeParts& parts)
    {
        const std::string order = dateOrder(settings);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && !literal(settings.dateSeparator))
                return false;
            // A year needs exactly four digits, a day or month one or two. With the order "dmy",
            // "5/3/2024" reads as 5, 3 and 2024, while "5/3/24" is refused.
            const bool isYear = order[i] == 'y';
            int& target = isYear ? parts.year : order[i] == 'm' ? parts.month : parts.day;
            if (!number(isYear ? 4 : 1, isYear ? 4 : 2, target))
                return false;
        }
        return isValidDate(parts.year, parts.month, parts.day);
    }

    bool time(const FormatSettings& settings, DateTimeParts& parts)
    {
        if (!number(1, 2, parts.hour) || !literal(settings.timeSeparator) ||
            !number(1, 2, parts.minute))
            return false;
        // Seconds and milliseconds are optional, but once their separator has been read digits
        // must follow: "12:30" is a time and "12:30:" is not.
        if (literal(settings.timeSeparator) && !number(1, 2, parts.second))
            return false;
        if (literal('.') && !number(1, 3, parts.millisecond))
            return false;
        return isValidTime(parts.hour, parts.minute, parts.second, parts.millisecond);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<double> readLocalDateTime(std::string_view text, const FormatSettings& settings)
{
    DateTimeParts parts;
    {
        // A time alone is tried first, and counts only if it uses up the whole text.
        DateTimeReader timeOnly(text);
        if (timeOnly.time(settings, parts) && timeOnly.atEnd())
            return encodeDateTime(parts);
    }
    // The failed attempt may have left values behind: "10/03/2024" stores 10 as the hour before
    // the separator stops it. Without the reset, a date alone would be encoded with that hour.
    parts = {};
    DateTimeReader reader(text);
    if (!reader.date(settings, parts))
        return std::nullopt;
    if (reader.atEnd())
        return encodeDateTime(parts);
    if (!reader.blanks() || !reader.time(settings, parts) || !reader.atEnd())
        return std::nullopt;
    return encodeDateTime(parts);
}

} // namespace

std::string integerToText(std::int64_t value)
{
    return std::to_string(value);
}

std::string floatToText(double value, const FormatSettings& settings)
{
    // NaN and the infinities have no digits to localise and get fixed names before to_chars would
    // write its own.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Fifteen digits with sign, point, leading zeros and exponent fit well within the buffer, so
    // the result's error code needs no check.
    char buffer[64];
    // Stopping at 15 significant digits hides binary rounding noise: 0.1 + 0.2 comes out as "0.3".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // "1.5e+20" -> "1,5E20", "1e-05" -> "1E-5"
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            out += settings.decimalSeparator;
        } else if (c == 'e') {
            out += 'E';
            std::size_t j = i + 1;
            if (text[j] == '-')
                out += '-';
            if (text[j] == '-' || text[j] == '+')
                ++j;
            // The exponent comes padded to two digits; the bound keeps its last digit whatever it
            // is.
            while (j + 1 < text.size() && text[j] == '0')
                ++j;
            out.append(text, j, std::string::npos);
            // The rest of the text has just been appended whole, so going on would write the
            // exponent twice.
            break;
        } else {
            out += c;
        }
    }
    return out;
}

std::string dateTimeToText(double dateTime, const FormatSettings& settings)
{
    const DateTimeParts p = decodeDateTime(dateTime);
    const bool hasTime = p.hour || p.minute || p.second || p.millisecond;
    return formatDateTime(hasTime ? settings.shortDateFormat + ' ' + settings.longTimeFormat
                                  : settings.shortDateFormat,
                          dateTime, settings);
}

std::string booleanToText(bool value)
{
    return value ? "True" : "False";
}

double textToFloat(std::string_view text, const FormatSettings& settings)
{
    const std::string canonical = canonicalNumber(trimmed(text), settings);
    // An empty canonical form means the text was refused; from_chars can still fail on a
    // well-formed number out of range, such as "1E999".
    double value = 0;
    if (canonical.empty() ||
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value).ec !=
            std::errc{})
        invalid(text, "um valor de ponto flutuante válido");
    return value;
}

std::int64_t textToInteger(std::string_view text)
{
    // from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    std::string_view digits = trimmed(text);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, so "12,5" throws instead of giving 12, as does a number
    // beyond 64 bits. Variant's integer conversion relies on that throw to try the text as a
    // float.
    if (digits.empty() || result.ec != std::errc{} || result.ptr != digits.data() + digits.size())
        invalid(text, "um valor inteiro válido");
    return value;
}

double textToDateTime(std::string_view text, const FormatSettings& settings)
{
    // The ISO form is tried before the local one, so text from the driver reads the same whatever
    // the settings.
    const std::string_view content = trimmed(text);
    if (auto iso = fromIsoText(content))
        return *iso;
    if (auto local = readLocalDateTime(content, settings))
        return *local;
    invalid(text, "uma data e hora válida");
}

double textToDate(std::string_view text, const FormatSettings& settings)
{
    DateTimeParts parts;
    DateTimeReader reader(trimmed(text));
    if (!reader.date(settings, parts) || !reader.atEnd())
        invalid(text, "uma data válida");
    return encodeDateTime(parts);
}

double textToTime(std::string_view text, const FormatSettings& settings)
{
    DateTimeParts parts;
    DateTimeReader reader(trimmed(text));
    if (!reader.time(settings, parts) || !reader.atEnd())
        invalid(text, "uma hora válida");
    return encodeDateTime(parts);
}

bool textToBoolean(std::string_view text)
{
    // A copy is lowered so that "TRUE" and "True" match too. Only these whole words count: "2" and
    // empty text both throw.
    std::string lower(trimmed(text));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "t" || lower == "1")
        return true;
    if (lower == "false" || lower == "f" || lower == "0")
        return false;
    invalid(text, "um valor lógico válido");
}

} // namespace data
