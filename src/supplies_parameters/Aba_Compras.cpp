#include "src/supplies_parameters/Aba_Compras.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Aba_Compras::Aba_Compras(TF_Parametros_Materiais_Detalhe& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
}
