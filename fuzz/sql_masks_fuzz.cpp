// Feeds values and masks to TO_CHAR, TO_DATE, TO_NUMBER and TRUNC: each must give a
// value or throw sql::Error with the engine's message, never crash, hang or read out
// of bounds. Any other exception escapes and counts as a finding.
#include "FuzzInput.h"

#include "platform/sql/Error.h"
#include "platform/sql/OracleFunctions.h"

namespace oracle = sql::oracle;

namespace {

sql::Value call(const FuzzInput& in)
{
    const sql::Nls nls; // the session's defaults
    const sql::Value text = in.value;
    const sql::Value mask = in.mask;
    switch (in.call) {
    case 0: return oracle::toChar(nls, {text, mask});
    case 1: return oracle::toChar(nls, {sql::Value{in.number()}, mask});
    case 2: return oracle::toDate(nls, {text, mask});
    case 3: return oracle::toNumber(nls, {text, mask});
    case 4: return oracle::toChar(nls, {oracle::toDate(nls, {text, mask}), mask});
    case 5: return oracle::trunc({text, mask});
    default: return oracle::toDate(nls, {text});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        call(FuzzInput(data, size, 7));
    } catch (const sql::Error&) {
    }
    return 0;
}
