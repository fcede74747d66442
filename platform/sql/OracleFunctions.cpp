#include "platform/sql/OracleFunctions.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"

#include <QString>

#include <algorithm>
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
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double d = std::strtod(copy.c_str(), &end);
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

std::string asText(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return numberText(*d);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (isNull(v)) return {};
    throw Error("ORA-00932: inconsistent datatypes: expected CHAR got BLOB");
}

Value textResult(std::string s) { return s.empty() ? Value{} : Value{std::move(s)}; }

Value numberResult(double d)
{
    if (std::trunc(d) == d && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
    return d;
}

// Positions and counts: far beyond any text they all mean the same, so the value is
// clamped to a range where converting it and adding to it cannot overflow.
long long asWhole(const Value& v)
{
    constexpr double kFar = 1e15;
    const double d = asNumber(v);
    if (std::isnan(d)) invalidNumber();
    return static_cast<long long>(std::trunc(std::clamp(d, -kFar, kFar)));
}

// ---- dates ----------------------------------------------------------------

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// Days since 1970-01-01 (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

int weekday(const DateTime& d) // 0 = Sunday
{
    const long long days = daysFromCivil(d.year, d.month, d.day);
    return static_cast<int>(((days % 7) + 11) % 7);
}

int dayOfYear(const DateTime& d) { return static_cast<int>(daysFromCivil(d.year, d.month, d.day) - daysFromCivil(d.year, 1, 1)) + 1; }

bool readDigits(std::string_view s, std::size_t& p, std::size_t count, int& out)
{
    out = 0;
    for (std::size_t i = 0; i < count; ++i, ++p) {
        if (p >= s.size() || !std::isdigit(static_cast<unsigned char>(s[p]))) return false;
        out = out * 10 + (s[p] - '0');
    }
    return true;
}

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
        if ((s[p] != ' ' && s[p] != 'T') || !readDigits(s, ++p, 2, d.hour) || p >= s.size() || s[p++] != ':'
            || !readDigits(s, p, 2, d.minute))
            return std::nullopt;
        if (p < s.size() && (s[p] != ':' || !readDigits(s, ++p, 2, d.second))) return std::nullopt;
        if (p < s.size() && s[p] == '.') {
            ++p;
            while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p;
        }
        if (p != s.size()) return std::nullopt;
    }
    if (!isValid(d)) return std::nullopt;
    return d;
}

std::optional<DateTime> asDate(const Value& v)
{
    const auto* s = std::get_if<std::string>(&v);
    return s ? parseIso(*s) : std::nullopt;
}

std::string pad(long long value, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
    return buffer;
}

std::string isoText(const DateTime& d)
{
    return pad(d.year, 4) + "-" + pad(d.month, 2) + "-" + pad(d.day, 2) + " " + pad(d.hour, 2) + ":" + pad(d.minute, 2)
        + ":" + pad(d.second, 2);
}

DateTime today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0};
}

// The session's date language is Brazilian Portuguese.
constexpr std::array<const char*, 12> kMonths = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                                 "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
constexpr std::array<const char*, 12> kMonthAbbrevs = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                       "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
constexpr std::array<const char*, 7> kDays = {"Domingo",     "Segunda-feira", "Terça-feira", "Quarta-feira",
                                              "Quinta-feira", "Sexta-feira",   "Sábado"};
constexpr std::array<const char*, 7> kDayAbbrevs = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};

// A name element follows the case of the mask: MONTH, Month or month.
std::string nameLike(const char* name, std::string_view element, int padTo, bool fillMode)
{
    QString text = QString::fromUtf8(name);
    if (std::isupper(static_cast<unsigned char>(element[0]))) {
        if (element.size() < 2 || std::isupper(static_cast<unsigned char>(element[1]))) text = text.toUpper();
    } else {
        text = text.toLower();
    }
    if (!fillMode) text = text.leftJustified(padTo);
    return text.toUtf8().toStdString();
}

// Date mask elements, longest first so "MONTH" wins over "MON" and "MM".
constexpr std::array<std::string_view, 25> kDateElements = {
    "MONTH", "HH24", "HH12", "YYYY", "RRRR", "A.M.", "P.M.", "YYY", "MON", "DAY", "DDD", "FM", "YY",
    "RR",    "MM",   "DD",   "DY",   "HH",   "MI",   "SS",   "AM",  "PM",  "Y",   "D",   "Q"};

std::string_view matchElement(std::string_view mask, std::size_t at)
{
    for (std::string_view e : kDateElements) {
        if (mask.size() - at < e.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < e.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(mask[at + i])) == e[i];
        if (same) return e;
    }
    return {};
}

[[noreturn]] void badDateFormat() { throw Error("ORA-01821: date format not recognized"); }

