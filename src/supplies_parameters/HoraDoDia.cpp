/*
 * Two checks, one for typed text and one for a stored fraction, that share a single message and
 * end in EAbort.
 */
#include "src/supplies_parameters/HoraDoDia.h"

#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/data/TextConversion.h"
#include "platform/ui/Dialogs.h"

namespace {

[[noreturn]] void RecusaHora()
{
    ui::dialogs().message(QStringLiteral("não é uma hora válida!"));
    throw data::EAbort();
}

} // namespace

void ExigeHoraDoDia(const std::string& texto)
{
    try {
        data::textToTime(texto);
    } catch (const data::Error&) {
        RecusaHora();
    }
}

void ExigeFracaoDoDia(double fracao)
{
    // Written as a negated range so that NaN is refused too; 0.5 passes, 1.0 does not.
    if (!(fracao >= 0 && fracao < 1))
        RecusaHora();
}
