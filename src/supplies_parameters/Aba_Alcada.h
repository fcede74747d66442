/*
 * Declares the page widget, whose public `tela` gives access to the controls Designer generated.
 */
#pragma once

#include "ui_Aba_Alcada.h"

#include <QWidget>

class TF_Parametros_Materiais_Detalhe;

// "Alçada": the minimum approval-level switch.
class Aba_Alcada : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Alcada(TF_Parametros_Materiais_Detalhe& editor);

    Ui::Aba_Alcada tela;
};
