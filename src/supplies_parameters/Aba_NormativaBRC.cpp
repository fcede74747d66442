#include "src/supplies_parameters/Aba_NormativaBRC.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Aba_NormativaBRC::Aba_NormativaBRC(TF_Parametros_Materiais_Detalhe& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
}
