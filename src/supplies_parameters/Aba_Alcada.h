#pragma once

#include "ui_Aba_Alcada.h"

#include <QWidget>

class ContextoEditor;

// "Alçada": the minimum approval-level switch.
class Aba_Alcada : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Alcada(ContextoEditor& editor);

    Ui::Aba_Alcada tela;
};
