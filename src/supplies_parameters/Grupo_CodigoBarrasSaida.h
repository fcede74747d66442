#pragma once

#include "ui_Grupo_CodigoBarrasSaida.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

class Grupo_CodigoBarrasSaida : public QWidget {
    Q_OBJECT

public:
    explicit Grupo_CodigoBarrasSaida(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Grupo_CodigoBarrasSaida tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