std::string formatDate(const DateTime& d, std::string_view mask)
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
        else if (e == "MONTH") out += nameLike(kMonths[static_cast<std::size_t>(d.month - 1)], written, 9, fill);
        else if (e == "MON") out += nameLike(kMonthAbbrevs[static_cast<std::size_t>(d.month - 1)], written, 3, true);
        else if (e == "DD") number(d.day, 2);
        else if (e == "DDD") number(dayOfYear(d), 3);
        else if (e == "D") number(weekday(d) + 1, 1);
        else if (e == "DAY") out += nameLike(kDays[static_cast<std::size_t>(weekday(d))], written, 13, fill);
        else if (e == "DY") out += nameLike(kDayAbbrevs[static_cast<std::size_t>(weekday(d))], written, 3, true);
        else if (e == "HH24") number(d.hour, 2);
        else if (e == "HH" || e == "HH12") number(hour12, 2);
        else if (e == "MI") number(d.minute, 2);
        else if (e == "SS") number(d.second, 2);
        else if (e == "Q") number((d.month - 1) / 3 + 1, 1);
        else out += d.hour < 12 ? (e.size() == 2 ? "AM" : "A.M.") : (e.size() == 2 ? "PM" : "P.M.");
    }
    return out;
}

// Reads a date as the original engine does: mask punctuation matches any
// punctuation, numeric fields take up to their width, missing trailing fields default.
DateTime parseDate(std::string_view s, std::string_view mask)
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
            const QString name = QString::fromUtf8(names[m]);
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
        else if (e == "MONTH") d.month = readName(kMonths, kMonths.size());
        else if (e == "MON") d.month = readName(kMonthAbbrevs, kMonthAbbrevs.size());
        else if (e == "DD") d.day = readField(2);
        else if (e == "HH24") d.hour = readField(2);
        else if (e == "HH" || e == "HH12") {
            d.hour = readField(2);
            twelveHour = true;
        } else if (e == "MI") d.minute = readField(2);
        else if (e == "SS") d.second = readField(2);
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

DateTime truncDate(DateTime d, std::string_view format)
{
    const std::string f = upperAscii(trimBlanks(format));
    if (f == "DD" || f == "DDD" || f == "J") return {d.year, d.month, d.day, 0, 0, 0};
    if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM") return {d.year, d.month, 1, 0, 0, 0};
    if (f == "YYYY" || f == "YYY" || f == "YY" || f == "Y" || f == "YEAR" || f == "RRRR" || f == "RR")
        return {d.year, 1, 1, 0, 0, 0};
    if (f == "HH" || f == "HH12" || f == "HH24") return {d.year, d.month, d.day, d.hour, 0, 0};
    if (f == "MI") return {d.year, d.month, d.day, d.hour, d.minute, 0};
    badDateFormat();
}

// ---- number masks ---------------------------------------------------------

[[noreturn]] void badNumberFormat() { throw Error("ORA-01481: invalid number format model"); }

// Masks of 9 (digit or blank), 0 (digit, zeros kept from there on), '.'/D (decimal
// point), ','/G (group separator) and a leading FM (no padding). The result has one
// more character than the mask: the sign, blank for positive numbers.
std::string formatNumber(double value, std::string_view rawMask)
{
    std::string mask = upperAscii(rawMask);
    const bool fill = mask.starts_with("FM");
    if (fill) mask.erase(0, 2);
    const std::size_t point = mask.find_first_of(".D");
    const std::string intMask = mask.substr(0, point);
    const std::string fracMask = point == std::string::npos ? "" : mask.substr(point + 1);
    if (intMask.find_first_not_of("90,G") != std::string::npos || fracMask.find_first_not_of("90") != std::string::npos
        || intMask.starts_with(",") || intMask.starts_with("G") || mask.empty())
        badNumberFormat();

    const int fracDigits = static_cast<int>(fracMask.size());
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", fracDigits, std::fabs(value));
    const std::string digits = buffer;
    const std::size_t dot = digits.find('.');
    std::string intDigits = digits.substr(0, dot);
    const std::string fracText = dot == std::string::npos ? "" : digits.substr(dot + 1);
    intDigits.erase(0, intDigits.find_first_not_of('0'));
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;

    const std::size_t positions = static_cast<std::size_t>(std::count_if(intMask.begin(), intMask.end(),
                                                                         [](char c) { return c == '9' || c == '0'; }));
    if (intDigits.size() > positions) return std::string(mask.size() + 1, '#');

    std::string intPart;
    std::size_t k = 0;
    bool started = false;
    for (char c : intMask) {
        if (c == ',' || c == 'G') {
            intPart += started ? ',' : ' ';
            continue;
        }
        const std::size_t fromRight = positions - 1 - k++;
        started = started || c == '0' || fromRight < intDigits.size() || (fracMask.empty() && fromRight == 0);
        intPart += !started ? ' ' : fromRight < intDigits.size() ? intDigits[intDigits.size() - 1 - fromRight] : '0';
    }
    const std::size_t firstShown = std::min(intPart.find_first_not_of(' '), intPart.size());
    intPart.insert(firstShown, 1, negative ? '-' : ' ');

    std::string fracPart = fracText;
    if (fill)
        while (!fracPart.empty() && fracPart.back() == '0' && fracMask[fracPart.size() - 1] == '9') fracPart.pop_back();
    std::string out = intPart + (point == std::string::npos ? "" : "." + fracPart);
    if (fill) out.erase(0, out.find_first_not_of(' '));
    return out;
}

