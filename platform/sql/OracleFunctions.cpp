#include "platform/sql/OracleFunctions.h"

#include "platform/sql/Calendar.h"
#include "platform/sql/Decimal.h"
#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <array>
#include <cctype>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

namespace sql::oracle {

namespace {

[[noreturn]] void invalidNumber() { throw Error("ORA-01722: invalid number"); }

// The functions are installed in SQLite for any number of arguments, so this check is what makes
// the later a[0], a[1] accesses valid.
void requireArgs(const Args& a, std::size_t min, std::size_t max, const char* name)
{
    if (a.size() < min || a.size() > max)
        throw Error(std::string("ORA-00909: invalid number of arguments to ") + name);
}

bool anyNull(const Args& a)
{
    for (const Value& v : a)
        if (isNull(v)) return true;
    return false;
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimBlanks(text);
    // The character list keeps out forms that strtod would accept by itself, such as hexadecimal,
    // "inf" and "nan".
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double d = std::strtod(copy.c_str(), &end);
    // The whole text has to be consumed, so "12-3" is refused, and so is a value such as 1e400
    // that overflows to infinity.
    if (end != copy.c_str() + copy.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

double asNumber(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* s = std::get_if<std::string>(&v))
        if (auto d = parseNumber(*s)) return *d;
    invalidNumber();
}

bool isNumeric(const Value& v) { return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v); }

// NULL gives empty text, which is why concatenating a NULL adds nothing. A blob is an error.
std::string asText(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return numberText(*d);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (isNull(v)) return {};
    throw Error("ORA-00932: inconsistent datatypes: expected CHAR got BLOB");
}

// Empty text and NULL are the same value in this dialect, so text results go through here.
Value textResult(std::string s) { return s.empty() ? Value{} : Value{std::move(s)}; }

Value numberResult(double d)
{
    // Whole results come back as integers, so 3.0 is stored and shown as 3. The limit lies below
    // 2^53, up to which a double holds every whole number exactly.
    if (std::trunc(d) == d && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
    return d;
}

// Positions and counts: far beyond any text they all mean the same, so the value is
// clamped to a range where converting it and adding to it cannot overflow.
long long asWhole(const Value& v)
{
    constexpr double kFar = 1e15;
    const double d = asNumber(v);
    // Tested before the clamp because NaN would pass through it, and converting NaN to an integer
    // is undefined.
    if (std::isnan(d)) invalidNumber();
    return static_cast<long long>(std::trunc(std::clamp(d, -kFar, kFar)));
}

// A double keeps 15 significant decimal digits exactly: computed results are cut
// there, so 0.1 + 0.2 is 0.3 as in the original engine.
double decimalRounded(double d)
{
    char buffer[32];
    // For example, 1.0 / 3 becomes 0.333333333333333, with 15 digits after the point.
    std::snprintf(buffer, sizeof buffer, "%.15g", d);
    return std::strtod(buffer, nullptr);
}

// A number operand: a number as it is, text read as the engine reads it.
Value numeric(const Value& v)
{
    if (isNumeric(v)) return v;
    if (std::holds_alternative<Blob>(v)) throw Error("ORA-00932: inconsistent datatypes: expected NUMBER got BLOB");
    const auto* s = std::get_if<std::string>(&v);
    const auto d = s ? Decimal::parse(*s) : std::nullopt;
    if (!d) invalidNumber();
    Value n = d->toValue();
    // Decimal::toValue can answer with text. It is turned into a double here, so callers receive
    // an integer or a double and nothing else.
    if (const auto* wide = std::get_if<std::string>(&n)) return std::strtod(wide->c_str(), nullptr);
    return n;
}

// Expects the result of numeric: with anything but an integer or a double, std::get throws.
double toDouble(const Value& number)
{
    if (const auto* i = std::get_if<std::int64_t>(&number)) return static_cast<double>(*i);
    return std::get<double>(number);
}

// Text goes straight to Decimal without passing through a double, so TO_CHAR of a long number held
// as text keeps its digits.
Decimal decimalOf(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) return Decimal::fromInteger(*i);
    if (const auto* d = std::get_if<double>(&v)) return Decimal::fromDouble(*d);
    const auto* s = std::get_if<std::string>(&v);
    const auto d = s ? Decimal::parse(*s) : std::nullopt;
    if (!d) invalidNumber();
    return *d;
}

// ---- dates ----------------------------------------------------------------

struct DateTime {
    // Holds whatever was read or computed, and may be out of range until isValid or the checks in
    // parseDate have run. The defaults let DateTime{y, m, 1} mean midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

using calendar::civilFromDays;
using calendar::daysFromCivil;
using calendar::daysInMonth;

constexpr long long kSecondsPerDay = 86400;
constexpr long long kJulianDayOf1970 = 2440588; // the J of 1970-01-01

// Seconds since 1970-01-01 00:00:00 with no time zone involved, negative before that. dateAt is
// the inverse.
long long secondsOf(const DateTime& d)
{
    return daysFromCivil(d.year, d.month, d.day) * kSecondsPerDay + d.hour * 3600LL + d.minute * 60LL + d.second;
}

DateTime dateAt(long long seconds)
{
    long long days = seconds / kSecondsPerDay, rest = seconds % kSecondsPerDay;
    // Division truncates toward zero, so times before 1970 need a step back: -1 gives day 0 and
    // rest -1, corrected to day -1 and 86399, which is 23:59:59 of the day before.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    DateTime d;
    civilFromDays(days, d.year, d.month, d.day);
    d.hour = static_cast<int>(rest / 3600);
    d.minute = static_cast<int>(rest / 60 % 60);
    d.second = static_cast<int>(rest % 60);
    return d;
}

DateTime dayAt(long long days) { return dateAt(days * kSecondsPerDay); }

int weekday(const DateTime& d) // 0 = Sunday
{
    const long long days = daysFromCivil(d.year, d.month, d.day);
    // Day 0, 1970-01-01, was a Thursday, so 0 gives 11 % 7 = 4. Adding 11 rather than 4 keeps the
    // sum positive for days before 1970, whose remainder can be as low as -6.
    return static_cast<int>(((days % 7) + 11) % 7);
}

// January 1st is day 1.
int dayOfYear(const DateTime& d) { return static_cast<int>(daysFromCivil(d.year, d.month, d.day) - daysFromCivil(d.year, 1, 1)) + 1; }

// Monday gives 0 and Sunday 6.
int daysSinceMonday(const DateTime& d) { return (weekday(d) + 6) % 7; }

// The ISO week: weeks start on Monday, and week 1 holds the year's first Thursday.
int isoWeek(const DateTime& d)
{
    // The Thursday of the date's week decides which year the week belongs to. For Friday
    // 2021-01-01 it is 2020-12-31, 365 days after that year's start, and 365 / 7 + 1 gives week
    // 53.
    const long long thursday = daysFromCivil(d.year, d.month, d.day) - daysSinceMonday(d) + 3;
    const DateTime t = dayAt(thursday);
    return static_cast<int>((thursday - daysFromCivil(t.year, 1, 1)) / 7 + 1);
}

// Reads exactly count digits and moves p past them. On failure p and out are left part way, so the
// caller has to give up on the text, as parseIso does.
bool readDigits(std::string_view s, std::size_t& p, std::size_t count, int& out)
{
    out = 0;
    for (std::size_t i = 0; i < count; ++i, ++p) {
        if (p >= s.size() || !std::isdigit(static_cast<unsigned char>(s[p]))) return false;
        out = out * 10 + (s[p] - '0');
    }
    return true;
}

// The month is tested before daysInMonth is called with it; && stops at the first failure.
bool isValid(const DateTime& d)
{
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1
        && d.day <= daysInMonth(d.year, d.month) && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59
        && d.second >= 0 && d.second <= 59;
}

// "YYYY-MM-DD", optionally followed by " HH:MM[:SS[.fff]]" (or 'T' for the blank).
std::optional<DateTime> parseIso(std::string_view s)
{
    DateTime d;
    std::size_t p = 0;
    if (!readDigits(s, p, 4, d.year) || p >= s.size() || s[p++] != '-' || !readDigits(s, p, 2, d.month)
        || p >= s.size() || s[p++] != '-' || !readDigits(s, p, 2, d.day))
        return std::nullopt;
    if (p < s.size()) {
        // p stands on the separator here, and ++p steps over it before the hour is read.
        if ((s[p] != ' ' && s[p] != 'T') || !readDigits(s, ++p, 2, d.hour) || p >= s.size() || s[p++] != ':'
            || !readDigits(s, p, 2, d.minute))
            return std::nullopt;
        // Seconds may be left out, so "2024-05-01 10:30" is accepted with second 0. A fraction is
        // possible only after seconds, and its digits are read and dropped.
        if (p < s.size() && (s[p] != ':' || !readDigits(s, ++p, 2, d.second))) return std::nullopt;
        if (p < s.size() && s[p] == '.') {
            ++p;
            while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p;
        }
        // Whatever follows, such as a zone suffix, means the text is not a date.
        if (p != s.size()) return std::nullopt;
    }
    if (!isValid(d)) return std::nullopt;
    return d;
}

// The lenient test: a bare "2024-05-01" counts as a date here. TO_CHAR, TRUNC and ROUND use it,
// while the arithmetic and || use the strict dateValue.
std::optional<DateTime> asDate(const Value& v)
{
    const auto* s = std::get_if<std::string>(&v);
    return s ? parseIso(*s) : std::nullopt;
}

// A date value as dates travel: exactly "YYYY-MM-DD HH:MM:SS", what every date
// function yields and DATE columns hold. Where a value may be a date or not (an
// operand of + or ||), only this form counts as a date.
std::optional<DateTime> dateValue(const Value& v)
{
    const auto* s = std::get_if<std::string>(&v);
    // The length is compared first, so that index 10 exists when it is read.
    return s && s->size() == 19 && (*s)[10] == ' ' ? parseIso(*s) : std::nullopt;
}

[[noreturn]] void yearOutOfRange() { throw Error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"); }

// The width is a minimum: a longer value is written in full, not cut.
std::string pad(long long value, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
    return buffer;
}

// For years 1 to 9999 this gives the 19 characters that dateValue looks for, so a result can be
// fed back into date arithmetic.
std::string isoText(const DateTime& d)
{
    return pad(d.year, 4) + "-" + pad(d.month, 2) + "-" + pad(d.day, 2) + " " + pad(d.hour, 2) + ":" + pad(d.minute, 2)
        + ":" + pad(d.second, 2);
}

// A date moved by days and fractions of a day, to the nearest second.
Value addDays(const DateTime& d, double days)
{
    // Rounding absorbs what a fraction of a day loses: 1/24 arrives as 0.0416666666666667, which
    // times 86400 is slightly over 3600 and becomes exactly one hour.
    const double seconds = std::round(days * kSecondsPerDay);
    constexpr double kBeyondAnyYear = 1e12;
    // Checked before the cast below, since converting a double outside the range of long long is
    // undefined. NaN and infinity are caught by isfinite.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kBeyondAnyYear) yearOutOfRange();
    const DateTime moved = dateAt(secondsOf(d) + static_cast<long long>(seconds));
    if (!isValid(moved)) yearOutOfRange();
    return isoText(moved);
}

// The current local date at midnight.
DateTime today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0};
}

// Names are padded to the longest of their kind in the session's language.
template <std::size_t N>
int longest(const std::array<std::string, N>& names)
{
    int width = 0;
    for (const std::string& name : names) width = std::max(width, static_cast<int>(QString::fromStdString(name).size()));
    return width;
}

// A name element follows the case of the mask: MONTH, Month or month.
std::string nameLike(const std::string& name, std::string_view element, int padTo, bool fillMode)
{
    QString text = QString::fromStdString(name);
    if (std::isupper(static_cast<unsigned char>(element[0]))) {
        if (element.size() < 2 || std::isupper(static_cast<unsigned char>(element[1]))) text = text.toUpper();
    } else {
        text = text.toLower();
    }
    if (!fillMode) text = text.leftJustified(padTo);
    return text.toUtf8().toStdString();
}

// Date mask elements, longest first so "MONTH" wins over "MON" and "MM".
constexpr std::array<std::string_view, 30> kDateElements = {
    "SSSSS", "MONTH", "HH24", "HH12", "YYYY", "RRRR", "A.M.", "P.M.", "YYY", "MON", "DAY", "DDD", "FM", "YY", "RR",
    "MM",    "DD",    "DY",   "HH",   "MI",   "SS",   "AM",   "PM",   "IW",  "WW",  "Y",   "D",   "Q",  "J",  "W"};

// Returns the table's capital spelling of the element that starts at this position, or an empty
// view. Callers compare against that spelling and go back to the mask itself when its letter case
// matters.
std::string_view matchElement(std::string_view mask, std::size_t at)
{
    for (std::string_view e : kDateElements) {
        // Skips elements longer than what is left of the mask, which also keeps the comparison
        // below inside it.
        if (mask.size() - at < e.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < e.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(mask[at + i])) == e[i];
        if (same) return e;
    }
    return {};
}

[[noreturn]] void badDateFormat() { throw Error("ORA-01821: date format not recognized"); }

std::string formatDate(const DateTime& d, std::string_view mask, const Nls& nls)
{
    std::string out;
    bool fill = false; // FM: no padding
    auto number = [&](long long v, int width) { out += fill ? std::to_string(v) : pad(v, width); };
    const int hour12 = d.hour % 12 == 0 ? 12 : d.hour % 12;
    for (std::size_t i = 0; i < mask.size();) {
        if (mask[i] == '"') {
            const std::size_t close = mask.find('"', i + 1);
            if (close == std::string_view::npos) badDateFormat();
            out.append(mask.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const std::string_view e = matchElement(mask, i);
        const std::string_view written = mask.substr(i, e.size());
        if (e.empty()) {
            if (std::isalnum(static_cast<unsigned char>(mask[i]))) badDateFormat();
            out += mask[i++];
            continue;
        }
        i += e.size();
        if (e == "FM") fill = !fill;
        else if (e == "YYYY" || e == "RRRR") number(d.year, 4);
        else if (e == "YYY") number(d.year % 1000, 3);
        else if (e == "YY" || e == "RR") number(d.year % 100, 2);
        else if (e == "Y") number(d.year % 10, 1);
        else if (e == "MM") number(d.month, 2);
        else if (e == "MONTH") out += nameLike(nls.months[static_cast<std::size_t>(d.month - 1)], written, longest(nls.months), fill);
        else if (e == "MON") out += nameLike(nls.monthAbbreviations[static_cast<std::size_t>(d.month - 1)], written, 0, true);
        else if (e == "DD") number(d.day, 2);
        else if (e == "DDD") number(dayOfYear(d), 3);
        else if (e == "D") number(weekday(d) + 1, 1);
        else if (e == "DAY") out += nameLike(nls.days[static_cast<std::size_t>(weekday(d))], written, longest(nls.days), fill);
        else if (e == "DY") out += nameLike(nls.dayAbbreviations[static_cast<std::size_t>(weekday(d))], written, 0, true);
        else if (e == "HH24") number(d.hour, 2);
        else if (e == "HH" || e == "HH12") number(hour12, 2);
        else if (e == "MI") number(d.minute, 2);
        else if (e == "SS") number(d.second, 2);
        else if (e == "Q") number((d.month - 1) / 3 + 1, 1);
        else if (e == "J") number(daysFromCivil(d.year, d.month, d.day) + kJulianDayOf1970, 7);
        else if (e == "WW") number((dayOfYear(d) - 1) / 7 + 1, 2);
        else if (e == "W") number((d.day - 1) / 7 + 1, 1);
        else if (e == "IW") number(isoWeek(d), 2);
        else if (e == "SSSSS") number(d.hour * 3600 + d.minute * 60 + d.second, 5);
        else out += d.hour < 12 ? (e.size() == 2 ? "AM" : "A.M.") : (e.size() == 2 ? "PM" : "P.M.");
    }
    return out;
}

// Reads a date as the original engine does: mask punctuation matches any
// punctuation, numeric fields take up to their width, missing trailing fields default.
DateTime parseDate(std::string_view s, std::string_view mask, const Nls& nls)
{
    DateTime d = today();
    d.day = 1;
    bool pm = false, twelveHour = false;
    std::size_t p = 0;
    auto skipBlanks = [&] {
        while (p < s.size() && s[p] == ' ') ++p;
    };
    auto readField = [&](std::size_t width) {
        skipBlanks();
        int value = 0;
        std::size_t n = 0;
        for (; n < width && p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])); ++n, ++p)
            value = value * 10 + (s[p] - '0');
        if (n == 0) throw Error("ORA-01858: a non-numeric character was found where a numeric was expected");
        return value;
    };
    auto readName = [&](const auto& names, std::size_t count) {
        skipBlanks();
        for (std::size_t m = 0; m < count; ++m) {
            const QString name = QString::fromStdString(names[m]);
            const QString rest = QString::fromUtf8(s.substr(p).data(), static_cast<int>(s.size() - p));
            if (rest.startsWith(name, Qt::CaseInsensitive)) {
                p += name.toUtf8().size();
                return static_cast<int>(m) + 1;
            }
        }
        throw Error("ORA-01843: not a valid month");
    };
    for (std::size_t i = 0; i < mask.size() && p < s.size();) {
        const std::string_view e = matchElement(mask, i);
        if (e.empty()) {
            if (std::isalnum(static_cast<unsigned char>(mask[i])) || mask[i] == '"') badDateFormat();
            ++i;
            while (p < s.size() && !std::isalnum(static_cast<unsigned char>(s[p]))) ++p;
            continue;
        }
        i += e.size();
        if (e == "FM") continue;
        if (e == "YYYY" || e == "RRRR") d.year = readField(4);
        else if (e == "YY") d.year = today().year / 100 * 100 + readField(2);
        else if (e == "RR") {
            const int yy = readField(2);
            d.year = (yy < 50 ? 2000 : 1900) + yy;
        } else if (e == "MM") d.month = readField(2);
        else if (e == "MONTH") d.month = readName(nls.months, nls.months.size());
        else if (e == "MON") d.month = readName(nls.monthAbbreviations, nls.monthAbbreviations.size());
        else if (e == "DD") d.day = readField(2);
        else if (e == "HH24") d.hour = readField(2);
        else if (e == "HH" || e == "HH12") {
            d.hour = readField(2);
            twelveHour = true;
        } else if (e == "MI") d.minute = readField(2);
        else if (e == "SS") d.second = readField(2);
        else if (e == "J") {
            const DateTime day = dayAt(readField(7) - kJulianDayOf1970);
            d.year = day.year, d.month = day.month, d.day = day.day;
        } else if (e == "SSSSS") {
            const int seconds = readField(5);
            if (seconds > 86399) throw Error("ORA-01853: seconds in day must be between 0 and 86399");
            d.hour = seconds / 3600, d.minute = seconds / 60 % 60, d.second = seconds % 60;
        }
        else if (e == "AM" || e == "PM" || e == "A.M." || e == "P.M.") {
            skipBlanks();
            pm = p < s.size() && std::toupper(static_cast<unsigned char>(s[p])) == 'P';
            while (p < s.size() && (std::isalpha(static_cast<unsigned char>(s[p])) || s[p] == '.')) ++p;
        } else badDateFormat();
    }
    skipBlanks();
    if (p < s.size()) throw Error("ORA-01830: date format picture ends before converting entire input string");
    if (twelveHour) {
        if (d.hour < 1 || d.hour > 12) throw Error("ORA-01849: hour must be between 1 and 12");
        d.hour = d.hour % 12 + (pm ? 12 : 0);
    }
    if (d.year < 1 || d.year > 9999) throw Error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    if (d.month < 1 || d.month > 12) throw Error("ORA-01843: not a valid month");
    if (d.day < 1 || d.day > daysInMonth(d.year, d.month))
        throw Error("ORA-01847: day of month must be between 1 and last day of month");
    if (d.hour > 23) throw Error("ORA-01850: hour must be between 0 and 23");
    if (d.minute > 59) throw Error("ORA-01851: minutes must be between 0 and 59");
    if (d.second > 59) throw Error("ORA-01852: seconds must be between 0 and 59");
    return d;
}

constexpr std::string_view kDefaultDateMask = "DD/MM/YYYY HH24:MI:SS";

// Returns the start of the unit that holds d. An unknown format name is an error.
DateTime truncDate(DateTime d, std::string_view format)
{
    const std::string f = upperAscii(trimBlanks(format));
    if (f == "DD" || f == "DDD" || f == "J") return {d.year, d.month, d.day, 0, 0, 0};
    if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM") return {d.year, d.month, 1, 0, 0, 0};
    if (f == "YYYY" || f == "YYY" || f == "YY" || f == "Y" || f == "YEAR" || f == "RRRR" || f == "RR")
        return {d.year, 1, 1, 0, 0, 0};
    if (f == "HH" || f == "HH12" || f == "HH24") return {d.year, d.month, d.day, d.hour, 0, 0};
    if (f == "MI") return {d.year, d.month, d.day, d.hour, d.minute, 0};
    // The integer division finds the quarter's first month: August gives (8 - 1) / 3 * 3 + 1 = 7.
    if (f == "Q") return {d.year, (d.month - 1) / 3 * 3 + 1, 1, 0, 0, 0};
    // Week units are computed on day numbers, so a week that began in the previous month or year
    // comes out right.
    const long long day = daysFromCivil(d.year, d.month, d.day);
    if (f == "DAY" || f == "DY" || f == "D") return dayAt(day - weekday(d)); // the session's weeks start on Sunday
    if (f == "IW") return dayAt(day - daysSinceMonday(d));
    if (f == "WW") return dayAt(day - (dayOfYear(d) - 1) % 7); // weeks counted from January 1st
    // Weeks counted from the 1st of the month: the 17th goes back (17 - 1) % 7 = 2 days, to the
    // 15th.
    if (f == "W") return dayAt(day - (d.day - 1) % 7);
    badDateFormat();
}

// Rounds to the nearest unit: from noon a day rounds up, from the 16th a month,
// from July a year.
DateTime roundDate(const DateTime& d, std::string_view format)
{
    const std::string f = upperAscii(trimBlanks(format));
    // Truncates first, then moves on by one unit where the remainder reaches half.
    const DateTime start = truncDate(d, f);
    // Adding seconds rather than changing the day field carries into the next month or year: noon
    // on December 31st rounds to January 1st.
    if (f == "DD" || f == "DDD" || f == "J") return d.hour >= 12 ? dateAt(secondsOf(start) + kSecondsPerDay) : start;
    if (f == "HH" || f == "HH12" || f == "HH24") return d.minute >= 30 ? dateAt(secondsOf(start) + 3600) : start;
    if (f == "MI") return d.second >= 30 ? dateAt(secondsOf(start) + 60) : start;
    // December rolls over into the next year. From December 9999 this gives year 10000, which the
    // caller round has to reject.
    if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM")
        return d.day < 16 ? start : d.month == 12 ? DateTime{d.year + 1, 1, 1} : DateTime{d.year, d.month + 1, 1};
    if (f == "YYYY" || f == "YYY" || f == "YY" || f == "Y" || f == "YEAR" || f == "RRRR" || f == "RR")
        return d.month < 7 ? start : DateTime{d.year + 1, 1, 1};
    badDateFormat();
}

// ---- number masks ---------------------------------------------------------

[[noreturn]] void badNumberFormat() { throw Error("ORA-01481: invalid number format model"); }

// A number mask: 9 (digit or blank), 0 (digit, zeros kept from there on), '.' or D
// (decimal point), ',' or G (group separator), a leading FM (no padding) and a
// leading $ or L (currency). D, G and L are the session's characters.
struct NumberMask {
    bool fill = false;
    std::string currency;
    std::string integer;  // 9, 0, ',' and G
    std::string fraction; // 9 and 0
    char decimal = 0;     // as written; 0 when there is no point
    std::size_t width = 0;

