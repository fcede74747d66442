/*
 * Holds the one shared, changeable settings object, built on first use.
 */
#include "platform/data/FormatSettings.h"

namespace data {

FormatSettings& formatSettings()
{
    static FormatSettings settings = FormatSettings::brazilian();
    return settings;
}

} // namespace data
