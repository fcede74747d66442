#include "src/supplies_parameters/Grupo_CodigoBarrasSaida.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Grupo_CodigoBarrasSaida::Grupo_CodigoBarrasSaida(TF_Parametros_Materiais_Detalhe& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
}
