#include "src/supplies_parameters/Aba_Devolucao.h"

#include "platform/data/Database.h"
#include "platform/data/EAbort.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "platform/ui/Properties.h"
#include "src/host/U_RotinasBanco.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/ContextoEditor.h"

#include <QKeyEvent>

#include <initializer_list>
#include <vector>

namespace {

// The scratch list of the treatments the options allow.
constexpr int ChaveTratamentos = 10;

// The 10 in this text must equal ChaveTratamentos: the rows are inserted under the constant and
// read back under the literal, so changing one alone would leave the combos without the rows just
// written.
const char* const SqlTratamentos[] = {
    "SELECT V.*",
    "  FROM ZELTA_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT V",
    " WHERE V.CODIGO IN (SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 10)",
};

// Goes into the scratch list on every refresh, whatever boxes are marked, so it is the one code
// offered when no option is chosen.
const char* const CodigoSemDevolucao = "SD";

const char* const RecusaAbatimento = QT_TRANSLATE_NOOP("Dialogs", "Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber "
                                     "precisa estar desmarcado! Verifique!");
const char* const RecusaTituloReceber = QT_TRANSLATE_NOOP("Dialogs", "Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título "
                                        "precisa estar desmarcado! Verifique!");
const char* const RecusaAdiantamento = QT_TRANSLATE_NOOP("Dialogs", "Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, "
                                       "Gerar Título Receber e Gerar Ocorrência precisam estar desmarcados! Verifique!");
const char* const RecusaOcorrencia = QT_TRANSLATE_NOOP("Dialogs", "Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, "
                                     "Gerar Título Receber e Gerar Adiantamento precisam estar desmarcados! Verifique!");

const char* const AgenteInativo =
    QT_TRANSLATE_NOOP("Dialogs", "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const char* const EspecieTituloNaoEncontrada = QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Espécie Título não encontrada. Por favor verifique.");

// Accounts of the company, or of a company whose branch record names it, that take
// postings (leaves).
const char* const CondicaoContaDaEmpresa =
    " and (codigo_empresa = :codigo_empresa"
    "      or codigo_empresa in (select f.codigo_empresa from zelta_fis.filial f"
    "                             where f.codigo_empresa_filial = :codigo_empresa))"
    " and zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0";

// The chart of accounts offered to the session company, which is written into the
// statement as the number it is.
std::string ListaPlanoContas()
{
    // Read on each call. The account fields hold this function instead of a finished text, so the
    // company is not fixed when the page is built.
    const std::string empresa = std::to_string(EmpresaAtual());
    // These are the conditions VerificaContaContabil applies to a typed number: active, of the
    // company, and a leaf. Keep the two in step, or the list would offer accounts that the check
    // then refuses. The first column is the account number, not the internal code, because the
    // number is what the field holds.
    return "SELECT Conta \"Conta\", Classificacao \"Classificação\", Descricao \"Descrição\" "
           "FROM zelta_fis.conta_contabil "
           "WHERE Ativa = 1 "
           "AND (codigo_empresa = " + empresa + " "
           "OR codigo_empresa IN (SELECT f.codigo_empresa FROM zelta_fis.filial f "
           "WHERE f.codigo_empresa_filial = " + empresa + ")) "
           "AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 "
           "ORDER BY Classificacao";
}

// For the account whose number is :conta and which is also a commitment item: its
// cost-centre flag, how many cost objects are bound to it, and the one bound when
// there is exactly one.
const char* const SqlVinculoObjetoCusto[] = {
    "SELECT c.conta, c.possui_centro_custo,",
    "       NVL(v.possui_objeto_custo, 0) possui_objeto_custo,",
    "       v.codigo_objeto_custo, c.codigo_conta_contabil, o.descricao",
    "  FROM zelta_fis.conta_contabil c",
    "  JOIN zelta_ger.empenho e ON e.codigo_empenho = c.conta",
    "  LEFT JOIN (SELECT co.codigo_conta_contabil, COUNT(*) possui_objeto_custo,",
    "                    DECODE(COUNT(*), 1, MAX(co.codigo_objeto_custo), NULL) codigo_objeto_custo",
    "               FROM zelta_fis.conta_contabil_objeto_custo co",
    "              GROUP BY co.codigo_conta_contabil) v ON v.codigo_conta_contabil = c.codigo_conta_contabil",
    "  LEFT JOIN zelta_ger.objeto_custo o ON o.codigo_objeto_custo = v.codigo_objeto_custo",
    " WHERE c.conta = :conta",
};

// Text made only of spaces counts as empty.
bool Vazio(const QLineEdit& edit)
{
    return edit.text().trimmed().isEmpty();
}

// Tells the user, leaves the focus in the code edit and stops the action.
[[noreturn]] void Recusa(QWidget& edit, const char* mensagem)
{
    ui::dialogs().warning(QString::fromUtf8(mensagem));
    ui::showAndFocus(edit);
    throw data::EAbort();
}

// Colours apply to the edits alone; the buttons are just switched. The switch matters beyond
// looks, because the fields declared through Campo tie their lookup to the state of the button.
void HabilitaCampos(std::initializer_list<QWidget*> edits, std::initializer_list<QWidget*> botoes, bool habilita,
                    ui::Colour corDesabilitado)
{
    for (QWidget* edit : edits) {
        edit->setEnabled(habilita);
        ui::setColour(*edit, habilita ? ui::Colour::Window : corDesabilitado);
    }
    for (QWidget* botao : botoes)
        botao->setEnabled(habilita);
}

// A default combo's key as text; none reads as the empty text.
std::string ChaveComoTexto(const ui::DataLookupComboBox& combo)
{
    // The counterpart of the conversion in AtualizaDevolucaoFinanceiraDefault, where the empty
    // text becomes a null key again.
    return combo.keyValue().isNull() ? std::string() : combo.keyValue().toText();
}

// The lists read again, together.
void Reabre(const std::vector<data::Query*>& queries)
{
    for (data::Query* query : queries)
        query->close();
    data::openTogether(queries);
}

// A code field of this page: every lookup runs only while its button is enabled.
TCampoCodigo Campo(const char* edit, const char* botao, const std::string& lista, const char* colunaCodigo)
{
    // The result has no check yet: the caller adds one through Obrigatorio or by setting Especial.
    // Fields with text codes must turn CodigoNumerico off afterwards.
    TCampoCodigo campo;
    campo.Edit = edit;
    campo.Botao = botao;
    campo.Lista = Texto(lista);
    campo.ColunaCodigo = colunaCodigo;
    campo.CodigoNumerico = true;
    campo.SoHabilitado = true;
    return campo;
}

// Adds the table check to a field made by Campo. For edtMoeda, the code is sought in CODIGO_INDICE
// of ZELTA_FIN.INDICE, DESCRICAO is the text wanted from there, and DESC_MOEDA_TIT is the record
// column for it. The mode passed in verificacao decides when the check applies, so the same helper
// serves fields checked in any state and those checked only while editing.
TCampoCodigo Obrigatorio(TCampoCodigo campo, TVerificacao verificacao, const char* tabela, const char* coluna,
                         const char* colunaBusca, const char* colunaDescricao, const char* mensagem,
                         const char* condicao = nullptr)
{
    campo.Verificacao = verificacao;
    campo.Tabela = tabela;
    campo.Coluna = coluna;
    campo.ColunaBusca = colunaBusca;
    campo.ColunaDescricao = colunaDescricao;
    campo.Mensagem = mensagem;
    // Without a condition the member keeps its own default, and the null pointer does not reach
    // Texto.
    if (condicao)
        campo.Condicao = Texto(condicao);
    return campo;
}

const char* const ListaCategoriaSaida =
    "SELECT cp.sequencial_categoria_pedido \"Código\", cp.descricao \"Descrição\" "
    "FROM zelta_ven.categoria_pedido cp WHERE cp.ativa = 1 AND cp.operacao = 'D' "
    "ORDER BY cp.categoria_default DESC";
const char* const ListaAgente = "SELECT r.codigo_representante \"Código\", e.fantasia \"Nome Fantasia\" "
                                "FROM zelta_fin.representante r, zelta_ven.v_entidade e "
                                "WHERE r.id_entidade = e.id_entidade ORDER BY e.fantasia";
const char* const ListaAgenteTitulo = "SELECT r.codigo_representante \"Código\", r.razao_social \"Razão Social\" "
                                      "FROM zelta_fin.representante r, zelta_ven.v_entidade e "
                                      "WHERE r.id_entidade = e.id_entidade ORDER BY e.fantasia";
// A table whose cancelado is null is left out too, since in SQL null <> 1 is not true.
const char* const ListaTabelaPreco = "SELECT t.numero_tabela \"Número\", t.descricao \"Descrição\" "
                                     "FROM zelta_ven.tabela_preco t WHERE t.cancelado <> 1";
const char* const ListaCondicaoPagamento = "SELECT p.codigo_condicao_pagamento \"Código\", p.descricao \"Descrição\" "
                                           "FROM zelta_ven.condicao_pagamento p ORDER BY p.descricao";
// The last argument of decode is the fallback: type 'CH' reads as 'Cheque-Pré', while a type
// outside the four pairs is shown as its raw code.
const char* const ListaEspecieCobranca =
    "SELECT c.id_especie_cobranca \"Código\", c.descricao \"Descrição\", "
    "decode(c.tipo, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', c.tipo) \"Tipo\" "
    "FROM zelta_fin.especie_cobranca c ORDER BY c.descricao";
const char* const ListaTipoBaixa = "SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" "
                                   "FROM zelta_fin.tipo_baixa";
// The filter on type 'N' is repeated as the condition of edtTipoBaixaAdto, so that a typed code
// meets the same limit as a picked one. Change both together.
const char* const ListaTipoBaixaAdto = "SELECT t.codigo_tipo_baixa \"Código\", t.descricao \"Descrição\" "
                                       "FROM zelta_fin.tipo_baixa t WHERE t.tipo = 'N' ORDER BY t.codigo_tipo_baixa";
const char* const ListaEmpresa = "SELECT e.Codigo_Empresa \"Código\", e.razao_social \"Razão Social\" "
                                 "FROM zelta_fis.empresa e ORDER BY e.Codigo_Empresa";
const char* const ListaMoeda = "SELECT i.Codigo_Indice \"Código\", i.descricao \"Descrição\" "
                               "FROM zelta_fin.indice i ORDER BY i.Codigo_Indice";
const char* const ListaEspecieTitulo = "SELECT et.codigo_especie \"Código\", et.descricao \"Descrição\" "
                                       "FROM zelta_fin.especie_titulo et ORDER BY et.descricao";
// The active filter has its twin in the condition given to edtObjetoCustoAdto.
const char* const ListaObjetoCusto = "SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" "
                                     "FROM zelta_ger.objeto_custo WHERE ativo = 1 ORDER BY descricao";
// The filter on TIPO_MODIFICACAO has its twin in the condition given to edtOcorrencia.
const char* const ListaOcorrencia = "SELECT OP.ID_OCORRENCIA_PAGAR \"Código\", OP.DESCRICAO \"Descrição\" "
                                    "FROM ZELTA_FIN.OCORRENCIA_PAGAR OP WHERE OP.TIPO_MODIFICACAO = 'A' "
                                    "ORDER BY OP.DESCRICAO";

// An agent whose entity is inactive is refused; its name stays shown.
void RecusaAgenteInativo(const data::Variant& codigo)
{
    // The activity belongs to the entity, not to the representative, so the typed code is first
    // turned into its ID_ENTIDADE.
    const data::Variant entidade =
        BuscaValor("ZELTA_FIN.REPRESENTANTE", "ID_ENTIDADE", "CODIGO_REPRESENTANTE", "", codigo);
    if (EntidadeAtiva(entidade.toFloat()) != 0)
        return;
    ui::dialogs().error(QString::fromUtf8(AgenteInativo));
    throw data::EAbort();
}

} // namespace

