#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Variant.h"
#include "platform/ui/Form.h"
#include "ui_C_PesquisaGlobal.h"

#include <vector>

// The lookup over a statement the caller sets up whole: the search text is bound to
// the statement's own :WordSearch parameter, and a title click orders by that column,
// each further click on it flipping the direction.
class TF_PesquisaGlobal : public ui::Form {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // The caller sets Query's statement (and binds its other parameters), ResultField
    // and WordSearch first. Returns column ResultField (from 1) of the picked row, or
    // Null when the user cancels; on OK Results holds every column of that row.
    data::Variant Open();
    // Entry `index` (from 1) of Results; Null when there is none.
    data::Variant GetResults(int index) const;

    data::Query Query;
    data::DataSource DataSource1{&Query};
    std::vector<data::Variant> Results;
    int ResultField = 1;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    Ui::TF_PesquisaGlobal ui;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override { ui.retranslateUi(this); }

private:
    void FormShow();
    void B_PesquisaClick();
    void ligaWordSearch();
    void guardaResultados();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
