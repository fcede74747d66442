#include "src/supplies_parameters/Aba_DIFAL.h"

#include "platform/data/EAbort.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/ui/Properties.h"
#include "src/host/U_RotinasBanco.h"
#include "src/supplies_parameters/ContextoEditor.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"

#include <QScopeGuard>

#include <vector>

namespace {

// The dialogs of this tab search from the start of the text ("Iniciado") and return
// the second column.
constexpr int ColunaCodigo = 2;
constexpr int OperadorIniciado = 1;

// Builds the part the three descriptors share. The caller still has to set Lista and Especial,
// since the verification kind chosen here relies on the handler given in Especial.
TCampoCodigo Campo(const char* edit, const char* botao, const char* colunaCodigo, int campoPadrao)
{
    TCampoCodigo campo;
    campo.Edit = edit;
    campo.Botao = botao;
    campo.ColunaCodigo = colunaCodigo;
    campo.Verificacao = TVerificacao::Especial;
    campo.CodigoNumerico = true;
    // Each list statement must therefore keep the code as its second column; with the columns
    // swapped, a description would come back for a numeric code.
    campo.CampoResultado = ColunaCodigo;
    campo.CampoPadrao = campoPadrao;
    campo.OperadorPadrao = OperadorIniciado;
    return campo;
}

bool Vazio(const QLineEdit& edit)
{
    // A text of nothing but spaces counts as empty, so it takes the clearing path of the exit
    // handlers instead of a lookup.
    return edit.text().trimmed().isEmpty();
}

// Tells the user, leaves the focus in the code edit and stops the action.
[[noreturn]] void Recusa(QWidget& edit, const char* mensagem)
{
    ui::dialogs().warning(QString::fromUtf8(mensagem));
    ui::showAndFocus(edit);
    throw data::EAbort();
}

} // namespace

Aba_DIFAL::Aba_DIFAL(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });

    TCampoCodigo fornecedor = Campo("Edt_CodigoFornecedorDifal", "SpB_FornecedorDifal", "CODIGO_FORNECEDOR_DIFAL", 1);
    fornecedor.Lista = Texto("SELECT Razao_Social \"Razão Social\", Codigo_Fornecedor \"Código\" "
                             "FROM ZELTA_MAT.FORNECEDOR");
    fornecedor.Especial = [this](const data::Variant&) { Edt_CodigoFornecedorDifalExit(); };

    TCampoCodigo conta = Campo("Edt_ContaContabilDifal", "SpB_ContaContabilDifal", "CODIGO_CONTA_CONTABIL_DIFAL", 2);
    conta.Lista = [this] { return ListaContaContabil(); };
    conta.FocaAntesDaPesquisa = false;
    conta.Especial = [this](const data::Variant&) { Edt_ContaContabilDifalExit(); };

    TCampoCodigo objeto = Campo("Edt_CodigoObjetoCustoDifal", "SpB_ObjetoCustoDifal", "CODIGO_OBJETO_CUSTO_DIFAL", 1);
    objeto.Lista = [this] { return ListaObjetoCusto(); };
    objeto.Especial = [this](const data::Variant&) { Edt_CodigoObjetoCustoDifalExit(); };
    // The list already kept to the account's cost objects.
    objeto.VerificaEscolha = [this](const std::function<void()>& verifica) {
        ValidaObjetoCustoDaContaContabil = false;
        const auto restaura = qScopeGuard([this] { ValidaObjetoCustoDaContaContabil = true; });
        verifica();
    };

    codigos = new PesquisaCampoCodigo(*this, [&editor]() -> data::Query& { return editor.Registro(); },
                                      {fornecedor, conta, objeto});

    ui::connectGuarded(tela.Ckb_GerarTituloPagarDifal, &QCheckBox::toggled, this,
                       [this] { Ckb_GerarTituloPagarDifalClick(); });
    ui::connectGuarded(tela.RdG_BuscaTipoImpostoDifal, &ui::DataRadioGroup::itemChanged, this,
                       [this] { RdG_BuscaTipoImpostoDifalClick(); });
}

