#include "src/supplies_parameters/HoraDoDia.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Dialogs.h"
#include "src/supplies_parameters/model/JobsParametros.h"

namespace {

[[noreturn]] void RecusaHora()
{
    ui::dialogs().message(TraduzRegra("não é uma hora válida!"));
    throw data::EAbort();
}

} // namespace

void ExigeHoraDoDia(const std::string& texto)
{
    if (!EhHoraDoDia(texto))
        RecusaHora();
}

void ExigeFracaoDoDia(double fracao)
{
    if (!EhFracaoDoDia(fracao))
        RecusaHora();
}
