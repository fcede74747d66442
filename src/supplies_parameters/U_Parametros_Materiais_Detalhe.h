#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/DataBinder.h"
#include "src/framework/C_DetailGrid2.h"
#include "ui_U_Parametros_Materiais_Detalhe.h"

// The editor of one parameter record: every control edits the current row of the
// list form's record query, through the list form's data source.
class TF_Parametros_Materiais_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    TF_Parametros_Materiais_Detalhe(data::DataSource& DS_Parametros, QWidget* parent = nullptr);
    ~TF_Parametros_Materiais_Detalhe() override;

    // Companies the user may see, for the company selector.
    data::Query Q_Empresa;
    data::DataSource DS_Empresa;
    Ui::F_Parametros_Materiais_Detalhe tela;

protected:
    void FormShow(QObject* Sender) override;
    void retranslate() override;

private:
    void MostraEmpresa(bool registroNovo);

    data::DataSource& DS_Parametros_;
    ui::DataBinder binder_; // after the sources it binds to
};

// The editor the list form created; validation and saving reach its controls here.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;