// A ledger-account field of the receivable title or the advance: the typed number,
// the internal code stored, the name shown.
struct Aba_Devolucao::ContaContabil {
    // Object name of the edit, resolved to the widget when the check runs. Like the other texts
    // here it points to a literal, so a copy of the struct held by a lambda stays valid after the
    // declaring method returns.
    const char* edit;
    // Record column with the number as typed; the check reads the number from here, not from the
    // edit.
    const char* colunaConta;
    // Record column for the internal code, which is emptied when the typed number is not found.
    const char* colunaCodigo;
    const char* colunaNome;
    const char* mensagem;
    // True for the advance's account, whose check goes on to settle the cost object; the
    // receivable title stops once code and name are stored.
    bool adiantamento;
};

Aba_Devolucao::Aba_Devolucao(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
    MontaListasPadrao();
    std::vector<TCampoCodigo> campos;
    DeclaraCamposRecepcaoFisica(campos);
    DeclaraCamposTituloReceber(campos);
    DeclaraCamposAdiantamento(campos);
    DeclaraCamposAbatimentoEOcorrencia(campos);
    codigos = new PesquisaCampoCodigo(*this, [&editor]() -> data::Query& { return editor.Registro(); },
                                      std::move(campos));
    LigaHandlers();
}

// The sales-side defaults of the return document; checked in any state.
void Aba_Devolucao::DeclaraCamposRecepcaoFisica(std::vector<TCampoCodigo>& campos)
{
    campos.push_back(Obrigatorio(Campo("edtCategoriaSaida", "btnCategoriaSaida", ListaCategoriaSaida,
                                       "SEQUENCIAL_CATEGORIA_DEV"),
                                 TVerificacao::Obrigatorio, "ZELTA_VEN.CATEGORIA_PEDIDO", "DESCRICAO",
                                 "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA_DEV",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Categoria Saída não encontrada. Por favor verifique.")));
    TCampoCodigo agente = Obrigatorio(Campo("edtAgente", "btnAgente", ListaAgente, "CODIGO_REPRESENTANTE_DEV"),
                                      TVerificacao::Obrigatorio, "ZELTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL",
                                      "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_AGENTE",
                                      QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Agente não encontrado. Por favor verifique."));
    agente.AposEncontrar = RecusaAgenteInativo;
    campos.push_back(agente);
    campos.push_back(Obrigatorio(Campo("edtTabelaPreco", "btnTabelaPreco", ListaTabelaPreco, "NUMERO_TABELA_DEV"),
                                 TVerificacao::Obrigatorio, "ZELTA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA",
                                 "DESC_TABELA_DEV", QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Tabela Preço não encontrado. Por favor verifique.")));
    // Payment conditions have text codes ("AV", "30/60").
    TCampoCodigo condicao = Obrigatorio(Campo("edtCondicaoPagamento", "btnCondicaoPagamento", ListaCondicaoPagamento,
                                              "CODIGO_CONDICAO_PAGTO_DEV"),
                                        TVerificacao::Obrigatorio, "ZELTA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO",
                                        "CODIGO_CONDICAO_PAGAMENTO", "DESC_CONDICAO_PAGTO_DEV",
                                        QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Condição Pagamento não encontrado. Por favor verifique."));
    condicao.CodigoNumerico = false;
    campos.push_back(condicao);
    campos.push_back(Obrigatorio(Campo("edtEspecieCobranca", "btnEspecieCobranca", ListaEspecieCobranca,
                                       "ID_ESPECIE_COBRANCA_DEV"),
                                 TVerificacao::Obrigatorio, "ZELTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                 "ID_ESPECIE_COBRANCA", "DESC_ESPECIE_COBRANCA_DEV",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Espécie Cobrança não encontrado. Por favor verifique.")));
}

// The receivable title's fields, checked only while the record is edited.
void Aba_Devolucao::DeclaraCamposTituloReceber(std::vector<TCampoCodigo>& campos)
{
    const ContaContabil contaTitulo{"edtContaContabil", "CONTA_CONTABIL_TIT", "CODIGO_CONTA_CONTABIL_TIT",
                                    "DESC_CONTA_CONTABIL_TIT",
                                    QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Conta Contabil não encontrada. Por favor verifique."), false};
    campos.push_back(Obrigatorio(Campo("edtEmpresaLocal", "btnEmpresaLocal", ListaEmpresa, "CODIGO_EMPRESA_LOCAL_TIT"),
                                 TVerificacao::ObrigatorioEmEdicao, "ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL",
                                 "CODIGO_EMPRESA", "EMPRESA_LOCAL_TIT",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Empresa Local não encontrada. Por favor verifique.")));
    campos.push_back(Obrigatorio(Campo("edtMoeda", "btnMoeda", ListaMoeda, "CODIGO_INDICE_TIT"),
                                 TVerificacao::ObrigatorioEmEdicao, "ZELTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE",
                                 "DESC_MOEDA_TIT", QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Moeda não encontrada. Por favor verifique.")));
    TCampoCodigo conta = Campo("edtContaContabil", "btnContaContabil", {}, "CONTA_CONTABIL_TIT");
    conta.Lista = ListaPlanoContas;
    conta.Verificacao = TVerificacao::Especial;
    conta.Especial = [this, contaTitulo](const data::Variant&) { VerificaContaContabil(contaTitulo); };
    campos.push_back(conta);
    campos.push_back(Obrigatorio(Campo("edtEspecieCobrancaTit", "btnEspecieCobrancaTit", ListaEspecieCobranca,
                                       "ID_ESPECIE_COBRANCA_TIT"),
                                 TVerificacao::ObrigatorioEmEdicao, "ZELTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                 "ID_ESPECIE_COBRANCA", "DESC_ESPECIE_COBRANCA_TIT",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Espécie Cobrança não encontrada. Por favor verifique.")));
    TCampoCodigo especie = Campo("edtEspecieTitulo", "btnEspecieTitulo", ListaEspecieTitulo,
                                 "CODIGO_ESPECIE_TITULO_TIT");
    especie.CodigoNumerico = false;
    especie.Verificacao = TVerificacao::Especial;
    especie.Especial = [this](const data::Variant&) {
        VerificaEspecieTitulo("edtEspecieTitulo", "CODIGO_ESPECIE_TITULO_TIT", "SEQUENCIAL_ESPECIE_TITULO_TIT",
                              "DESC_ESPECIE_TITULO_TIT");
    };
    campos.push_back(especie);
    TCampoCodigo agenteTitulo = Obrigatorio(Campo("edtAgenteTitulo", "btnAgenteTit", ListaAgenteTitulo,
                                                  "CODIGO_REPRESENTANTE_TIT"),
                                            TVerificacao::ObrigatorioEmEdicao, "ZELTA_FIN.REPRESENTANTE",
                                            "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", "DESC_REPRESENTANTE_TIT",
                                            QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Agente não encontrado. Por favor verifique."));
    agenteTitulo.AposEncontrar = RecusaAgenteInativo;
    campos.push_back(agenteTitulo);
}

// The advance's fields; like the receivable title's, checked only while editing.
void Aba_Devolucao::DeclaraCamposAdiantamento(std::vector<TCampoCodigo>& campos)
{
    const ContaContabil contaAdto{"edtContaContabilAdto", "CONTA_CONTABIL_ADTO", "CODIGO_CONTA_CONTABIL_ADTO",
                                  "DESC_CONTA_CONTABIL_ADTO",
                                  QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Conta Contabil não encontrada. Por favor verifique."), true};
    campos.push_back(Obrigatorio(Campo("edtEmpresaLocalAdto", "btnEmpresaLocalAdto", ListaEmpresa,
                                       "CODIGO_EMPRESA_LOCAL_ADTO"),
                                 TVerificacao::ObrigatorioEmEdicao, "ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL",
                                 "CODIGO_EMPRESA", "DESC_EMPRESA_LOCAL_ADTO",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Empresa Local não encontrada. Por favor verifique.")));
    TCampoCodigo especieAdto = Campo("edtEspecieTituloAdto", "btnEspecieTituloAdto", ListaEspecieTitulo,
                                     "CODIGO_ESPECIE_ADTO");
    especieAdto.CodigoNumerico = false;
    especieAdto.Verificacao = TVerificacao::Especial;
    especieAdto.Especial = [this](const data::Variant&) {
        VerificaEspecieTitulo("edtEspecieTituloAdto", "CODIGO_ESPECIE_ADTO", "SEQUENCIAL_ESPECIE_TITULO_ADTO",
                              "DESC_ESPECIE_ADTO");
    };
    campos.push_back(especieAdto);
    campos.push_back(Obrigatorio(Campo("edtTipoBaixaAdto", "btnTipoBaixaAdto", ListaTipoBaixaAdto,
                                       "CODIGO_TIPO_BAIXA_ADTO"),
                                 TVerificacao::ObrigatorioEmEdicao, "ZELTA_FIN.TIPO_BAIXA", "DESCRICAO",
                                 "CODIGO_TIPO_BAIXA", "DESC_TIPO_BAIXA_ADTO",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique."), "TIPO = 'N'"));
    TCampoCodigo contaAdiantamento = Campo("edtContaContabilAdto", "btnContaContabilAdto", {}, "CONTA_CONTABIL_ADTO");
    contaAdiantamento.Lista = ListaPlanoContas;
    contaAdiantamento.Verificacao = TVerificacao::Especial;
    contaAdiantamento.Especial = [this, contaAdto](const data::Variant&) { VerificaContaContabil(contaAdto); };
    campos.push_back(contaAdiantamento);
    campos.push_back(Obrigatorio(Campo("edtObjetoCustoAdto", "btnObjetoCustoAdto", ListaObjetoCusto,
                                       "CODIGO_OBJETO_CUSTO_ADTO"),
                                 TVerificacao::ObrigatorioEmEdicao, "ZELTA_GER.OBJETO_CUSTO", "DESCRICAO",
                                 "CODIGO_OBJETO_CUSTO", "DESC_OBJTO_CUSTO_ADTO",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Objeto Custo não encontrado. Por favor verifique."), "ATIVO = 1"));
}

void Aba_Devolucao::DeclaraCamposAbatimentoEOcorrencia(std::vector<TCampoCodigo>& campos)
{
    TCampoCodigo tipoBaixa = Campo("edtTipoBaixa", "btnTipoBaixa", ListaTipoBaixa, "CODIGO_BAIXA_DEVOLUCAO");
    tipoBaixa.Verificacao = TVerificacao::Especial;
    tipoBaixa.Especial = [this](const data::Variant& codigo) { VerificaTipoBaixa(codigo); };
    campos.push_back(tipoBaixa);
    campos.push_back(Obrigatorio(Campo("edtOcorrencia", "btnOcorrencia", ListaOcorrencia, "ID_OCORRENCIA_DEVOLUCAO"),
                                 TVerificacao::ObrigatorioEmEdicao, "ZELTA_FIN.OCORRENCIA_PAGAR", "DESCRICAO",
                                 "ID_OCORRENCIA_PAGAR", "DESCRICAO_OCORRENCIA_DEVOLUCAO",
                                 QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Ocorrência não encontrada. Por favor verifique."),
                                 "TIPO_MODIFICACAO = 'A'"));
}

data::Query& Aba_Devolucao::Registro() const
{
    return editor_.Registro();
}

// Both queries get the same statement but stay separate, one behind each combo. They are not
// opened here; that happens in AtualizaDevolucaoFinanceiraDefault, once the scratch rows exist.
void Aba_Devolucao::MontaListasPadrao()
{
    const std::vector<std::string> sql(std::begin(SqlTratamentos), std::end(SqlTratamentos));
    Q_DevolucaoFinanceiraDefault.setSql(sql);
    Q_DevolucaoFinanceiraDefaultMP.setSql(sql);
    editor_.Binder().addSource(QStringLiteral("DS_DevolucaoFinanceiraDefault"), DS_DevolucaoFinanceiraDefault);
    editor_.Binder().addSource(QStringLiteral("DS_DevolucaoFinanceiraDefaultMP"), DS_DevolucaoFinanceiraDefaultMP);
}

void Aba_Devolucao::LigaHandlers()
{
    // The toggled signal also fires when code or data changes a box, unlike clicked. That is why
    // the handlers test whether the editor is visible before acting.
    const auto aoMarcar = [this](ui::DataCheckBox* caixa, void (Aba_Devolucao::*handler)()) {
        ui::connectGuarded(caixa, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    };
    aoMarcar(tela.ckUtilizaAbatimentotTitulo, &Aba_Devolucao::ckUtilizaAbatimentotTituloClick);
    aoMarcar(tela.chkGerarTituloReceber, &Aba_Devolucao::chkGerarTituloReceberClick);
    aoMarcar(tela.ckbGerarAdiantamentoDevolucao, &Aba_Devolucao::ckbGerarAdiantamentoDevolucaoClick);
    aoMarcar(tela.ckbGeraOcorrencia, &Aba_Devolucao::ckbGeraOcorrenciaClick);
    aoMarcar(tela.ckbPermiteAlterarDevFinanceira, &Aba_Devolucao::ckbPermiteAlterarDevFinanceiraClick);
    tela.edtDiasVencimento->installEventFilter(this);
}

// F3 in the days to due date looks up the title's agent, the field beside it.
bool Aba_Devolucao::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, because only a key event may be read as a
    // QKeyEvent. The lookup runs inside ui::guard, as Qt does not support exceptions leaving an
    // event handler.
    if (watched == tela.edtDiasVencimento && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3)
        ui::guard([this] { codigos->Pesquisa("edtAgenteTitulo"); });
    // The key is not consumed: the event goes on to the base class even after the lookup has run.
    return QWidget::eventFilter(watched, event);
}

void Aba_Devolucao::FormShow()
{
    // A null or any text other than "1" counts as not marked.
    const auto marcado = [this](const char* coluna) { return Registro().fieldByName(coluna).asString() == "1"; };
    HabilitaAdiantamento(marcado("GERA_ADIANTAMENTO_DEVOLUCAO"));
    HabilitaTituloReceber(marcado("GERAR_TITULO_RECEBER"));
    HabilitaAbatimento(marcado("ABATIMENTO_TITULO_DEVOLUCAO"));
    HabilitaOcorrencia(marcado("GERAR_OCORRENCIA"));
    // The record's own defaults are passed in, so this call fills the lists and shows the keys
    // without choosing new ones. The list is built from the boxes, not from the columns read
    // above, so the boxes must already show the record.
    AtualizaDevolucaoFinanceiraDefault(Registro().fieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").asString(),
                                       Registro().fieldByName("DEVOLUCAO_MT_PRIMA_DEFAULT").asString());
}

// The click handlers pick their row by position, 0 to 3, and PrimeiraOpcaoMarcada returns the
// first marked row. Reordering the rows therefore changes both. The two-letter codes are the keys
// looked up in the treatment view and stored as defaults.
std::array<Aba_Devolucao::Opcao, 4> Aba_Devolucao::Opcoes() const
{
    return {{
        {tela.ckUtilizaAbatimentotTitulo, "AB", &Aba_Devolucao::HabilitaAbatimento, RecusaAbatimento},
        {tela.chkGerarTituloReceber, "TR", &Aba_Devolucao::HabilitaTituloReceber, RecusaTituloReceber},
        {tela.ckbGerarAdiantamentoDevolucao, "AD", &Aba_Devolucao::HabilitaAdiantamento, RecusaAdiantamento},
        {tela.ckbGeraOcorrencia, "OC", &Aba_Devolucao::HabilitaOcorrencia, RecusaOcorrencia},
    }};
}

void Aba_Devolucao::ckUtilizaAbatimentotTituloClick()
{
    RegraDaOpcao(Opcoes()[0]);
}

void Aba_Devolucao::chkGerarTituloReceberClick()
{
    RegraDaOpcao(Opcoes()[1]);
}

void Aba_Devolucao::ckbGerarAdiantamentoDevolucaoClick()
{
    RegraDaOpcao(Opcoes()[2]);
}

void Aba_Devolucao::ckbGeraOcorrenciaClick()
{
    RegraDaOpcao(Opcoes()[3]);
}

bool Aba_Devolucao::OutraOpcaoMarcada(const Opcao& opcao) const
{
    // Each call to Opcoes builds a new array, so the option is recognised by its check box;
    // comparing the addresses of the rows would not match.
    for (const Opcao& outra : Opcoes())
        if (outra.caixa != opcao.caixa && outra.caixa->isChecked())
            return true;
    return false;
}

// Gives the empty text when no box is marked, which the caller stores as no default.
std::string Aba_Devolucao::PrimeiraOpcaoMarcada() const
{
    for (const Opcao& opcao : Opcoes())
        if (opcao.caixa->isChecked())
            return opcao.codigo;
    return {};
}

// Boxes also change state while the list is browsed with the editor hidden; only the
// user's clicks count. Without the permission the options exclude each other and the
// chosen one becomes both defaults; with it the defaults stay the user's choice.
void Aba_Devolucao::RegraDaOpcao(const Opcao& opcao)
{
    if (!editor_.Mostrado())
        return;
    const bool marcada = opcao.caixa->isChecked();
    std::string padrao = ChaveComoTexto(*tela.cmbDevolucaoFinanceiraDefault);
    std::string padraoMP = ChaveComoTexto(*tela.cmbDevolucaoFinanceiraDefaultMP);
    if (tela.ckbPermiteAlterarDevFinanceira->isChecked()) {
        if (!marcada && padrao == opcao.codigo)
            padrao.clear();
        if (!marcada && padraoMP == opcao.codigo)
            padraoMP.clear();
    } else if (marcada) {
        if (OutraOpcaoMarcada(opcao)) {
            ui::dialogs().error(QString::fromUtf8(opcao.recusa));
            // Clearing the box runs this rule again, for the cleared box.
            opcao.caixa->field()->setAsInteger(0);
            throw data::EAbort();
        }
        padrao = padraoMP = opcao.codigo;
    }
    AtualizaDevolucaoFinanceiraDefault(padrao, padraoMP);
    (this->*opcao.habilita)(marcada);
}

void Aba_Devolucao::ckbPermiteAlterarDevFinanceiraClick()
{
    if (editor_.Mostrado())
        AplicaPermiteAlterarDevFinanceira();
}

// With the permission the three title options are all on and the user picks the
// defaults; without it they are off and the occurrence, if chosen, is the default.
void Aba_Devolucao::AplicaPermiteAlterarDevFinanceira()
{
    // The columns below can be written only while the record is edited; in any other state the
    // click changes nothing here.
    if (!editor_.EmEdicao())
        return;
    const bool permite = tela.ckbPermiteAlterarDevFinanceira->isChecked();
    // GERAR_OCORRENCIA is left out on purpose of this loop's effect: the occurrence keeps the
    // user's choice whether the permission is given or withdrawn.
    for (const char* coluna : {"GERA_ADIANTAMENTO_DEVOLUCAO", "ABATIMENTO_TITULO_DEVOLUCAO", "GERAR_TITULO_RECEBER"})
        Registro().fieldByName(coluna).setAsInteger(permite ? 1 : 0);
    HabilitaAdiantamento(permite);
    HabilitaTituloReceber(permite);
    HabilitaAbatimento(permite);
    // Computed after the three columns are written, because changing them can run the option rule
    // and leave other defaults behind; the call below has the last word. Giving the permission
    // empties both defaults. Withdrawing it with the occurrence marked yields "OC", and with
    // nothing marked, the empty text.
    const std::string padrao = permite ? std::string() : PrimeiraOpcaoMarcada();
    AtualizaDevolucaoFinanceiraDefault(padrao, padrao);
}

void Aba_Devolucao::HabilitaAbatimento(bool habilita)
{
    HabilitaCampos({tela.edtTipoBaixa}, {tela.btnTipoBaixa}, habilita, ui::Colour::ButtonFace);
}

// The days to due date belong to the group but have no button. Disabled edits here take the Menu
// colour, whereas the other three groups use ButtonFace.
void Aba_Devolucao::HabilitaTituloReceber(bool habilita)
{
    HabilitaCampos({tela.edtEmpresaLocal, tela.edtMoeda, tela.edtContaContabil, tela.edtEspecieCobrancaTit,
                    tela.edtEspecieTitulo, tela.edtAgenteTitulo, tela.edtDiasVencimento},
                   {tela.btnEmpresaLocal, tela.btnMoeda, tela.btnContaContabil, tela.btnEspecieCobrancaTit,
                    tela.btnEspecieTitulo, tela.btnAgenteTit},
                   habilita, ui::Colour::Menu);
}

// This sets the enabled state of the cost object's edit; whether it can be typed in also depends
// on the read-only state set by TravaObjetoCustoAdto.
void Aba_Devolucao::HabilitaAdiantamento(bool habilita)
{
    HabilitaCampos({tela.edtEmpresaLocalAdto, tela.edtEspecieTituloAdto, tela.edtTipoBaixaAdto,
                    tela.edtContaContabilAdto, tela.edtObjetoCustoAdto},
                   {tela.btnEmpresaLocalAdto, tela.btnEspecieTituloAdto, tela.btnTipoBaixaAdto,
                    tela.btnContaContabilAdto, tela.btnObjetoCustoAdto},
                   habilita, ui::Colour::ButtonFace);
}

void Aba_Devolucao::HabilitaOcorrencia(bool habilita)
{
    HabilitaCampos({tela.edtOcorrencia}, {tela.btnOcorrencia}, habilita, ui::Colour::ButtonFace);
}

// A default the options do not allow is still written; its combo then shows nothing.
void Aba_Devolucao::AtualizaDevolucaoFinanceiraDefault(const std::string& padrao, const std::string& padraoMP)
{
    Registro().database().writeTogether([this] {
        LimpaClausulaIn(ChaveTratamentos);
        for (const Opcao& opcao : Opcoes())
            if (opcao.caixa->isChecked())
                InsereClausulaIn(ChaveTratamentos, opcao.codigo);
        InsereClausulaIn(ChaveTratamentos, CodigoSemDevolucao);
    });
    Reabre({&Q_DevolucaoFinanceiraDefault, &Q_DevolucaoFinanceiraDefaultMP});

    const auto mostra = [](ui::DataLookupComboBox& combo, const std::string& codigo) {
        combo.setKeyValue(codigo.empty() ? data::Variant() : data::Variant(codigo));
    };
    mostra(*tela.cmbDevolucaoFinanceiraDefault, padrao);
    mostra(*tela.cmbDevolucaoFinanceiraDefaultMP, padraoMP);

    const bool permite = tela.ckbPermiteAlterarDevFinanceira->isChecked();
    for (ui::DataLookupComboBox* combo : {tela.cmbDevolucaoFinanceiraDefault, tela.cmbDevolucaoFinanceiraDefaultMP}) {
        combo->setReadOnly(!permite);
        ui::setColour(*combo, permite ? ui::Colour::Window : ui::Colour::ButtonFace);
    }

    if (!editor_.EmEdicao())
        return;
    EscrevePadrao("DEVOLUCAO_FINANCEIRA_DEFAULT", padrao);
    EscrevePadrao("DEVOLUCAO_MT_PRIMA_DEFAULT", padraoMP);
}

// The empty text means no default and is stored as null.
void Aba_Devolucao::EscrevePadrao(const char* coluna, const std::string& codigo)
{
    data::Field& campo = Registro().fieldByName(coluna);
    if (codigo.empty())
        campo.clear();
    else
        campo.setAsString(codigo);
}

// The deduction's write-off type: an unknown code shows an empty name, without a word.
void Aba_Devolucao::VerificaTipoBaixa(const data::Variant& codigo)
{
    if (!editor_.EmEdicao())
        return;
    // A null code is passed on as null instead of being turned into a number; any other code is
    // converted so that the key is compared as a number.
    const data::Variant chave = codigo.isNull() ? codigo : data::Variant(codigo.toFloat());
    Registro().fieldByName("TIPO_BAIXA").setValue(
        BuscaValor("ZELTA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "", chave));
}

// A title species is typed by its code and stored by its sequential.
void Aba_Devolucao::VerificaEspecieTitulo(const char* edit, const char* colunaCodigo, const char* colunaSequencial,
                                          const char* colunaNome)
{
    if (!editor_.EmEdicao())
        return;
    data::Query& registro = Registro();
    // Clears what is derived from the code and leaves the code column alone, so after a refusal
    // the user can still see and correct what was typed.
    const auto limpa = [&] {
        registro.fieldByName(colunaNome).clear();
        registro.fieldByName(colunaSequencial).clear();
    };
    // Emptiness is judged by the edit's text, but the search below uses the record column, so the
    // typed value must have reached the record before this check runs.
    auto& codigo = ui::component<ui::DataEdit>(*this, edit);
    // An empty field is accepted: name and sequential are cleared without a message.
    if (Vazio(codigo)) {
        limpa();
        return;
    }
    data::Query especie;
    especie.setSql({"SELECT c.sequencial_especie_titulo, ", "       c.descricao ", "  FROM zelta_fin.especie_titulo c ",
                    " WHERE c.codigo_especie = :codigo_especie "});
    especie.paramByName("codigo_especie").setAsString(registro.fieldByName(colunaCodigo).asString());
    especie.open();
    if (especie.isEmpty()) {
        // Has to precede the refusal, which throws; otherwise the sequential of the previous
        // species would remain beside a code that does not exist.
        limpa();
        Recusa(codigo, EspecieTituloNaoEncontrada);
    }
    registro.fieldByName(colunaSequencial).setValue(especie.fieldByName("SEQUENCIAL_ESPECIE_TITULO").value());
    registro.fieldByName(colunaNome).setValue(especie.fieldByName("DESCRICAO").value());
}

// The account is typed by its number and stored by its internal code, among the
// session company's accounts.
void Aba_Devolucao::VerificaContaContabil(const ContaContabil& conta)
{
    if (!editor_.EmEdicao())
        return;
    data::Query& registro = Registro();
    auto& edit = ui::component<ui::DataEdit>(*this, conta.edit);
    if (Vazio(edit)) {
        // An emptied field clears the number as well. An unknown number, further down, clears only
        // the code and the name, so it stays visible for correction.
        for (const char* coluna : {conta.colunaConta, conta.colunaCodigo, conta.colunaNome})
            registro.fieldByName(coluna).clear();
        return;
    }
    data::Query contabil;
    // The cost-centre flag is fetched for the advance alone, the only case that reads it below.
    contabil.setSql({std::string("select codigo_conta_contabil, descricao")
                         + (conta.adiantamento ? ", possui_centro_custo" : ""),
                     "  from zelta_fis.conta_contabil", " where conta = :conta", "   and ativa = 1",
                     CondicaoContaDaEmpresa});
    const double numero = registro.fieldByName(conta.colunaConta).asFloat();
    contabil.paramByName("conta").setAsFloat(numero);
    contabil.paramByName("codigo_empresa").setAsInteger(EmpresaAtual());
    contabil.open();
    if (contabil.isEmpty()) {
        registro.fieldByName(conta.colunaCodigo).clear();
        registro.fieldByName(conta.colunaNome).clear();
        Recusa(edit, conta.mensagem);
    }
    registro.fieldByName(conta.colunaCodigo).setValue(contabil.fieldByName("CODIGO_CONTA_CONTABIL").value());
    registro.fieldByName(conta.colunaNome).setValue(contabil.fieldByName("DESCRICAO").value());
    if (!conta.adiantamento)
        return;
    // An account without a cost centre drops the cost object already recorded; the call below then
    // sets the flag and locks the field.
    if (contabil.fieldByName("POSSUI_CENTRO_CUSTO").asInteger() == 0) {
        registro.fieldByName("CODIGO_OBJETO_CUSTO_ADTO").clear();
        registro.fieldByName("DESC_OBJTO_CUSTO_ADTO").clear();
    }
    VinculaObjetoCustoAdto(numero);
}

// An account with a cost centre and a single bound cost object imposes it; one with
// several lets the user choose; one without a cost centre takes none.
void Aba_Devolucao::VinculaObjetoCustoAdto(double conta)
{
    data::Query vinculo;
    vinculo.setSql(std::vector<std::string>(std::begin(SqlVinculoObjetoCusto), std::end(SqlVinculoObjetoCusto)));
    vinculo.paramByName("conta").setAsFloat(conta);
    vinculo.open();
    // The statement joins the commitment items, so an account that is not one gives no row. It
    // then counts as having neither cost centre nor bound objects and ends in the last branch,
    // whatever its own flag says.
    const bool achou = !vinculo.isEmpty();
    const std::int64_t centroCusto = achou ? vinculo.fieldByName("POSSUI_CENTRO_CUSTO").asInteger() : 0;
    const std::int64_t objetos = achou ? vinculo.fieldByName("POSSUI_OBJETO_CUSTO").asInteger() : 0;

    data::Query& registro = Registro();
    if (!editor_.EmEdicao())
        registro.edit();
    // The flag is kept in the record in each of the three outcomes, so it matches the account just
    // checked.
    registro.fieldByName("POSSUI_CENTRO_CUSTO_ADTO").setAsInteger(centroCusto);
    // Flag 1 with one bound object imposes and locks it. Flag 1 with three, or with none, unlocks
    // the field, because the statement returns an object code only when the count is exactly one.
    // Flag 0 clears and locks.
    if (centroCusto == 1 && objetos == 1) {
        registro.fieldByName("CODIGO_OBJETO_CUSTO_ADTO").setValue(vinculo.fieldByName("CODIGO_OBJETO_CUSTO").value());
        registro.fieldByName("DESC_OBJTO_CUSTO_ADTO").setValue(vinculo.fieldByName("DESCRICAO").value());
        TravaObjetoCustoAdto(true);
    } else if (centroCusto != 0) {
        // The cost object already in the record is kept here; only the lock is lifted.
        TravaObjetoCustoAdto(false);
    } else {
        registro.fieldByName("CODIGO_OBJETO_CUSTO_ADTO").clear();
        registro.fieldByName("DESC_OBJTO_CUSTO_ADTO").clear();
        TravaObjetoCustoAdto(true);
    }
}

// Read-only is separate from the enabled state set by HabilitaAdiantamento, so a locked object can
// still be shown in an enabled edit. Both methods set the button and the colour, and for these the
// last call decides.
void Aba_Devolucao::TravaObjetoCustoAdto(bool trava)
{
    tela.btnObjetoCustoAdto->setEnabled(!trava);
    tela.edtObjetoCustoAdto->setReadOnly(trava);
    ui::setTabStop(*tela.edtObjetoCustoAdto, !trava);
    ui::setColour(*tela.edtObjetoCustoAdto, trava ? ui::Colour::Menu : ui::Colour::Window);
}
