#include "src/supplies_parameters/JanelaGravacao.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>


namespace {

struct ColunaControle {
    const char* campo;
    const char* controle;
};

// Where the user fixes what a refusal is about. Refusals about other columns leave the
// cursor where it is.
const ColunaControle kFoco[] = {
    {"ID_LAYOUT_ETQ_MATERIAL", "DBEdit18"},
    {"CODIGO_EMPRESA", "DBLookupComboBox1"},
    {"PORTA_IMPRESSAO_ETIQUETAS", "DBComboBox1"},
    {"DIAS_FUTUROS_ESTOQUE", "DBEdit7"},
    {"TIPO_MOV_DEVOLUCAO_ENTRADA", "DBEdit10"},
    {"TIPO_MOV_CANCEL_DEVOL_ENTRADA", "DBEdit11"},
    {"TIPO_MOV_CANCEL_DEVOL_SAIDA", "DBEdit12"},
    {"CODIGO_BAIXA_DEVOLUCAO", "edtTipoBaixa"},
    {"DIAS_REQUISICAO", "DBEdit20"},
    {"ID_AUTO_TEXTO_FOLLOW_UP", "edtAutoTextoFollowUP"},
    {"ID_AUTO_TEXTO_PROCESSO_WEB", "edtAutoTextoProcessoWEB"},
    {"URL_PROCESSO_WEB", "edtLinkProcessoWEB"},
    {"ID_AUTO_TEXTO_MONITORAR", "DBEAutoTextoMonitorar"},
    {"QTD_HORAS_SOLICITACAO_URGENTE", "dbeQtdHrSolicitaUrgente"},
    {"QTD_HORAS_SOLICITACAO_NORMAL", "dbeQtdHrSolicitaNormal"},
    {"QTD_HORAS_PROCESSO_COMPRA", "dbeQtdHrProcessoCompra"},
    {"QTD_HORAS_REQUISICAO_MATERIAL", "dbeQtdHrRequisicaoMaterial"},
    {"QTD_HORAS_REENVIO_MONITORAR", "dbeQtdHrReenvio"},
    {"EMAIL_DESTINATARIO", "dbeMonitorarEmailDest"},
    {"TAMANHO_MAXIMO_ANEXO", "edtTamanhoAnexo"},
    {"ID_AUTO_TEXTO_PRAZO_ENTREGA", "DBEditautoenviarnot"},
    {"ID_AUTO_TEXTO_SOL_APROVADA", "DBEditliaprovada"},
    {"ID_AUTO_TEXTO_PROC_LIBERADO", "DBEditocaprovada"},
    {"ID_AUTOTEXTO_COMPRAAPROVADA", "dbdtocaprovada"},
    {"ID_AUTO_TEXTO_NOTA_FECHADA", "DBEditnot"},
    {"HR_EXECUCAO_PRAZO_ENTREGA", "edtHoraPrazo"},
    {"HR_EXECUCAO_CANCELAMENTO_REQ", "edtHoraExecCancelaRequisicoes"},
    {"ALMOXARIFADO_RESERVA", "edtAlmoxarifadoReserva"},
    {"DIAS_EXECUCAO_RESERVA", "edtDiasExecucaoReserva"},
    {"HR_EXECUCAO_RESERVA", "edtHoraExecucaoJobReserva"},
    {"ID_MOTIVO_INATIVAR_INCLUSAO", "edtMotivoInativarInclusao"},
    {"ID_MOTIVO_INATIVAR_ALTERACAO", "edtMotivoInativarAlteracao"},
    {"CODIGO_FORNECEDOR_DIFAL", "Edt_CodigoFornecedorDifal"},
    {"CODIGO_CONTA_CONTABIL_DIFAL", "Edt_ContaContabilDifal"},
    {"CODIGO_OBJETO_CUSTO_DIFAL", "Edt_CodigoObjetoCustoDifal"},
    {"PREFIXO_DOCUMENTO_DIFAL", "Edt_PrefixoDocumentoDifal"},
    {"VENCIMENTO_PROXIMO_MES_DIFAL", "CkB_VencimentoProximoMesDifal"},
};

// The controls whose text (or caption) the rules read for a column.
const ColunaControle kMostrado[] = {
    {"REQUISICAO_SAIDA", "DBEdit2"},
    {"APLICACAO_DIRETA", "DBEdit3"},
    {"ENTRADA_BALANCO", "DBEdit4"},
    {"DEVOLUCAO_ENTRADA", "DBEdit9"},
    {"DESC_AUTO_TEXTO_PROCESSO_WEB", "txtAutoTextoProcessoWEB"},
    {"CODIGO_OBJETO_CUSTO_DIFAL", "Edt_CodigoObjetoCustoDifal"},
    {"ID_AUTO_TEXTO_SOL_REPROVADA", "edtSCompraR"},
    {"ID_AUTOTEXTO_COMPRAREPROVADA", "edtOCompraR"},
    {"GERAR_TITULO_PAGAR_DIFAL", "Ckb_GerarTituloPagarDifal"},
    {"VENCIMENTO_PROXIMO_MES_DIFAL", "CkB_VencimentoProximoMesDifal"},
};

const char* Procura(const ColunaControle* inicio, const ColunaControle* fim, const std::string& campo)
{
    for (const ColunaControle* par = inicio; par != fim; ++par)
        if (campo == par->campo)
            return par->controle;
    return nullptr;
}

const char* ControleMostrado(const char* campo)
{
    return Procura(std::begin(kMostrado), std::end(kMostrado), campo);
}

} // namespace

