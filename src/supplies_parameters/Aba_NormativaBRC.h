#pragma once

#include "ui_Aba_NormativaBRC.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

class Aba_NormativaBRC : public QWidget {
    Q_OBJECT

public:
    explicit Aba_NormativaBRC(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Aba_NormativaBRC tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
