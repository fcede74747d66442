#include "src/supplies_parameters/Aba_Devolucao.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Aba_Devolucao::Aba_Devolucao(TF_Parametros_Materiais_Detalhe& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
}
