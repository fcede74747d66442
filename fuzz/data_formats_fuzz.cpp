// Feeds display formats and texts to the data layer's conversions: each must give its
// text or value or throw data::Error quoting the text, never crash, hang or read out
// of bounds. Any other exception escapes and counts as a finding.
#include "FuzzInput.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/Error.h"
#include "platform/data/TextConversion.h"

namespace {

void call(const FuzzInput& in)
{
    switch (in.call) {
    case 0: data::formatFloat(in.mask, in.number()); break;
    case 1: data::formatDateTime(in.mask, in.number()); break;
    case 2: data::floatToText(data::textToFloat(in.value)); break;
    case 3: data::integerToText(data::textToInteger(in.value)); break;
    case 4: data::dateTimeToText(data::textToDateTime(in.value)); break;
    case 5: data::formatDateTime(in.mask, data::textToTime(in.value)); break;
    case 6: data::booleanToText(data::textToBoolean(in.value)); break;
    default: data::dateTimeToText(in.number()); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        call(FuzzInput(data, size, 8));
    } catch (const data::Error&) {
    }
    return 0;
}
