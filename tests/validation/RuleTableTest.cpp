// Every refusal of the save's rule table, once through the record's model with no window
// and once through the editor's save button: the same message, the same kind of box, and
// the cursor in the control the window maps the model's column to.
#include "SaveFixture.h"

#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

#include "platform/data/EAbort.h"
#include "src/supplies_parameters/JanelaGravacao.h"
#include "src/supplies_parameters/model/GravacaoParametros.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace {

class RuleTable : public SaveFixture {};

struct Refusal {
    QString message;
    SaveFixture::Kind kind = SaveFixture::Kind::Error;
    std::string focus; // empty: the cursor stays
};

class AnswersYes : public PerguntasGravacao {
public:
    bool Confirma(const QString&) override { return true; }
    void Informa(const QString&) override {}
};

SaveFixture::Kind kindOf(CaixaValidacao caixa)
{
    using Kind = SaveFixture::Kind;
    switch (caixa) {
    case CaixaValidacao::Erro: return Kind::Error;
    case CaixaValidacao::Informacao: return Kind::Information;
    case CaixaValidacao::Aviso:
    case CaixaValidacao::AvisoDifal: return Kind::Warning;
    case CaixaValidacao::AvisoSistema: return Kind::SystemWarning;
    case CaixaValidacao::Mensagem: return Kind::Message;
    }
    return Kind::Modal;
}

// The model alone: the first finding of the save, and where the window sends the cursor.
Refusal throughTheModel(std::int64_t company, const SaveFixture::Change& change)
{
    RegistroParametros registro;
    if (company > 0)
        EXPECT_TRUE(registro.EditaEmpresa(company));
    else
        registro.Q_Parametros.open(), registro.Q_Parametros.insert();
    CopiaToleranciaPrazoPagto(registro.Q_Parametros);
    change(registro.Q_Parametros);
    ColetaAchados findings;
    AnswersYes yes;
    GravacaoParametros gravacao;
    try {
        ValidaNotificacoesReprovacao(registro.Q_Parametros, findings);
        if (findings.achados.empty()) {
            gravacao.Grava(registro.Q_Parametros, {findings, yes, {}});
            ADD_FAILURE() << "the model saved the record";
        }
    } catch (const data::EAbort&) {
    }
    registro.Abandona();
    if (findings.achados.empty())
        return {};
    const AchadoValidacao& first = findings.achados.front();
    const char* focus = first.caixa == CaixaValidacao::Mensagem ? nullptr : JanelaGravacao::ControleDoFoco(first.campo);
    return {first.mensagem, kindOf(first.caixa), focus ? focus : ""};
}

// The user is on the page of the control they changed.
void showPageOf(QWidget& editor, const std::string& control)
{
    QWidget* widget = control.empty() ? nullptr : editor.findChild<QWidget*>(QString::fromStdString(control));
    for (; widget && widget->parentWidget(); widget = widget->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(widget->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget()))
                tabs->setCurrentWidget(widget);
}

struct Case {
    const char* name;
    SaveFixture::Change change;
    QString message;
    bool newRecord = false;
    int yesAnswers = 0; // checking automatic cancellation asks first
};

using Q = data::Query;

SaveFixture::Change with(std::vector<std::pair<const char*, data::Variant>> values)
{
    return [values](Q& record) {
        for (const auto& [column, value] : values)
            record.fieldByName(column).setValue(value);
    };
}

data::Variant n(double value) { return data::Variant(value); }
data::Variant s(const char* text) { return data::Variant(std::string(text)); }
const data::Variant null;

