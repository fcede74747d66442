#pragma once

#include "ui_Aba_NotaEnergia.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

class Aba_NotaEnergia : public QWidget {
    Q_OBJECT

public:
    explicit Aba_NotaEnergia(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Aba_NotaEnergia tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