data::Query& Aba_DIFAL::Registro() const
{
    return editor_.Registro();
}

data::Query& Aba_DIFAL::ConfiguracaoPorAbrir()
{
    PreparaLeituraConfiguracao(Q_PlanoContasUnificado, "plano_contas_unificado");
    return Q_PlanoContasUnificado;
}

void Aba_DIFAL::FormShow()
{
    HabilitaTituloPagarDifal(Registro().fieldByName("GERAR_TITULO_PAGAR_DIFAL").asString() == "1");
    plano_contas_unificado = static_cast<int>(ValorLidoConfiguracao(Q_PlanoContasUnificado).toInteger());
    ValidaObjetoCustoDaContaContabil = true;
    RdG_BuscaTipoImpostoDifalClick();
}

void Aba_DIFAL::Ckb_GerarTituloPagarDifalClick()
{
    HabilitaTituloPagarDifal(tela.Ckb_GerarTituloPagarDifal->isChecked());
}

// The cost object follows the box only while the tax comes from the invoice; with
// "Parametrizado" it keeps its state.
void Aba_DIFAL::HabilitaTituloPagarDifal(bool habilita)
{
    const ui::Colour cor = habilita ? ui::Colour::Window : ui::Colour::ButtonFace;
    for (QWidget* controle : std::initializer_list<QWidget*>{
             tela.Edt_CodigoFornecedorDifal, tela.SpB_FornecedorDifal, tela.Txt_RazaoSocialFornecedorDifal,
             tela.Edt_ContaContabilDifal, tela.SpB_ContaContabilDifal, tela.Txt_DescContaContabilDifal,
             tela.RdG_BuscaTipoImpostoDifal, tela.Edt_PrefixoDocumentoDifal, tela.SpEdt_DiaVencimentoDifal,
             tela.RdG_FatorGeradorVencimento, tela.CkB_VencimentoProximoMesDifal, tela.CkB_AntecipaVencimentoDifal})
        controle->setEnabled(habilita);
    for (QWidget* edit : {tela.Edt_CodigoFornecedorDifal, tela.Edt_ContaContabilDifal, tela.Edt_PrefixoDocumentoDifal})
        ui::setColour(*edit, cor);
    if (tela.RdG_BuscaTipoImpostoDifal->itemIndex() != 0)
        return;
    for (QWidget* controle : std::initializer_list<QWidget*>{
             tela.Edt_CodigoObjetoCustoDifal, tela.SpB_ObjetoCustoDifal, tela.Txt_DescricaoObjetoCustoDifal})
        controle->setEnabled(habilita);
    ui::setColour(*tela.Edt_CodigoObjetoCustoDifal, cor);
}

// Hiding keeps the value in the record.
void Aba_DIFAL::RdG_BuscaTipoImpostoDifalClick()
{
    // Index 0 is the invoice option, here and in HabilitaTituloPagarDifal, so reordering the
    // group's items means changing both places.
    const bool notaEntrada = tela.RdG_BuscaTipoImpostoDifal->itemIndex() == 0;
    for (QWidget* controle : std::initializer_list<QWidget*>{tela.Lbl_ObjetoCustoDifal, tela.Edt_CodigoObjetoCustoDifal,
                                                             tela.SpB_ObjetoCustoDifal,
                                                             tela.Txt_DescricaoObjetoCustoDifal})
        controle->setVisible(notaEntrada);
}

// The record's company is the one chosen in the editor's selector; none (a new record
// before its company is chosen) finds no account. Its code comes from the company list,
// so it is written into the statements as the number it is.
data::Variant Aba_DIFAL::EmpresaDoRegistro() const
{
    const data::Variant empresa = editor_.EmpresaSelecionada();
    // A company of 7 gives 7, while 0 gives a null value. Bound as a parameter, the null matches
    // no account.
    return empresa.toFloat() > 0 ? data::Variant(empresa.toInteger()) : data::Variant();
}

