#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "src/framework/C_EntryGrid2.h"
#include "src/supplies_parameters/model/RegistroParametros.h"
#include "ui_U_Parametros_Materiais.h"

#include <cstdint>
#include <memory>
#include <vector>

class TF_Parametros_Materiais_Detalhe;

// The list of the supplies-module parameter records, one per company the user may
// see. It owns the record its editor works on.
class TF_Parametros_Materiais : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_Parametros_Materiais(QWidget* parent = nullptr);
    ~TF_Parametros_Materiais() override;

    void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void DBGrid1DblClick() { B_AlteraClick(); }
    // The selected companies (two or more) side by side in a window of their own.
    void B_CompararClick();
    std::vector<std::int64_t> EmpresasSelecionadas() const;

    // The editor of the list's record, built the first time a record is added, opened,
    // deleted or saved: building its tabs with the list was most of the list's opening.
    TF_Parametros_Materiais_Detalhe& Detalhe();

    // Declared in creation order; the editor, declared last below, goes first.
    RegistroParametros Registro;
    data::Query& Q_Parametros = Registro.Q_Parametros;
    data::UpdateSQL& Upd_Parametros = Registro.Upd_Parametros;
    data::DataSource DS_Parametros;
    Ui::F_Parametros_Materiais tela;

protected:
    void retranslate() override;

private:
    void FormCreate();
    void FormDestroy();
    void MontaGrade();
    bool PossuiUsuariosCompra();
    void RelePreservandoPosicao();

    std::unique_ptr<TF_Parametros_Materiais_Detalhe> detalhe_;
};

// The editor the list form created, once it has.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;