const char* JanelaGravacao::ControleDoFoco(const std::string& campo)
{
    return Procura(std::begin(kFoco), std::end(kFoco), campo);
}

QWidget* JanelaGravacao::Controle(const char* nome) const
{
    return nome ? editor_.findChild<QWidget*>(nome) : nullptr;
}

std::optional<std::string> JanelaGravacao::TextoMostrado(const char* campo) const
{
    const QWidget* controle = Controle(ControleMostrado(campo));
    if (const auto* edit = qobject_cast<const QLineEdit*>(controle))
        return edit->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(controle))
        return label->text().toStdString();
    return std::nullopt;
}

std::optional<QString> JanelaGravacao::Legenda(const char* campo) const
{
    if (const auto* caixa = qobject_cast<const QAbstractButton*>(Controle(ControleMostrado(campo))))
        return caixa->text();
    return std::nullopt;
}

// None when the editor does not list the company.
std::optional<data::Variant> JanelaGravacao::NomeEmpresa(const data::Variant& codigo) const
{
    data::Query& empresas = empresas_;
    if (!empresas.active() || !empresas.findField("CODIGO_EMPRESA") || !empresas.locate("CODIGO_EMPRESA", {codigo}))
        return std::nullopt;
    return empresas.fieldByName("Nome").value();
}

// Shows why the record cannot be saved, puts the cursor where the user fixes it and
// stops the save without a second message. The hour check of the job routines leaves
// the cursor where it was.
void JanelaGravacao::Recusa(const AchadoValidacao& achado)
{
    Mostra(achado);
    QWidget* foco = achado.caixa == CaixaValidacao::Mensagem ? nullptr : Controle(ControleDoFoco(achado.campo));
    if (foco && foco->isVisible() && foco->isEnabled()) {
        foco->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(foco); edit && achado.campo == "TAMANHO_MAXIMO_ANEXO")
            edit->selectAll();
    }
    throw data::EAbort();
}

void JanelaGravacao::Mostra(const AchadoValidacao& achado) const
{
    switch (achado.caixa) {
    case CaixaValidacao::Erro: ui::dialogs().error(achado.mensagem); break;
    case CaixaValidacao::Informacao: ui::dialogs().information(achado.mensagem); break;
    case CaixaValidacao::Aviso: ui::dialogs().warning(achado.mensagem); break;
    case CaixaValidacao::AvisoSistema: ui::dialogs().systemWarning(achado.mensagem); break;
    case CaixaValidacao::Mensagem: ui::dialogs().message(achado.mensagem); break;
    case CaixaValidacao::AvisoDifal:
        ui::dialogs().warning(achado.mensagem);
        if (auto* paginas = qobject_cast<QTabWidget*>(Controle("PageControl1")))
            if (QWidget* difal = paginas->findChild<QWidget*>("TbS_DIFAL"))
                paginas->setCurrentWidget(difal);
        break;
    }
}

bool CaixasGravacao::Confirma(const QString& pergunta)
{
    return ui::dialogs().confirmation(pergunta);
}

void CaixasGravacao::Informa(const QString& mensagem)
{
    ui::dialogs().information(mensagem);
}