std::string Aba_DIFAL::EmpresaComoTexto() const
{
    const data::Variant empresa = EmpresaDoRegistro();
    // The word NULL keeps the statement valid when there is no company: a comparison with NULL is
    // never true in SQL, so the list comes back empty instead of failing.
    return empresa.isNull() ? "NULL" : std::to_string(empresa.toInteger());
}

// Financial leaf accounts of the company, or of a company whose branch record names it.
std::string Aba_DIFAL::CondicaoContaDaEmpresa() const
{
    const std::string empresa = EmpresaComoTexto();
    // The fragment starts with AND and uses the alias CC, so it fits only after an existing WHERE
    // on that alias. If a branch row has company 1 and branch company 3, selecting 3 accepts the
    // accounts of both 3 and 1. The parentheses keep the OR from bypassing the other conditions.
    return " AND CC.VISIVEL_FINANCEIRO = 1"
           " AND (CC.CODIGO_EMPRESA = " + empresa +
           "      OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F"
           "                                WHERE F.CODIGO_EMPRESA_FILIAL = " + empresa + "))"
           " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
}

std::string Aba_DIFAL::ListaContaContabil() const
{
    return "SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM ZELTA_FIS.CONTA_CONTABIL CC "
           "WHERE CC.ATIVA = 1" + CondicaoContaDaEmpresa();
}

std::string Aba_DIFAL::ListaObjetoCusto() const
{
    // OBJETO_CUSTO must stay without an alias, because the fragment appended here names the table
    // itself in its subquery.
    return "SELECT Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\" FROM ZELTA_GER.OBJETO_CUSTO "
           "WHERE Ativo = 1" + VinculoObjetoCustoConta();
}

// Under a unified chart an account with a cost centre and bound cost objects takes only
// those; otherwise any cost object goes. The account's code comes from the database.
std::string Aba_DIFAL::VinculoObjetoCustoConta() const
{
    if (plano_contas_unificado != 1)
        return {};
    data::Query conta;
    conta.setSqlText("SELECT CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL FROM ZELTA_FIS.CONTA_CONTABIL CC "
                     "WHERE CC.ATIVA = 1" + CondicaoContaDaEmpresa() + " AND CC.CONTA = :CONTA");
    conta.paramByName("CONTA").setAsFloat(Registro().fieldByName("CODIGO_CONTA_CONTABIL_DIFAL").asFloat());
    conta.open();
    if (conta.isEmpty() || conta.fieldByName("POSSUI_CENTRO_CUSTO").asInteger() != 1)
        return {};
    const std::string codigo = std::to_string(conta.fieldByName("CODIGO_CONTA_CONTABIL").asInteger());
    data::Query vinculados;
    vinculados.setSqlText("SELECT COUNT(*) QUANTIDADE FROM zelta_fis.conta_contabil_objeto_custo "
                          "WHERE codigo_conta_contabil = " + codigo);
    vinculados.open();
    if (vinculados.fieldByName("QUANTIDADE").asInteger() == 0)
        return {};
    return " AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil_objeto_custo co"
           " WHERE co.codigo_objeto_custo = OBJETO_CUSTO.CODIGO_OBJETO_CUSTO"
           " AND co.codigo_conta_contabil = " + codigo + ")";
}

