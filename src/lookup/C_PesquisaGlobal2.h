#pragma once

#include "src/lookup/C_PesquisaPorCampo.h"
#include "ui_C_PesquisaGlobal2.h"

class QWidget;

// The lookup of TF_PesquisaGlobal5 without the pick of a unique row and without an
// initial ordering: a search only narrows the list.
class TF_PesquisaGlobal2 : public TPesquisaPorCampo {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // As TF_PesquisaGlobal5::Open; DefaultOperator counts in this dialog's list
    // (1 = "Contendo").
    data::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style);

    // Declared for the callers' sake; the arguments of Open carry the contract.
    int ResultField = 0;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    Ui::TF_PesquisaGlobal2 ui;

protected:
    void Pesquisa() override;
    void aoMostrar() override;
    void retranslate() override { ui.retranslateUi(this); }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
