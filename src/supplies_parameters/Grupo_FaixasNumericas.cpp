#include "src/supplies_parameters/Grupo_FaixasNumericas.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Grupo_FaixasNumericas::Grupo_FaixasNumericas(TF_Parametros_Materiais_Detalhe& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
}
