#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// Date-times are day numbers: day 0 is 1899-12-30 and the time is the fraction
// of the day, as the original platform kept them.
struct DateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

bool isValidDate(int year, int month, int day);
bool isValidTime(int hour, int minute, int second, int millisecond = 0);

// The parts must be valid (see isValidDate / isValidTime).
double encodeDateTime(const DateTimeParts& parts);
DateTimeParts decodeDateTime(double dateTime);

// 0 = Sunday.
int dayOfWeek(double dateTime);

// The workstation's clock in its own time zone, whole seconds.
double localNow();

// The driver's form: "YYYY-MM-DD HH:MM:SS".
std::string toIsoText(double dateTime);
// Accepts "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" and the same with a 'T'.
std::optional<double> fromIsoText(std::string_view text);

} // namespace data