    NumberMask(std::string_view raw, const Nls& nls)
    {
        std::string mask = upperAscii(raw);
        // Taken before FM and the currency sign are removed: it sizes the row of # that
        // formatNumber returns when a number does not fit.
        width = mask.size();
        fill = mask.starts_with("FM");
        if (fill) mask.erase(0, 2);
        if (mask.starts_with("$") || mask.starts_with("L")) {
            currency = mask[0] == '$' ? "$" : nls.currency;
            mask.erase(0, 1);
        }
        // The first point or D splits the mask. A second one lands in fraction and fails the check
        // below, which allows 9 and 0 there.
        const std::size_t point = mask.find_first_of(".D");
        integer = mask.substr(0, point);
        if (point != std::string::npos) {
            decimal = mask[point] == 'D' ? nls.decimal : '.';
            fraction = mask.substr(point + 1);
        }
        if (integer.find_first_not_of("90,G") != std::string::npos || fraction.find_first_not_of("90") != std::string::npos
            || integer.starts_with(",") || integer.starts_with("G") || (integer.empty() && fraction.empty()))
            badNumberFormat();
        // Done after the check above, which knows G and the comma but not the session's own
        // separator. A comma in the mask stays a comma whatever the session says.
        std::replace(integer.begin(), integer.end(), 'G', nls.group);
    }

