#include "src/supplies_parameters/Aba_NotaEnergia.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Aba_NotaEnergia::Aba_NotaEnergia(TF_Parametros_Materiais_Detalhe& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
}
