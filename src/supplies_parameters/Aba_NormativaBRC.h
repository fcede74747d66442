#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "ui_Aba_NormativaBRC.h"

#include <QWidget>

#include <memory>

class PesquisaCampoCodigo;
class ContextoEditor;

// "Normativa BRC": the product line of each material group the company keeps (written
// to the group at once, shared by every company) and how traced materials are received.
class Aba_NormativaBRC : public QWidget {
    Q_OBJECT

public:
    explicit Aba_NormativaBRC(ContextoEditor& editor);
    ~Aba_NormativaBRC() override;

    // Reads the groups of the company chosen in the editor (none for -1); the show opens
    // the query it gets closed and bound.
    void ReabreMateriaisBRC();
    data::Query& MateriaisBRCPorAbrir();
    // Lets the product lines be typed in.
    void EditaMateriaisBRC();
    // "Alterar Configurações": the record is saved first and stays in edit.
    void btnAlterarConfiguracoesClick();

    void chkUtilizaBRCClick();
    void ckbEnviaItensRecepcionadosControleQualidadeClick();
    void grdMateriaisBRCCodigoLinhaPropertiesButtonClick();
    void Q_MateriaisBRCBeforePost();
    void Q_MateriaisBRCAfterPost();

    data::Query Q_MateriaisBRC;
    data::UpdateSQL upd_MateriaisBRC;
    data::DataSource dsMateriaisBRC{&Q_MateriaisBRC};

    Ui::Aba_NormativaBRC tela;

private:
    void MontaMateriaisBRC();
    void MontaGrade();
    void MontaPesquisas();
    void TraduzTextos();
    bool LinhaEditavel() const;
    void HabilitaBRC(bool habilita);
    void LimpaRecepcao();

    ContextoEditor& editor_;
    std::unique_ptr<PesquisaCampoCodigo> pesquisas_;
};