    // The number of digits the integer part can hold. Separators do not count.
    std::size_t integerPositions() const
    {
        return static_cast<std::size_t>(std::count_if(integer.begin(), integer.end(), [](char c) { return c == '9' || c == '0'; }));
    }
};

// The result has one more character than the mask: the sign, blank for positive
// numbers. Rounding is on the decimal value, halves away from zero.
std::string formatNumber(const Decimal& value, std::string_view rawMask, const Nls& nls)
{
    const NumberMask mask(rawMask, nls);
    // Rounding comes before the size check because it can add a digit: 9.99 under "9D9" becomes
    // 10.0, has two integer digits for one position, and prints as ####.
    const Decimal rounded = value.rounded(static_cast<int>(mask.fraction.size()));
    const std::string& intDigits = rounded.integerDigits();
    std::string fracText = rounded.fractionDigits();
    // Fills the fraction with zeros up to the mask's length, so that 5.5 under "0D00" shows .50.
    fracText.resize(mask.fraction.size(), '0');

    const std::size_t positions = mask.integerPositions();
    if (intDigits.size() > positions) return std::string(mask.width + 1, '#');

    std::string intPart;
    std::size_t k = 0;
    bool started = false;
    // With the default session, 5.5 under "9G990D00" runs over "9,990". The first three digit
    // positions and the comma come before any digit and turn blank, then 0 prints the 5. With the
    // sign's blank and the fraction the result is "     5.50", nine characters for a mask of
    // eight.
    for (char c : mask.integer) {
        if (c != '9' && c != '0') {
            // A separator before the first digit shown becomes a blank, so 5 does not print as ",
            // 5".
            intPart += started ? c : ' ';
            continue;
        }
        // Counts positions from the units upward, so that the mask and the number's digits line up
        // on the right.
        const std::size_t fromRight = positions - 1 - k++;
        // Once started, later positions print even where the number has no digit. The last
        // condition makes the units position of a mask without a fraction show something for zero.
        started = started || c == '0' || fromRight < intDigits.size() || (mask.fraction.empty() && fromRight == 0);
        intPart += !started ? ' ' : fromRight < intDigits.size() ? intDigits[intDigits.size() - 1 - fromRight] : '0';
    }
    // The sign and the currency go directly before the first shown digit, after the blanks. If
    // nothing is shown, they go at the end.
    const std::size_t firstShown = std::min(intPart.find_first_not_of(' '), intPart.size());
    intPart.insert(firstShown, (rounded.isNegative() ? "-" : " ") + mask.currency);

    // FM drops trailing zeros that stand on a 9 and keeps those on a 0. The decimal point itself
    // stays.
    if (mask.fill)
        while (!fracText.empty() && fracText.back() == '0' && mask.fraction[fracText.size() - 1] == '9') fracText.pop_back();
    std::string out = intPart + (mask.decimal ? std::string(1, mask.decimal) + fracText : "");
    if (mask.fill) out.erase(0, out.find_first_not_of(' '));
    return out;
}

// Reads text written with a number mask: its currency, group separators in the
// integer part and one decimal point, each as the mask and the session say, and
// no more digits than the mask holds. Anything else is not that number.
Value readNumber(std::string_view text, std::string_view rawMask, const Nls& nls)
{
    // The same parsed mask serves reading and writing, so both follow one set of mask rules.
    const NumberMask mask(rawMask, nls);
    text = trimBlanks(text);
    bool negative = false;
    auto takeSign = [&] {
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
    };
    takeSign();
    if (!mask.currency.empty() && text.starts_with(mask.currency)) text.remove_prefix(mask.currency.size());
    // The sign may stand before or after the currency, as in -$5 and $-5. After a minus no second
    // sign is taken, so "--5" ends in the loop below as an invalid number.
    if (!negative) takeSign();
    const bool groups = mask.integer.find_first_not_of("90") != std::string::npos;
    // The first separator in the mask is the one accepted in the text. It may appear after at
    // least one integer digit, and its exact position is not compared with the mask.
    const char group = groups ? mask.integer[mask.integer.find_first_not_of("90")] : 0;
    std::string integer, fraction;
    bool inFraction = false, anyDigit = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            (inFraction ? fraction : integer) += c;
            anyDigit = true;
        }
        else if (mask.decimal && c == mask.decimal && !inFraction) inFraction = true;
        else if (groups && c == group && !inFraction && !integer.empty()) continue;
        else invalidNumber();
    }
    // Leading zeros are dropped before the digits are counted, so "007" fits the mask 9.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (!anyDigit || integer.size() > mask.integerPositions()
        || fraction.size() > mask.fraction.size())
        invalidNumber();
    // Rebuilds a plain number with a digit on both sides of the point: "1,234.5" under "9,999.9"
    // becomes "1234.50", and ".5" becomes "0.50".
    const auto number = Decimal::parse((negative ? "-" : "") + (integer.empty() ? "0" : integer) + "." + fraction + "0");
    if (!number) invalidNumber();
    return number->toValue();
}

