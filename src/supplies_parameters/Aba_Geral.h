#pragma once

#include "ui_Aba_Geral.h"

#include <QWidget>

class Grupo_FaixasNumericas;
class PesquisaCampoCodigo;
class ContextoEditor;

// "Geral": label printing, purchase-consumption defaults, the title species, the
// material label layout and the motives of the product workflow.
class Aba_Geral : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Geral(ContextoEditor& editor);

    void ckbUtilizaWorkflowProdutoClick();
    // The motives can be typed or picked only with the workflow on.
    void HabilitaMotivos();

    Ui::Aba_Geral tela;
    Grupo_FaixasNumericas* grupoFaixasNumericas = nullptr;
    PesquisaCampoCodigo* codigos = nullptr;

private:
    ContextoEditor& editor_;
};
