#pragma once

#include "ui_Aba_Devolucao.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

class Aba_Devolucao : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Devolucao(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Aba_Devolucao tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
