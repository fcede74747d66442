#pragma once

#include <string>
#include <string_view>

#include "platform/data/FormatSettings.h"

namespace data {

// Number masks: up to three sections "positive;negative;zero"; '0' a digit always
// shown, '#' a digit shown when significant, '.' the decimal point, ',' anywhere
// turns on thousand grouping; quoted text and other characters are copied. Values
// are rounded half away from zero on their 15 significant digits.
// An empty mask gives the plain text of the number.
std::string formatFloat(std::string_view mask, double value,
                        const FormatSettings& settings = formatSettings());

// Date masks (letters in any case): d dd ddd dddd ddddd, m mm mmm mmmm (minutes
// right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, '/' and ':' as
// the settings' separators, quoted text copied.
std::string formatDateTime(std::string_view mask, double dateTime,
                           const FormatSettings& settings = formatSettings());

} // namespace data