void Aba_DIFAL::Edt_CodigoFornecedorDifalExit()
{
    if (!editor_.EmEdicao())
        return;
    data::Field& nome = Registro().fieldByName("RAZAO_SOCIAL_FORNECEDOR_DIFAL");
    if (Vazio(*tela.Edt_CodigoFornecedorDifal)) {
        nome.clear();
        return;
    }
    data::Query fornecedor;
    fornecedor.setSql({"SELECT RAZAO_SOCIAL DESCRICAO", "  FROM ZELTA_MAT.FORNECEDOR        ",
                       " WHERE CODIGO_FORNECEDOR   = :CODIGO_FORNECEDOR          "});
    fornecedor.paramByName("CODIGO_FORNECEDOR").setAsFloat(Registro().fieldByName("CODIGO_FORNECEDOR_DIFAL").asFloat());
    fornecedor.open();
    if (fornecedor.isEmpty()) {
        nome.clear();
        Recusa(*tela.Edt_CodigoFornecedorDifal, QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Fornecedor não encontrado."));
    }
    nome.setValue(fornecedor.fieldByName("DESCRICAO").value());
}

// An inactive account is named as such and leaves the stored account as it was.
void Aba_DIFAL::Edt_ContaContabilDifalExit()
{
    if (!editor_.EmEdicao())
        return;
    data::Query& registro = Registro();
    if (Vazio(*tela.Edt_ContaContabilDifal)) {
        for (const char* coluna : {"CONTA_CONTABIL_DIFAL", "CODIGO_CONTA_CONTABIL_DIFAL", "DESC_CONTA_CONTABIL_DIFAL"})
            registro.fieldByName(coluna).clear();
        return;
    }
    data::Query conta;
    conta.setSql({"select codigo_conta_contabil, Ativa, descricao", "  from zelta_fis.conta_contabil",
                  " where conta = :conta", "   and visivel_financeiro = 1",
                  "   and (codigo_empresa = :codigo_empresa",
                  "        or codigo_empresa in (select f.codigo_empresa from zelta_fis.filial f",
                  "                               where f.codigo_empresa_filial = :codigo_empresa))",
                  "   and zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0"});
    conta.paramByName("conta").setAsFloat(registro.fieldByName("CODIGO_CONTA_CONTABIL_DIFAL").asFloat());
    conta.paramByName("codigo_empresa").setValue(EmpresaDoRegistro());
    conta.open();
    if (conta.isEmpty()) {
        registro.fieldByName("CONTA_CONTABIL_DIFAL").clear();
        registro.fieldByName("DESC_CONTA_CONTABIL_DIFAL").clear();
        Recusa(*tela.Edt_ContaContabilDifal, QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Conta Contabil não encontrada!"));
    }
    if (conta.fieldByName("ATIVA").asInteger() == 0)
        Recusa(*tela.Edt_ContaContabilDifal, QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Conta Contábil Desativada!"));
    registro.fieldByName("CONTA_CONTABIL_DIFAL").setValue(conta.fieldByName("CODIGO_CONTA_CONTABIL").value());
    registro.fieldByName("DESC_CONTA_CONTABIL_DIFAL").setValue(conta.fieldByName("DESCRICAO").value());
}

void Aba_DIFAL::Edt_CodigoObjetoCustoDifalExit()
{
    data::Field& nome = Registro().fieldByName("DESCRICAO_OBJETO_CUSTO_DIFAL");
    if (Vazio(*tela.Edt_CodigoObjetoCustoDifal)) {
        nome.clear();
        return;
    }
    std::vector<std::string> sql{"SELECT ATIVO, DESCRICAO        ", "  FROM ZELTA_GER.OBJETO_CUSTO  ",
                                 " WHERE CODIGO_OBJETO_CUSTO   = :CODIGO_OBJETO_CUSTO   "};
    if (ValidaObjetoCustoDaContaContabil)
        sql.push_back(VinculoObjetoCustoConta());
    data::Query objeto;
    objeto.setSql(sql);
    objeto.paramByName("CODIGO_OBJETO_CUSTO")
        .setAsFloat(Registro().fieldByName("CODIGO_OBJETO_CUSTO_DIFAL").asFloat());
    objeto.open();
    if (objeto.isEmpty()) {
        nome.clear();
        Recusa(*tela.Edt_CodigoObjetoCustoDifal, QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Objeto de Custo não encontrado."));
    }
    if (objeto.fieldByName("ATIVO").asInteger() == 0)
        Recusa(*tela.Edt_CodigoObjetoCustoDifal, QT_TRANSLATE_NOOP("Dialogs", "Objeto de Custo não esta Ativo!!"));
    nome.setValue(objeto.fieldByName("DESCRICAO").value());
}
