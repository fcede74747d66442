#pragma once

#include "ui_Aba_Compras.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

class Aba_Compras : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Compras(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Aba_Compras tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
