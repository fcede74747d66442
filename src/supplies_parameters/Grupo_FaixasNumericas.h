#pragma once

#include "ui_Grupo_FaixasNumericas.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

class Grupo_FaixasNumericas : public QWidget {
    Q_OBJECT

public:
    explicit Grupo_FaixasNumericas(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Grupo_FaixasNumericas tela;

private:
    TF_Parametros_Materiais_Detalhe& editor_;
};