const QString kReceivable = QStringLiteral("Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo ");
const QString kAdvance = QStringLiteral("Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo ");
const QString kNotice = QStringLiteral("Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!");
const QString kDifal = QStringLiteral("Atenção! Ao marcar a opção \"Gerar Titulo a Pagar para o Diferencial de Alíquota\", ");
const QString kReserving = QStringLiteral("Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", ");

std::vector<std::pair<const char*, data::Variant>> monitoring(std::vector<std::pair<const char*, data::Variant>> more)
{
    std::vector<std::pair<const char*, data::Variant>> values = {
        {"MONITORAR_PROCESSA_COMPRA", n(1)},           {"ID_AUTO_TEXTO_MONITORAR", n(5)},
        {"QTD_HORAS_SOLICITACAO_URGENTE", n(2)},       {"QTD_HORAS_SOLICITACAO_NORMAL", n(2)},
        {"QTD_HORAS_PROCESSO_COMPRA", n(2)},           {"QTD_HORAS_REQUISICAO_MATERIAL", n(2)},
        {"EMAIL_DESTINATARIO", s("compras@zelta.com.br")}};
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

std::vector<Case> cases()
{
    const auto advance = [](std::vector<std::pair<const char*, data::Variant>> more) {
        std::vector<std::pair<const char*, data::Variant>> values = {
            {"GERAR_TITULO_RECEBER", n(0)}, {"GERA_ADIANTAMENTO_DEVOLUCAO", n(1)}, {"CODIGO_EMPRESA_LOCAL_ADTO", n(1)}, {"CODIGO_ESPECIE_ADTO", s("DP")},
            {"CODIGO_TIPO_BAIXA_ADTO", n(1)},      {"CONTA_CONTABIL_ADTO", s("1001")}};
        values.insert(values.end(), more.begin(), more.end());
        return with(values);
    };
    const auto difal = [](std::vector<std::pair<const char*, data::Variant>> more) {
        std::vector<std::pair<const char*, data::Variant>> values = {
            {"GERAR_TITULO_PAGAR_DIFAL", n(1)}, {"CODIGO_FORNECEDOR_DIFAL", n(1)},
            {"CODIGO_CONTA_CONTABIL_DIFAL", s("1001")}, {"BUSCA_TIPO_IMPOSTO_DIFAL", s("P")}};
        values.insert(values.end(), more.begin(), more.end());
        return with(values);
    };
    return {
        {"rejection notice without its text", with({{"NOTIF_SOLICITACAO_REPROVADA", n(1)}, {"ID_AUTO_TEXTO_SOL_REPROVADA", null}}),
         QStringLiteral("Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!")},
        {"inactive label layout", with({{"ID_LAYOUT_ETQ_MATERIAL", n(999)}}),
         QStringLiteral("O Layout (999) encontra-se inativo! Por favor, verifique! ")},
        {"no label port", with({{"PORTA_IMPRESSAO_ETIQUETAS", null}}),
         QStringLiteral("Porta Impressão Etiquetas Deve Ser Informado !")},
        {"no future-stock days", with({{"DIAS_FUTUROS_ESTOQUE", null}}),
         QStringLiteral("Dias Futuros Estoque Deve Ser Informado !")},
        {"no incoming return", with({{"TIPO_MOV_DEVOLUCAO_ENTRADA", null}}),
         QStringLiteral("Devolução Nota Entrada Deve Ser Informado !")},
        {"no incoming return cancellation", with({{"TIPO_MOV_CANCEL_DEVOL_ENTRADA", null}}),
         QStringLiteral("Cancelamento Dev. N. Entrada Deve Ser Informado !")},
        {"no outgoing return cancellation", with({{"TIPO_MOV_CANCEL_DEVOL_SAIDA", null}}),
         QStringLiteral("Cancelamento Dev. N. Saída Deve Ser Informado !")},
        {"no financial return", with({{"GERAR_TITULO_RECEBER", n(0)}}),
         QStringLiteral("Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.")},
        {"no default for supplies", with({{"PERMITE_ALTERAR_DEV_FINANCEIRA", n(1)}, {"DEVOLUCAO_FINANCEIRA_DEFAULT", null}}),
         QStringLiteral("Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.")},
        {"no default for raw material",
         with({{"PERMITE_ALTERAR_DEV_FINANCEIRA", n(1)}, {"DEVOLUCAO_FINANCEIRA_DEFAULT", s("TR")}, {"DEVOLUCAO_MT_PRIMA_DEFAULT", null}}),
         QStringLiteral("Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.")},
        {"unknown settlement type", with({{"CODIGO_BAIXA_DEVOLUCAO", n(999)}}), QStringLiteral("Tipo Baixa Inválido !")},
        {"deduction without settlement type",
         with({{"GERAR_TITULO_RECEBER", n(0)}, {"ABATIMENTO_TITULO_DEVOLUCAO", n(1)}, {"CODIGO_BAIXA_DEVOLUCAO", null}}),
         QStringLiteral("Tipo Baixa Deve Ser Informado !")},
        {"cancellation after no days",
         with({{"CANCELAR_REQUISICAO_AUTOMATIC", n(1)}, {"DIAS_REQUISICAO", n(0)}, {"HR_EXECUCAO_CANCELAMENTO_REQ", n(0.5)},
               {"DESC_HR_EXECUCAO_CANCELA_REQ", s("12:00")}}),
         QStringLiteral("Informe os dados corretamente ! Informe o campo \"Dias\" maior que zero \"0\" !"), false, 1},
        {"follow-up without its text", with({{"UTILIZA_NOTIFY_FOLLOW_UP", n(1)}, {"ID_AUTO_TEXTO_FOLLOW_UP", null}}),
         QStringLiteral("Auto Texto para Follow-Up não foi informado!")},
        {"inventory issue of an entry type", with({{"SAIDA_BALANCO", n(1)}}),
         QStringLiteral("Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!")},
        {"unknown return category", with({{"SEQUENCIAL_CATEGORIA_DEV", n(999)}}),
         QStringLiteral("ATENÇÃO! Categoria Saída não localizada. Por favor verifique.")},
        {"unknown return agent", with({{"CODIGO_REPRESENTANTE_DEV", n(999)}}),
         QStringLiteral("ATENÇÃO! Agente não encontrado. Por favor verifique.")},
        {"unknown price table", with({{"NUMERO_TABELA_DEV", n(999)}}),
         QStringLiteral("ATENÇÃO! Tabela Preço não localizada. Por favor verifique.")},
        {"unknown payment condition", with({{"CODIGO_CONDICAO_PAGTO_DEV", s("ZZZ")}}),
         QStringLiteral("ATENÇÃO! Condição Pagamento não localizado. Por favor verifique.")},
        {"unknown collection species", with({{"ID_ESPECIE_COBRANCA_DEV", n(999)}}),
         QStringLiteral("ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique.")},
        {"referenced invoices of an issue class", with({{"TIPO_MOV_NOTA_REFERENCIADA", n(9)}}),
         QStringLiteral("É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a "
                        "\"Operação\" seja de \"Entrada\" !")},
        {"web process without its text", with({{"UTILIZA_PROCESSO_WEB", n(1)}, {"ID_AUTO_TEXTO_PROCESSO_WEB", null}}),
         QStringLiteral("Auto Texto para Processo WEB não foi informado!")},
        {"web process text that names nothing",
         with({{"UTILIZA_PROCESSO_WEB", n(1)}, {"ID_AUTO_TEXTO_PROCESSO_WEB", n(999)}, {"DESC_AUTO_TEXTO_PROCESSO_WEB", null}}),
         QStringLiteral("Auto Texto não é valido para o Processo WEB. Por favor verifique!")},
        {"web process without its link",
         with({{"UTILIZA_PROCESSO_WEB", n(1)}, {"ID_AUTO_TEXTO_PROCESSO_WEB", n(3)},
               {"DESC_AUTO_TEXTO_PROCESSO_WEB", s("Processo de Compra Web")}, {"URL_PROCESSO_WEB", null}}),
         QStringLiteral("Link para Processo WEB não foi informado!")},
        {"monitoring without its text", with(monitoring({{"ID_AUTO_TEXTO_MONITORAR", null}})),
         QStringLiteral("O campo Auto Texto não foi informado. Por favor, verifique.")},
        {"monitoring urgent hours", with(monitoring({{"QTD_HORAS_SOLICITACAO_URGENTE", n(0)}})),
         QStringLiteral("O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.")},
        {"monitoring normal hours", with(monitoring({{"QTD_HORAS_SOLICITACAO_NORMAL", null}})),
         QStringLiteral("O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.")},
        {"monitoring process hours", with(monitoring({{"QTD_HORAS_PROCESSO_COMPRA", n(0.5)}})),
         QStringLiteral("O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.")},
        {"monitoring requisition hours", with(monitoring({{"QTD_HORAS_REQUISICAO_MATERIAL", n(0)}})),
         QStringLiteral("O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.")},
        {"monitoring resend hours", with(monitoring({{"REENVIAR_MONITORAR", n(1)}, {"QTD_HORAS_REENVIO_MONITORAR", n(0)}})),
         QStringLiteral("O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.")},
        {"monitoring without a recipient", with(monitoring({{"EMAIL_DESTINATARIO", s("")}})),
         QStringLiteral("O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.")},
        {"attachment of 0 Mb", with({{"TAMANHO_MAXIMO_ANEXO", n(0)}}),
         QStringLiteral("Tamanho do anexo não pode ser menor ou igual a 0 Mb!")},
        {"attachment over 100 Mb", with({{"TAMANHO_MAXIMO_ANEXO", n(100.5)}}),
         QStringLiteral("Tamanho do anexo não pode ser maior que 100 Mb!")},
        {"inactive agent of the receivable title", with({{"CODIGO_REPRESENTANTE_TIT", n(4)}}),
         QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"inactive agent of returns", with({{"CODIGO_REPRESENTANTE_DEV", n(4)}}),
         QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"inactive employee of automatic requests", with({{"USUARIO_SOLICITACAO_AUTOMATICA", n(3)}}),
         QStringLiteral("Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"receivable title: local company", with({{"CODIGO_EMPRESA_LOCAL_TIT", null}}), kReceivable + "Empresa Local. Verifique!"},
        {"receivable title: currency", with({{"CODIGO_INDICE_TIT", null}}), kReceivable + "Moeda. Verifique!"},
        {"receivable title: account", with({{"CODIGO_CONTA_CONTABIL_TIT", null}}), kReceivable + "Conta Contabil. Verifique!"},
        {"receivable title: collection species", with({{"ID_ESPECIE_COBRANCA_TIT", null}}),
         kReceivable + "Espécie de Cobrança. Verifique!"},
        {"receivable title: title species", with({{"SEQUENCIAL_ESPECIE_TITULO_TIT", null}}),
         kReceivable + "Espécie Título. Verifique!"},
        {"receivable title: agent", with({{"CODIGO_REPRESENTANTE_TIT", null}}), kReceivable + "Agente. Verifique!"},
        {"advance: local company", advance({{"CODIGO_EMPRESA_LOCAL_ADTO", null}}), kAdvance + "Empresa Local. Verifique!"},
        {"advance: title species", advance({{"CODIGO_ESPECIE_ADTO", null}}), kAdvance + "Espécie Título. Verifique!"},
        {"advance: settlement type", advance({{"CODIGO_TIPO_BAIXA_ADTO", null}}), kAdvance + "Tipo Baixa. Verifique!"},
        {"advance: account", advance({{"CONTA_CONTABIL_ADTO", null}}), kAdvance + "Conta Conbábil. Verifique!"},
        {"advance: cost object of an account that demands one",
         advance({{"POSSUI_CENTRO_CUSTO_ADTO", n(1)}, {"CODIGO_OBJETO_CUSTO_ADTO", null}}), kAdvance + "Objeto Custo. Verifique!"},
        {"payables occurrence",
         with({{"GERAR_TITULO_RECEBER", n(0)}, {"GERAR_OCORRENCIA", n(1)}, {"ID_OCORRENCIA_DEVOLUCAO", null}}),
         QStringLiteral("Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!")},
        {"delivery notices without text", with({{"ENVIA_NOTIF_PRAZO_ENTREGA", n(1)}, {"ID_AUTO_TEXTO_PRAZO_ENTREGA", null}}), kNotice},
        {"approved requests without text", with({{"NOTIF_SOLICITACAO_APROVADA", n(1)}, {"ID_AUTO_TEXTO_SOL_APROVADA", null}}), kNotice},
        {"released processes without text", with({{"NOTIF_PROCESSO_LIBERADO", n(1)}, {"ID_AUTO_TEXTO_PROC_LIBERADO", null}}), kNotice},
        {"approved orders without text", with({{"NOTIF_COMPRA_APROVADA", n(1)}, {"ID_AUTOTEXTO_COMPRAAPROVADA", null}}), kNotice},
        {"closed invoices without text", with({{"NOTIF_NOTAENTRADA_FECHADA", n(1)}, {"ID_AUTO_TEXTO_NOTA_FECHADA", null}}), kNotice},
        {"delivery notices with a blank hour",
         with({{"ENVIA_NOTIF_PRAZO_ENTREGA", n(1)}, {"ID_AUTO_TEXTO_PRAZO_ENTREGA", n(6)}, {"HR_EXECUCAO_PRAZO_ENTREGA", s(":")}}),
         QStringLiteral("Ao marcar opção de envio de \"Enviar Notificação Prazo Entrega\", o Horário Execução torna-se "
                        "obrigatório!")},
        {"delivery notices with no hour",
         with({{"ENVIA_NOTIF_PRAZO_ENTREGA", n(1)}, {"ID_AUTO_TEXTO_PRAZO_ENTREGA", n(6)}, {"HR_EXECUCAO_PRAZO_ENTREGA", null}}),
         QStringLiteral("não é uma hora válida!")},
        {"cancellation without an hour",
         with({{"CANCELAR_REQUISICAO_AUTOMATIC", n(1)}, {"DIAS_REQUISICAO", n(5)}, {"HR_EXECUCAO_CANCELAMENTO_REQ", null},
               {"DESC_HR_EXECUCAO_CANCELA_REQ", null}}),
         QStringLiteral("Ao marcar opção \"Cancelar Requisições Pendentes\", o Horário Execução torna-se obrigatório!"), false, 1},
        {"reservations without a warehouse",
         with({{"GERA_RESERVA_PREVENTIVA", n(1)}, {"ALMOXARIFADO_RESERVA", null}, {"HR_EXECUCAO_RESERVA", n(0.25)}}),
         kReserving + "o Almoxarifado para Reservas torna-se obrigatório!"},
        {"reservations for -1 days",
         with({{"GERA_RESERVA_PREVENTIVA", n(1)}, {"ALMOXARIFADO_RESERVA", n(21)}, {"DIAS_EXECUCAO_RESERVA", n(-1)},
               {"HR_EXECUCAO_RESERVA", n(0.25)}}),
         kReserving + "o campo de Dias para Reservas torna-se obrigatório!"},
        {"reservations without an hour",
         with({{"GERA_RESERVA_PREVENTIVA", n(1)}, {"ALMOXARIFADO_RESERVA", n(21)}, {"DIAS_EXECUCAO_RESERVA", n(3)},
               {"HR_EXECUCAO_RESERVA", null}}),
         kReserving + "o Horário Execução torna-se obrigatório!"},
        {"workflow without an inclusion reason", with({{"UTILIZA_WORKFLOW_PRODUTOS", n(1)}, {"ID_MOTIVO_INATIVAR_INCLUSAO", null}}),
         QStringLiteral("Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar Inclusão torna-se obrigatório")},
        {"workflow with an unknown inclusion reason",
         with({{"UTILIZA_WORKFLOW_PRODUTOS", n(1)}, {"ID_MOTIVO_INATIVAR_INCLUSAO", n(999)}}),
         QStringLiteral("Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!")},
        {"workflow without an alteration reason",
         with({{"UTILIZA_WORKFLOW_PRODUTOS", n(1)}, {"ID_MOTIVO_INATIVAR_INCLUSAO", n(1)}, {"ID_MOTIVO_INATIVAR_ALTERACAO", null}}),
         QStringLiteral("Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar Alteração torna-se obrigatório")},
        {"workflow with an inactive alteration reason",
         with({{"UTILIZA_WORKFLOW_PRODUTOS", n(1)}, {"ID_MOTIVO_INATIVAR_INCLUSAO", n(1)}, {"ID_MOTIVO_INATIVAR_ALTERACAO", n(3)}}),
         QStringLiteral("Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!")},
        {"quality control without a sector", with({{"BRC_CONTROLE_QUALIDADE", n(1)}, {"BRC_BLOQUEIO_RECEPCAO_SETOR", null}}),
         QStringLiteral("Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -> Recepção de Materiais "
                        "Rastreados. Por favor verifique!")},
        {"quality control without a reason",
         with({{"BRC_CONTROLE_QUALIDADE", n(1)}, {"BRC_BLOQUEIO_RECEPCAO_SETOR", n(1)}, {"BRC_BLOQUEIO_RECEPCAO_MOTIVO", null}}),
         QStringLiteral("Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -> Recepção de Materiais "
                        "Rastreados. Por favor verifique!")},
        {"DIFAL title without a supplier", difal({{"CODIGO_FORNECEDOR_DIFAL", null}}),
         kDifal + "o Fornecedor torna-se obrigatório!"},
        {"DIFAL title without an account", difal({{"CODIGO_CONTA_CONTABIL_DIFAL", null}}),
         kDifal + "a Conta Contábil torna-se obrigatória!"},
        {"DIFAL title without a prefix", difal({{"PREFIXO_DOCUMENTO_DIFAL", s("  ")}}),
         kDifal + "o Prefixo Documento torna-se obrigatória!"},
        {"DIFAL title not due next month", difal({{"VENCIMENTO_PROXIMO_MES_DIFAL", n(0)}}),
         kDifal + "o Vencimento no Próximo Mês torna-se obrigatório!"},
        {"no company", with({}), QStringLiteral("Empresa Deve Ser Informada !"), true},
    };
}

TEST_F(RuleTable, TheModelAndTheEditorRefuseAlike)
{
    const std::string before = snapshot();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Refusal model = throughTheModel(c.newRecord ? 0 : 2, c.change);
        EXPECT_EQ(model.message.toStdString(), c.message.toStdString());

        for (int i = 0; i < c.yesAnswers; ++i)
            dialogs().answer(ui::Answer::Yes);
        std::string focus;
        bool focusable = false; // the editor moves the cursor only into a control that takes it
        const Change inTheEditor = [&](data::Query& record) {
            c.change(record);
            showPageOf(form->Detalhe(), model.focus);
        };
        const auto where = [&](QDialog& editor) {
            if (QWidget* focused = editor.focusWidget())
                focus = focused->objectName().toStdString();
            if (auto* target = model.focus.empty() ? nullptr : editor.findChild<QWidget*>(QString::fromStdString(model.focus)))
                focusable = target->isEnabled();
        };
        const Attempt attempt = c.newRecord ? saveNew(inTheEditor, where) : save(2, inTheEditor, where);
        EXPECT_FALSE(attempt.saved);
        const auto shown = refusals();
        ASSERT_EQ(shown.size(), 1u) << shownTexts();
        EXPECT_EQ(shown[0].text.toStdString(), model.message.toStdString());
        EXPECT_EQ(shown[0].kind, model.kind);
        if (focusable) {
            EXPECT_EQ(focus, model.focus);
        }
    }
    EXPECT_EQ(snapshot(), before) << "a refused save writes nothing";
}

} // namespace
