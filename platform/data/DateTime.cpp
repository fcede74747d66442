#include "platform/data/DateTime.h"

#include "platform/data/Error.h"
#include "platform/sql/Calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace data {

namespace {

constexpr std::int64_t unixEpochDay = 25569; // 1970-01-01 as a day number
constexpr std::int64_t millisecondsPerDay = 86'400'000;

using sql::calendar::civilFromDays;
using sql::calendar::daysFromCivil;
using sql::calendar::daysInMonth;


// The number written at text[pos, pos + Count), or -1 unless all are digits.
template <std::size_t Count> int digitsAt(std::string_view text, std::size_t pos)
{
    int value = 0;
    for (std::size_t i = pos; i < pos + Count; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9)
            return -1;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

} // namespace

bool isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           (day <= 28 || day <= daysInMonth(year, month));
}

bool isValidTime(int hour, int minute, int second, int millisecond)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

double encodeDateTime(const DateTimeParts& p)
{
    const double date = static_cast<double>(daysFromCivil(p.year, p.month, p.day) + unixEpochDay);
    // One exact count divided once: the nearest double to the time of day.
    const std::int64_t millisecondOfDay =
        ((p.hour * std::int64_t{60} + p.minute) * 60 + p.second) * 1000 + p.millisecond;
    const double time = static_cast<double>(millisecondOfDay) / millisecondsPerDay;
    // Days before day 0 keep the time as a positive fraction counted away from zero.
    return date < 0 ? date - time : date + time;
}

DateTimeParts decodeDateTime(double dateTime)
{
    // Years 1 to 9999, as the original platform; anything else (a number that was never
    // a date, an infinity) would overflow the day arithmetic below.
    if (!(dateTime > -693594.0 && dateTime < 2958466.0))
        throw Error("Data e hora fora do intervalo válido (anos 1 a 9999)");
    std::int64_t day = static_cast<std::int64_t>(std::trunc(dateTime));
    std::int64_t ms = std::llround(std::fabs(dateTime - static_cast<double>(day)) * millisecondsPerDay);
    if (ms >= millisecondsPerDay) { // rounding carried into the next day
        ms -= millisecondsPerDay;
        day += dateTime < 0 ? -1 : 1;
    }
    DateTimeParts p;
    civilFromDays(day - unixEpochDay, p.year, p.month, p.day);
    p.millisecond = static_cast<int>(ms % 1000);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.minute = static_cast<int>(ms / 60'000 % 60);
    p.hour = static_cast<int>(ms / 3'600'000);
    return p;
}

int dayOfWeek(double dateTime)
{
    // Day 0 (1899-12-30) was a Saturday.
    const std::int64_t day = static_cast<std::int64_t>(std::floor(dateTime));
    return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

std::string toIsoText(double dateTime)
{
    const DateTimeParts p = decodeDateTime(dateTime);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return buffer;
}

std::optional<double> fromIsoText(std::string_view text)
{
    // Every part has its fixed place: YYYY-MM-DD, then ' ' or 'T' and HH:MM, then :SS, then .fff.
    const std::size_t size = text.size();
    if ((size != 10 && size != 16 && size != 19 && size != 23) || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    if (size > 10 && ((text[10] != ' ' && text[10] != 'T') || text[13] != ':'))
        return std::nullopt;
    if ((size > 16 && text[16] != ':') || (size > 19 && text[19] != '.'))
        return std::nullopt;
    DateTimeParts p;
    p.year = digitsAt<4>(text, 0);
    p.month = digitsAt<2>(text, 5);
    p.day = digitsAt<2>(text, 8);
    if (size > 10) {
        p.hour = digitsAt<2>(text, 11);
        p.minute = digitsAt<2>(text, 14);
    }
    if (size > 16)
        p.second = digitsAt<2>(text, 17);
    if (size > 19)
        p.millisecond = digitsAt<3>(text, 20);
    if (!isValidDate(p.year, p.month, p.day) || !isValidTime(p.hour, p.minute, p.second, p.millisecond))
        return std::nullopt;
    return encodeDateTime(p);
}

double localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return encodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           std::min(local.tm_sec, 59), 0}); // a leap second reads as :59
}

} // namespace data
