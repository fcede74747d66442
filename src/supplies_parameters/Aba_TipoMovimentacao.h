#pragma once

#include "ui_Aba_TipoMovimentacao.h"

#include <QWidget>

class PesquisaCampoCodigo;
class ContextoEditor;

// "Tipo Movimentação Estoque": the movement type of each kind of stock operation,
// each one refused when it does not fit its use.
class Aba_TipoMovimentacao : public QWidget {
    Q_OBJECT

public:
    explicit Aba_TipoMovimentacao(ContextoEditor& editor);

    Ui::Aba_TipoMovimentacao tela;
    PesquisaCampoCodigo* codigos = nullptr;
};
