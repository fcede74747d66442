#pragma once

#include "ui_Aba_CustoMedio.h"

#include <QWidget>

class ContextoEditor;

// "Custo Médio": the automatic cost discount and its percentage.
class Aba_CustoMedio : public QWidget {
    Q_OBJECT

public:
    explicit Aba_CustoMedio(ContextoEditor& editor);

    void DBCheckBox3Click();

    Ui::Aba_CustoMedio tela;

private:
    ContextoEditor& editor_;
};