// ---- characters -----------------------------------------------------------

std::u32string characters(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())).toStdU32String(); }
// Together with characters this lets SUBSTR and INSTR count code points instead of bytes: "ção"
// has three positions but five bytes.
std::string utf8(const std::u32string& s) { return QString::fromStdU32String(s).toUtf8().toStdString(); }

} // namespace

// Fifteen significant digits, written out without an exponent as the original engine
// writes a number (.0000019683, not 1.9683E-06).
std::string numberText(double value)
{
    if (std::trunc(value) == value && std::fabs(value) < 1e17) return std::to_string(static_cast<long long>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    if (text.find('E') != std::string::npos)
        if (const auto digits = Decimal::parse(text))
            return (digits->isNegative() ? "-" : "") + digits->integerDigits()
                + (digits->fractionDigits().empty() ? "" : "." + digits->fractionDigits());
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text.starts_with("0.")) text.erase(0, 1);
    else if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

Value nvl(const Args& a)
{
    requireArgs(a, 2, 2, "NVL");
    return isNull(a[0]) ? a[1] : a[0];
}

Value nvl2(const Args& a)
{
    requireArgs(a, 3, 3, "NVL2");
    return isNull(a[0]) ? a[2] : a[1];
}

// NULL matches NULL here, unlike '='. The subject and each search value compare as
// the first search value's type: as numbers when it is a number (decode('01', 1, ...)
// matches), else as text.
Value decode(const Args& a)
{
    requireArgs(a, 3, 255, "DECODE");
    const Value& subject = a[0];
    // A NULL first search value is not numeric, so the comparison is then made on text.
    const bool asNumbers = isNumeric(a[1]);
    auto matches = [&](const Value& search) {
        if (isNull(subject) || isNull(search)) return isNull(subject) && isNull(search);
        if (!asNumbers) return asText(subject) == asText(search);
        const Value x = numeric(subject), y = numeric(search);
        // Two integers are compared as integers, because as doubles different values beyond 2^53
        // could look equal.
        const auto *i = std::get_if<std::int64_t>(&x), *j = std::get_if<std::int64_t>(&y);
        return i && j ? *i == *j : toDouble(x) == toDouble(y);
    };
    // Search and result values come in pairs from index 1. In DECODE(x, 1, 'a', 'b') the pair is
    // a[1], a[2], and the unpaired a[3] is the default. An even argument count therefore means
    // there is a default; without one the answer is NULL.
    for (std::size_t i = 1; i + 1 < a.size(); i += 2)
        if (matches(a[i])) return a[i + 1];
    return a.size() % 2 == 0 ? a.back() : Value{};
}

Value concat(const Nls& nls, const Args& a)
{
    std::string out;
    for (const Value& v : a) {
        if (auto date = dateValue(v)) out += formatDate(*date, nls.dateFormat, nls);
        else out += asText(v);
    }
    return textResult(std::move(out));
}

Value toChar(const Nls& nls, const Args& a)
{
    requireArgs(a, 1, 2, "TO_CHAR");
    if (anyNull(a)) return Value{};
    const std::string mask = a.size() == 2 ? asText(a[1]) : "";
    if (auto date = asDate(a[0])) return textResult(formatDate(*date, mask.empty() ? nls.dateFormat : mask, nls));
    if (mask.empty()) return textResult(asText(a[0]));
    return textResult(formatNumber(decimalOf(a[0]), mask, nls));
}

Value toDate(const Nls& nls, const Args& a)
{
    requireArgs(a, 1, 2, "TO_DATE");
    if (anyNull(a)) return Value{};
    const std::string text = asText(a[0]);
    if (a.size() == 1)
        if (auto iso = parseIso(text)) return isoText(*iso);
    return isoText(parseDate(text, a.size() == 2 ? asText(a[1]) : nls.dateFormat, nls));
}

// Without a mask the text is a number written with the session's decimal character.
Value toNumber(const Nls& nls, const Args& a)
{
    requireArgs(a, 1, 2, "TO_NUMBER");
    if (anyNull(a)) return Value{};
    // A value that is already a number is returned as it is, and a mask is then ignored.
    if (isNumeric(a[0])) return a[0];
    std::string text = asText(a[0]);
    if (a.size() == 2) return readNumber(text, asText(a[1]), nls);
    // With a comma as the session's decimal, '1,5' is rewritten to 1.5 for Decimal::parse. A point
    // is refused first, or '1.5' would be accepted as well.
    if (nls.decimal != '.') {
        if (text.find('.') != std::string::npos) invalidNumber();
        std::replace(text.begin(), text.end(), nls.decimal, '.');
    }
    const auto number = Decimal::parse(text);
    if (!number) invalidNumber();
    return number->toValue();
}

Value trunc(const Args& a)
{
    requireArgs(a, 1, 2, "TRUNC");
    if (anyNull(a)) return Value{};
    if (auto date = asDate(a[0])) return isoText(truncDate(*date, a.size() == 2 ? asText(a[1]) : "DD"));
    // Clamped so that the conversion to int cannot overflow.
    const int places = a.size() == 2 ? static_cast<int>(std::clamp(asWhole(a[1]), -400LL, 400LL)) : 0;
    return decimalOf(numeric(a[0])).truncated(places).toValue();
}

Value round(const Args& a)
{
    requireArgs(a, 1, 2, "ROUND");
    if (anyNull(a)) return Value{};
    if (auto date = asDate(a[0])) {
        const DateTime rounded = roundDate(*date, a.size() == 2 ? asText(a[1]) : "DD");
        // Rounding up can leave the supported years, for instance from July 9999 to year 10000,
        // which has no four-digit form.
        if (!isValid(rounded)) yearOutOfRange();
        return isoText(rounded);
    }
    const int places = a.size() == 2 ? static_cast<int>(std::clamp(asWhole(a[1]), -400LL, 400LL)) : 0;
    return decimalOf(numeric(a[0])).rounded(places).toValue();
}

namespace {

[[noreturn]] void dateNotAllowed() { throw Error("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"); }

// Computes exactly on two integers while the result fits 64 bits. On overflow, or with a double
// operand, it computes in double and cuts the result to 15 digits. A caller must already have
// ruled out dates and NULL.
Value numbers(const Args& a, char op)
{
    const Value x = numeric(a[0]), y = numeric(a[1]);
    const auto *i = std::get_if<std::int64_t>(&x), *j = std::get_if<std::int64_t>(&y);
    if (i && j) {
        std::int64_t r = 0;
        const bool overflow = op == '+' ? __builtin_add_overflow(*i, *j, &r)
                            : op == '-' ? __builtin_sub_overflow(*i, *j, &r)
                                        : __builtin_mul_overflow(*i, *j, &r);
        if (!overflow) return r;
    }
    const double p = toDouble(x), q = toDouble(y);
    return numberResult(decimalRounded(op == '+' ? p + q : op == '-' ? p - q : p * q));
}

} // namespace

Value add(const Args& a)
{
    requireArgs(a, 2, 2, "+");
    if (anyNull(a)) return Value{};
    const auto left = dateValue(a[0]), right = dateValue(a[1]);
    if (left && right) throw Error("ORA-00975: date + date not allowed");
    // The number counts days and may be fractional: adding 0.5 moves the date by twelve hours. The
    // date can be either operand.
    if (left) return addDays(*left, toDouble(numeric(a[1])));
    if (right) return addDays(*right, toDouble(numeric(a[0])));
    return numbers(a, '+');
}

Value subtract(const Args& a)
{
    requireArgs(a, 2, 2, "-");
    if (anyNull(a)) return Value{};
    const auto left = dateValue(a[0]), right = dateValue(a[1]);
    if (left && right) {
        // Date minus date is a count of days: an integer when it comes out even, else a fraction,
        // such as 0.5 for twelve hours.
        const long long seconds = secondsOf(*left) - secondsOf(*right);
        if (seconds % kSecondsPerDay == 0) return static_cast<std::int64_t>(seconds / kSecondsPerDay);
        return decimalRounded(static_cast<double>(seconds) / kSecondsPerDay);
    }
    // Reached with a date on the right only, since two dates were handled above: a number minus a
    // date has no meaning.
    if (right) dateNotAllowed();
    if (left) return addDays(*left, -toDouble(numeric(a[1])));
    return numbers(a, '-');
}

Value multiply(const Args& a)
{
    requireArgs(a, 2, 2, "*");
    if (anyNull(a)) return Value{};
    if (dateValue(a[0]) || dateValue(a[1])) dateNotAllowed();
    return numbers(a, '*');
}

Value divide(const Args& a)
{
    requireArgs(a, 2, 2, "/");
    if (anyNull(a)) return Value{};
    if (dateValue(a[0]) || dateValue(a[1])) dateNotAllowed();
    const Value x = numeric(a[0]), y = numeric(a[1]);
    // Has to come before the integer branch, where % with a zero divisor is undefined.
    if (toDouble(y) == 0) throw Error("ORA-01476: divisor is equal to zero");
    const auto *i = std::get_if<std::int64_t>(&x), *j = std::get_if<std::int64_t>(&y);
    // An even division stays an integer: 6 / 2 is 3, while 7 / 2 goes on to give 3.5. INT64_MIN /
    // -1 does not fit 64 bits and is undefined even for %, so it is tested before the % runs.
    if (i && j && !(*i == INT64_MIN && *j == -1) && *i % *j == 0) return *i / *j;
    return numberResult(decimalRounded(toDouble(x) / toDouble(y)));
}

Value substr(const Args& a)
{
    requireArgs(a, 2, 3, "SUBSTR");
    if (anyNull(a)) return Value{};
    const std::u32string s = characters(asText(a[0]));
    const long long n = static_cast<long long>(s.size());
    long long position = asWhole(a[1]);
    if (position == 0) position = 1;
    // A negative position counts from the end: for 'ABCDE' and -3, start is 5 - 3 = 2, which
    // yields 'CDE'. A position before the first or past the last character yields NULL.
    const long long start = position > 0 ? position - 1 : n + position;
    if (start < 0 || start >= n) return Value{};
    long long count = n - start;
    if (a.size() == 3) {
        const long long length = asWhole(a[2]);
        if (length < 1) return Value{};
        // A length that reaches past the end takes what is left.
        count = std::min(count, length);
    }
    return textResult(utf8(s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count))));
}

