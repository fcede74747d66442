#pragma once

#include "ui_Aba_CustoMedio.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

// "Custo Médio": the automatic cost discount and its percentage.
class Aba_CustoMedio : public QWidget {
    Q_OBJECT

public:
    explicit Aba_CustoMedio(TF_Parametros_Materiais_Detalhe& editor);

    void DBCheckBox3Click();

    Ui::Aba_CustoMedio tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