// ---- characters -----------------------------------------------------------

std::u32string characters(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())).toStdU32String(); }
std::string utf8(const std::u32string& s) { return QString::fromStdU32String(s).toUtf8().toStdString(); }

} // namespace

std::string numberText(double value)
{
    if (std::trunc(value) == value && std::fabs(value) < 1e17) return std::to_string(static_cast<long long>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    if (text.find('E') == std::string::npos && text.find('.') != std::string::npos) {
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

// NULL matches NULL here, unlike '='; numbers compare as numbers.
Value decode(const Args& a)
{
    requireArgs(a, 3, 255, "DECODE");
    const Value& subject = a[0];
    auto matches = [&](const Value& search) {
        if (isNull(subject) || isNull(search)) return isNull(subject) && isNull(search);
        if (isNumeric(subject)) return asNumber(subject) == asNumber(search);
        return asText(subject) == asText(search);
    };
    for (std::size_t i = 1; i + 1 < a.size(); i += 2)
        if (matches(a[i])) return a[i + 1];
    return a.size() % 2 == 0 ? a.back() : Value{};
}

Value concat(const Args& a)
{
    std::string out;
    for (const Value& v : a) out += asText(v);
    return textResult(std::move(out));
}

Value toChar(const Args& a)
{
    requireArgs(a, 1, 2, "TO_CHAR");
    if (anyNull(a)) return Value{};
    const std::string mask = a.size() == 2 ? asText(a[1]) : "";
    if (auto date = asDate(a[0])) return textResult(formatDate(*date, mask.empty() ? kDefaultDateMask : mask));
    if (mask.empty()) return textResult(asText(a[0]));
    return textResult(formatNumber(asNumber(a[0]), mask));
}

Value toDate(const Args& a)
{
    requireArgs(a, 1, 2, "TO_DATE");
    if (anyNull(a)) return Value{};
    const std::string text = asText(a[0]);
    if (a.size() == 1)
        if (auto iso = parseIso(text)) return isoText(*iso);
    return isoText(parseDate(text, a.size() == 2 ? asText(a[1]) : std::string(kDefaultDateMask)));
}

Value toNumber(const Args& a)
{
    requireArgs(a, 1, 2, "TO_NUMBER");
    if (anyNull(a)) return Value{};
    if (isNumeric(a[0])) return a[0];
    std::string text = asText(a[0]);
    if (a.size() == 2) {
        const std::string mask = upperAscii(asText(a[1]));
        if (mask.find_first_of(",G") != std::string::npos) std::erase(text, ',');
    }
    const auto number = parseNumber(text);
    if (!number) invalidNumber();
    return numberResult(*number);
}

Value trunc(const Args& a)
{
    requireArgs(a, 1, 2, "TRUNC");
    if (anyNull(a)) return Value{};
    if (auto date = asDate(a[0])) return isoText(truncDate(*date, a.size() == 2 ? asText(a[1]) : "DD"));
    const double places = a.size() == 2 ? std::trunc(asNumber(a[1])) : 0;
    const double scale = std::pow(10.0, places);
    double scaled = asNumber(a[0]) * scale;
    // Binary fractions sit just below the decimal the user wrote (1.15 * 100 = 114.999...).
    if (std::fabs(scaled) < 1e9) scaled = std::round(scaled * 1e6) / 1e6;
    return numberResult(std::trunc(scaled) / scale);
}

Value substr(const Args& a)
{
    requireArgs(a, 2, 3, "SUBSTR");
    if (anyNull(a)) return Value{};
    const std::u32string s = characters(asText(a[0]));
    const long long n = static_cast<long long>(s.size());
    long long position = asWhole(a[1]);
    if (position == 0) position = 1;
    const long long start = position > 0 ? position - 1 : n + position;
    if (start < 0 || start >= n) return Value{};
    long long count = n - start;
    if (a.size() == 3) {
        const long long length = asWhole(a[2]);
        if (length < 1) return Value{};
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
        for (long long i = position - 1; i + m <= n; ++i)
            if (s.compare(static_cast<std::size_t>(i), static_cast<std::size_t>(m), sub) == 0 && ++found == occurrence)
                return static_cast<std::int64_t>(i + 1);
    } else {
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

bool changeCaseInPlace(std::span<char> text, Case wanted)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            text[i] = static_cast<char>(changeAsciiCase(byte, wanted));
            continue;
        }
        auto second = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        if (byte != kLatinLead || (second & 0xC0) != 0x80 || !changeLatinCase(second, wanted)) return false;
        text[++i] = static_cast<char>(second);
    }
    return true;
}

std::string changeCase(std::string_view text, Case wanted)
{
    std::string cased(text);
    return changeCaseInPlace(cased, wanted) ? cased : changeCaseByUnicode(text, wanted);
}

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
