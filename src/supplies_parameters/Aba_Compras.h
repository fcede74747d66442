#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "ui_Aba_Compras.h"

#include <QWidget>

#include <memory>
#include <vector>

class PesquisaCampoCodigo;
class QAction;
class QMenu;
class ContextoEditor;

// The purchasing tab: requisition, quotation, purchase-order, follow-up and monitoring
// settings of the record, plus two lists written at once to their own tables, the
// quotation participant bands and the users allowed to settle receipt divergences.
class Aba_Compras : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Compras(ContextoEditor& editor);
    ~Aba_Compras() override;

    // Enabling rules; the editor's show sequence runs them too.
    void chbUnicaSolicitacaoClick();
    void cxSCompraReprovadaClick();
    void cxOrdemCompraRClick();
    void chbUtilizaNotifyFollowUPClick();
    void chbUtilizaProcessoWEBClick();
    void dbcMonitorarProcessoCompraClick();
    void dbcReenviarMonitorarProcessoCompraClick();
    void DBCheckBox6Click();
    void rdgPercentualClick();

    // The two lists the show reads again, closed and bound: the bands of the record and
    // the users of the company shown in the editor.
    std::vector<data::Query*> ListasPorAbrir();
    // What the editor's show sequence runs for this tab once its lists are open: the
    // enabling rules follow the record.
    void FormShow();
    void AbreParticipantes();

    void CompraShow();
    void Label26Click();
    void DBEUsuarioSolicitacaoAutomaticaKeyDown(int key);
    void DBEUsuarioSolicitacaoAutomaticaExit();
    void sbPesquisaUserNameClick();
    void edtHoraPrazoExit();
    void DBCheckBoxnotfcClick();

    void B_AdicionaClick();
    void btnExcluirClick();
    void Adiciona1Click();
    void Exclui1Click();
    void Q_ParticipantesAfterOpen();
    void Q_ParticipantesNewRecord();
    void Q_ParticipantesBeforePost();
    void Q_ParticipantesAfterPost();

    void b_adiciona_usuarioClick();
    void b_exclui_usuarioClick();

    data::Query Q_Participantes;
    data::UpdateSQL updParticipantes;
    data::DataSource dsParticipantes{&Q_Participantes};
    data::Query Q_Confirmacao;
    data::Query Q_Compras_Usuarios;
    data::DataSource dsCompras_Usuarios{&Q_Compras_Usuarios};

    Ui::Aba_Compras ui;
    QMenu* PopupMenu3 = nullptr;
    QAction* MenuItem1 = nullptr;
    QAction* MenuItem2 = nullptr;
    QAction* MenuItem3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    data::Query& ParticipantesPorAbrir();
    data::Query& ComprasUsuariosPorAbrir();
    data::Query& Registro() const;
    void MontaParticipantes();
    void MontaComprasUsuarios();
    void MontaPesquisas();
    void LigaHandlers();
    void LigaMenus();
    void TraduzTextos();
    void HabilitaReprovacao(bool marcado, ui::DataEdit& edit, QWidget& botao, ui::DataLabel& nome);
    void RecusaFaixa(const QString& texto, int coluna);
    void VerificaConflitoFaixa();
    void AplicaParticipantes();
    void ReabreComprasUsuarios();
    void GravaRegistroEmEdicao();

    ContextoEditor& editor_;
    std::unique_ptr<PesquisaCampoCodigo> pesquisas_;
};