Value instr(const Args& a)
{
    requireArgs(a, 2, 4, "INSTR");
    if (anyNull(a)) return Value{};
    const std::u32string s = characters(asText(a[0]));
    const std::u32string sub = characters(asText(a[1]));
    const long long position = a.size() >= 3 ? asWhole(a[2]) : 1;
    const long long occurrence = a.size() == 4 ? asWhole(a[3]) : 1;
    if (occurrence <= 0) throw Error("ORA-01428: argument '" + std::to_string(occurrence) + "' is out of range");
    const long long n = static_cast<long long>(s.size()), m = static_cast<long long>(sub.size());
    if (position == 0) return std::int64_t{0};
    long long found = 0;
    if (position > 0) {
        // Steps one character at a time, so matches may overlap: the second 'aa' in 'aaa' is at 2.
        // If position lies past the end, the loop does not run and the answer is 0.
        for (long long i = position - 1; i + m <= n; ++i)
            if (s.compare(static_cast<std::size_t>(i), static_cast<std::size_t>(m), sub) == 0 && ++found == occurrence)
                return static_cast<std::int64_t>(i + 1);
    } else {
        // A negative position searches backwards from that place. For 'banana', 'an' and -1 it
        // begins at min(5, 4) = 4, finds 'na' there, then 'an' at index 3, and returns 4. The min
        // keeps the comparison inside the text.
        for (long long i = std::min(n + position, n - m); i >= 0; --i)
            if (s.compare(static_cast<std::size_t>(i), static_cast<std::size_t>(m), sub) == 0 && ++found == occurrence)
                return static_cast<std::int64_t>(i + 1);
    }
    return std::int64_t{0};
}

