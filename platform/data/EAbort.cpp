/*
 * Supplies the abort's fixed text as a literal, without allocating.
 */
#include "platform/data/EAbort.h"

namespace data {

const char* EAbort::what() const noexcept
{
    return "Operação cancelada";
}

} // namespace data
