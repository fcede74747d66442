#include "src/supplies_parameters/Aba_DIFAL.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Aba_DIFAL::Aba_DIFAL(TF_Parametros_Materiais_Detalhe& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
}