namespace {

constexpr unsigned char kLatinLead = 0xC3; // lead byte of U+00C0..U+00FF

unsigned char changeAsciiCase(unsigned char c, Case wanted)
{
    if (wanted == Case::Upper) return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Cases one character of U+00C0..U+00FF by its second UTF-8 byte, when its other case
// has the same length; false for the few that need the full rules (ß, ÿ).
bool changeLatinCase(unsigned char& second, Case wanted)
{
    if (wanted == Case::Upper) {
        if (second == 0x9F || second == 0xBF) return false; // ß -> SS, ÿ -> Ÿ
        // The two cases lie 0x20 apart in the second byte: é is C3 A9 and É is C3 89.
        if (second >= 0xA0 && second != 0xB7) second -= 0x20; // à..þ, not ÷
    } else if (second <= 0x9E && second != 0x97) {
        second += 0x20; // À..Þ, not ×
    }
    return true;
}

std::string changeCaseByUnicode(std::string_view text, Case wanted)
{
    const QString unicode = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return (wanted == Case::Upper ? unicode.toUpper() : unicode.toLower()).toUtf8().toStdString();
}

} // namespace

// Works on ASCII and on two-byte characters led by 0xC3, whose length does not change. It returns
// false at the first other character, with the text before it already changed, so the caller has
// to start again from the original.
bool changeCaseInPlace(std::span<char> text, Case wanted)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            text[i] = static_cast<char>(changeAsciiCase(byte, wanted));
            continue;
        }
        // A lead byte at the very end gets 0 as its second byte, which fails the continuation test
        // instead of reading past the span.
        auto second = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        if (byte != kLatinLead || (second & 0xC0) != 0x80 || !changeLatinCase(second, wanted)) return false;
        text[++i] = static_cast<char>(second);
    }
    return true;
}

std::string changeCase(std::string_view text, Case wanted)
{
    std::string cased(text);
    // The fallback is given text, not cased, because cased may be partly converted by then.
    return changeCaseInPlace(cased, wanted) ? cased : changeCaseByUnicode(text, wanted);
}

// Also the fallback of callChangeCase in Functions.cpp, which comes here with numbers, NULL, long
// text and text its fast path cannot convert.
Value upper(const Args& a)
{
    requireArgs(a, 1, 1, "UPPER");
    if (isNull(a[0])) return Value{};
    return textResult(changeCase(asText(a[0]), Case::Upper));
}

Value lower(const Args& a)
{
    requireArgs(a, 1, 1, "LOWER");
    if (isNull(a[0])) return Value{};
    return textResult(changeCase(asText(a[0]), Case::Lower));
}

} // namespace sql::oracle
