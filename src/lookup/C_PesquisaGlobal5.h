#pragma once

#include "src/lookup/C_PesquisaPorCampo.h"
#include "ui_C_PesquisaGlobal5.h"

class QWidget;

// The main lookup: the caller's statement, searched by column, operator and case mode;
// a search that finds one row picks it.
class TF_PesquisaGlobal5 : public TPesquisaPorCampo {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // The value of column ResultField (from 1) of the row the user confirms; Null when
    // the user cancels. DefaultField and DefaultOperator (from 1) are the entries of the
    // column and operator lists selected at open; OrderField, when given, orders first.
    data::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style, const std::string& OrderField = {});

    // Declared for the callers' sake; the arguments of Open carry the contract.
    int ResultField = 0;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    Ui::TF_PesquisaGlobal5 ui;

protected:
    void Pesquisa() override;
    void retranslate() override { ui.retranslateUi(this); }
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
