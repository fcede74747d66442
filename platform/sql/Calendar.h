/*
 * Converts dates to day counts and back by integer arithmetic alone, through 400-year eras of
 * 146097 days and years that start on 1 March, so that a leap day is the last day of its year.
 */
#pragma once

#include <cstdint>

// Civil dates (proleptic Gregorian) as days since 1970-01-01 and back, for the
// SQL functions and the data layer's date-times alike.
namespace sql::calendar {

constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    // January and February count as months 10 and 11 of the year before. For 2000-03-01 the era is
    // 5 and doe is 0, so the result is 5 * 146097 - 719468 = 11017.
    year -= month <= 2;
    // Division truncates towards zero; the - 399 makes it round down for negative years, which
    // keeps yoe within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * static_cast<unsigned>(month + (month > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr void civilFromDays(std::int64_t days, int& year, int& month, int& day)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    // Takes the leap days out before dividing: day 1460 of an era is the 29 February that ends
    // year 3, and 1459 / 365 gives 3 where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

constexpr bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month 1 to 12
constexpr int daysInMonth(int year, int month)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

static_assert(daysFromCivil(1970, 1, 1) == 0 && daysFromCivil(2000, 3, 1) == 11017);

} // namespace sql::calendar
