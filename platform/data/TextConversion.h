#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/FormatSettings.h"

namespace data {

// Plain conversions between values and text under the format settings. Each
// failing read throws data::Error with a message that quotes the text.

std::string integerToText(std::int64_t value);
// Shortest form with up to 15 significant digits, decimal separator, no grouping.
std::string floatToText(double value, const FormatSettings& settings = formatSettings());
// The date, followed by the time when it is not midnight.
std::string dateTimeToText(double dateTime, const FormatSettings& settings = formatSettings());
std::string booleanToText(bool value);

// Blanks around the text are ignored. Digit groups may carry the thousand separator.
double textToFloat(std::string_view text, const FormatSettings& settings = formatSettings());
std::int64_t textToInteger(std::string_view text);
// The short date, the date followed by a time, a time alone, or the driver's ISO form.
double textToDateTime(std::string_view text, const FormatSettings& settings = formatSettings());
// The short date alone, without a time.
double textToDate(std::string_view text, const FormatSettings& settings = formatSettings());
// A time of day alone, as the fraction of a day.
double textToTime(std::string_view text, const FormatSettings& settings = formatSettings());
bool textToBoolean(std::string_view text);

} // namespace data
