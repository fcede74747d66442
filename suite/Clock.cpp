/*
 * Converts between ISO date text and day numbers, whose whole part counts days from 1899-12-30 and
 * whose fraction is the time of day. Both directions pass through a day count based on 1970-01-01,
 * and kDayZero shifts between the two origins. The current server time is the machine's local time
 * plus an offset in minutes read from the database on each call.
 */
#include "suite/Clock.h"

#include "platform/sql/Error.h"
#include "suite/RawDb.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace suite {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long daysFromCivil(long long year, unsigned month, unsigned day)
{
    // January and February count as the end of the previous year, which puts the leap day last.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1,
    // not 0.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

// Inverse of daysFromCivil. Month index 0 is March, so indexes 10 and 11 are January and February
// of the next calendar year.
void civilFromDays(long long days, long long& year, unsigned& month, unsigned& day)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2);
}

// Equals -25569, so day number 25569 is 1970-01-01.
const long long kDayZero = daysFromCivil(1899, 12, 30);

} // namespace

std::string isoDate(double dayNumber)
{
    // Rounding before the split lets the carry reach the date: 0.999999 becomes 86400 seconds,
    // hence day 1 at 00:00:00, never 24:00:00.
    const long long totalSeconds = std::llround(dayNumber * kSecondsPerDay);
    long long days = totalSeconds / 86400;
    long long seconds = totalSeconds % 86400;
    // For -0.25 the remainder is -21600, which becomes 64800 on the day before: 1899-12-29
    // 18:00:00.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    long long year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(days + kDayZero, year, month, day);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", year, month, day, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

double dayNumberFromIso(const std::string& iso)
{
    long long year = 0;
    unsigned month = 0;
    unsigned day = 0;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    const int fields = std::sscanf(iso.c_str(), "%lld-%u-%u %u:%u:%u", &year, &month, &day, &hour, &minute, &second);
    // A date alone is enough; time parts that are absent stay 0, meaning midnight.
    if (fields < 3)
        throw sql::Error("Data inválida: \"" + iso + "\"");
    return static_cast<double>(daysFromCivil(year, month, day) - kDayZero)
           + (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

double machineNowDays()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return static_cast<double>(daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) - kDayZero)
           + (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / kSecondsPerDay;
}

long long clockOffsetMinutes(sqlite3* db)
{
    RawStatement offset(db, "SELECT DESLOCAMENTO_MINUTOS FROM main.RELOGIO_SERVIDOR WHERE ID = 1");
    return offset.step() ? offset.integer(0) : 0;
}

double serverNowDays(sqlite3* db)
{
    // 1440 minutes make one day, so an offset of 90 adds 0.0625.
    return machineNowDays() + static_cast<double>(clockOffsetMinutes(db)) / (24.0 * 60.0);
}

} // namespace suite
