#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "src/framework/C_EntryGrid2.h"
#include "ui_U_Parametros_Materiais.h"

#include <memory>

class TF_Parametros_Materiais_Detalhe;
class DestinoValidacao;

// The parameter record as the screens see it: the stored columns with their
// descriptions, for the companies the user may see, written back through the
// update object's insert, modify and delete statements from the query's cache.
void MontaQ_Parametros(data::Query& Q_Parametros, data::UpdateSQL& Upd_Parametros);

// A save rolled back after its job calls leaves their numbers in the record while the
// database keeps the jobs it had: this puts back the numbers the row holds.
void VoltaNumerosJobGravados(data::Query& DataSet);

// The list of the supplies-module parameter records, one per company the user may
// see. It owns the record query its editor works on and fills in a new record.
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

    void Q_ParametrosAfterOpen();
    void Q_ParametrosAfterInsert();
    static void SetValorDefaultEMail(data::Query& DataSet);
    static void SetValorDefaultWeb(data::Query& DataSet);
    static void SetValorDefaultEMailOC(data::Query& DataSet);

    void Q_ParametrosBeforePost(data::Query& DataSet);
    void Q_ParametrosAfterPost(data::Query& DataSet);
    void AtualizaJobCancelamentoRequisicao(data::Query& DataSet);
    void AtualizaJobPrazoEntrega(data::Query& DataSet);
    void AtualizaJobReserva(data::Query& DataSet);

    // The editor of the list's record, built the first time a record is added, opened,
    // deleted or saved: building its tabs with the list was most of the list's opening.
    TF_Parametros_Materiais_Detalhe& Detalhe();

    // Declared in creation order; the editor, declared last below, goes first.
    data::Query Q_Parametros;
    data::UpdateSQL Upd_Parametros;
    data::DataSource DS_Parametros;
    data::Query Q_ValidaJob;
    data::Query Q_AtualizaParametrosReserva;
    Ui::F_Parametros_Materiais tela;
    // Where the rules of a save report when nobody sits at the editor (an import
    // from a file); null: the editor's message boxes.
    DestinoValidacao* DestinoSemEditor = nullptr;

protected:
    void retranslate() override;

private:
    void FormCreate();
    void FormDestroy();
    void MontaGrade();
    void MontaQueriesJob();
    bool PossuiUsuariosCompra();

    std::unique_ptr<TF_Parametros_Materiais_Detalhe> detalhe_;
};

// The editor the list form created, once it has; validation and saving reach its controls here.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;
