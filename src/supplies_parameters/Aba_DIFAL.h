#pragma once

#include "ui_Aba_DIFAL.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

class Aba_DIFAL : public QWidget {
    Q_OBJECT

public:
    explicit Aba_DIFAL(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Aba_DIFAL tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
