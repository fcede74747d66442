#include "tests/common/EditorFixture.h"

#include "platform/ui/DataCheckBox.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/DataLookupComboBox.h"
#include "platform/ui/DataRadioGroup.h"
#include "platform/ui/DataSpinEdit.h"
#include "platform/ui/Language.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/supplies_parameters/Aba_DIFAL.h"
#include "src/supplies_parameters/Aba_Devolucao.h"

#include <QGroupBox>
#include <QScopeGuard>

#include <functional>
#include <set>

// Readable failures.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace {

using Textos = std::vector<QString>;

// The returns and DIFAL tabs of the real editor over the parameter query of a copy of
// the demo database, whose session works for company 1 (company 3's accounts are also
// company 1's through its branch record). Each test edits one record in the modal editor.
class EditorDevolucao : public EditorFixture {
protected:
    // Changes to the demo rows go in before the list reads them.
    void prepara(const std::string& sql) { otherSession()->execute(sql); }

    // Runs `roteiro` inside the editor of the company's record.
    void edita(long long empresa, const std::function<void()>& roteiro)
    {
        abreLista();
        altera("CODIGO_EMPRESA", data::Variant(std::int64_t(empresa)), roteiro);
    }

    // Runs `roteiro` inside the editor of a new record.
    void inclui(const std::function<void()>& roteiro)
    {
        abreLista();
        novo(roteiro);
    }

    // `edita` and `inclui` both start here. The company is set on the session after the login and
    // before the editor opens, so whatever the editor reads on opening already sees company 1. It
    // stays 1 even when the edited record is company 3's, and the title account test relies on
    // that difference.
    void abreLista()
    {
        login();
        session->execute("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
        abreEditor();
    }

    // Qt's == treats a null QString and an empty one as equal, so a comparison through this helper
    // cannot tell NULL from empty text. Where that matters the tests ask `campo(...).isNull()`
    // instead.
    QString texto(const char* coluna) { return QString::fromStdString(campo(coluna).asString()); }

    // Answers the next lookup dialog with the row whose column `coluna` holds `valor`,
    // after noting the values of that column the dialog offered.
    void escolhe(const char* coluna, const data::Variant& valor, std::set<std::string>* oferecidos = nullptr)
    {
        // The capture is by value because the lambda runs later, when the dialog opens and
        // `escolhe` has already returned. `oferecidos` is copied only as a pointer, so the
        // caller's set must outlive the dialog. The cast is unchecked: the next dialog to open has
        // to be a TF_PesquisaGlobal5.
        dialogs().operate([=](QDialog& dialogo) {
            data::Query& lista = static_cast<TF_PesquisaGlobal5&>(dialogo).Query;
            if (oferecidos)
                for (lista.first(); !lista.eof(); lista.next())
                    oferecidos->insert(lista.fieldByName(coluna).asString());
            // The walk above leaves the cursor past the last row, so the row to pick is located
            // afterwards. If it is missing, ASSERT_TRUE returns from this lambda before `accept`,
            // and no other row is taken by mistake.
            ASSERT_TRUE(lista.locate(coluna, {valor}));
            dialogo.accept();
        });
    }

    // Texts of the message boxes shown since the last call.
    Textos mensagens()
    {
        Textos textos;
        for (const auto& chamada : chamadas())
            textos.push_back(chamada.text);
        // Clearing makes a second call start from nothing. Tests also call `mensagens()` and drop
        // the result, to discard boxes raised while opening or setting up before the action under
        // test.
        dialogs().clearCalls();
        return textos;
    }

    // The treatment codes a default list offers.
    static std::set<std::string> oferecidos(data::Query& lista)
    {
        // A set ignores order and repeats, so callers compare which codes are offered and not how
        // they are listed. The walk moves the list's own cursor and leaves it at the end.
        std::set<std::string> codigos;
        for (lista.first(); !lista.eof(); lista.next())
            codigos.insert(lista.fieldByName("CODIGO").asString());
        return codigos;
    }
};

const QString RecusaAbatimento = QStringLiteral(
    "Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar desmarcado! Verifique!");
// The text names only the deduction, yet the same refusal is expected when the occurrence is the
// checked option, as the test without the permission shows.
const QString RecusaTituloReceber = QStringLiteral(
    "Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título precisa estar desmarcado! Verifique!");

// The order matters: index i here pairs with `recusas[i]` in the refusal test, which also
// addresses the deduction as 0 and the receivable title as 1.
const char* const Opcoes[] = {"ckUtilizaAbatimentotTitulo", "chkGerarTituloReceber", "ckbGerarAdiantamentoDevolucao",
                              "ckbGeraOcorrencia"};

// The offered codes are read from the tab's two queries and not from the combo boxes, so a test
// can check what is on offer apart from what is shown as chosen. The helpers reach through
// `editor`, so they belong inside the lambda given to `edita`.
class Devolucao : public EditorDevolucao {
protected:
    Aba_Devolucao& aba() { return *editor->abaDevolucao; }
    std::set<std::string> suprimento() { return oferecidos(aba().Q_DevolucaoFinanceiraDefault); }
    std::set<std::string> materiaPrima() { return oferecidos(aba().Q_DevolucaoFinanceiraDefaultMP); }
    bool marcada(const char* caixa) { return controle<QCheckBox>(caixa).isChecked(); }
    // The supplies and raw-material defaults stored in the record.
    std::pair<std::string, std::string> padroes()
    {
        // Supplies come first, raw material second. A NULL column reads as an empty string, so
        // {"AB", ""} means that no raw-material default is stored.
        return {campo("DEVOLUCAO_FINANCEIRA_DEFAULT").asString(), campo("DEVOLUCAO_MT_PRIMA_DEFAULT").asString()};
    }
};

TEST_F(Devolucao, OpensWithTheFieldsOfTheStoredOptionsAndTheDefaultsTheyAllow)
{
    // The demo records generate a receivable title, with "TR" as both defaults.
    edita(1, [&] {
        // These follow from the receivable title being checked. The next list holds fields of the
        // write-off type, the advance and the occurrence, whose options this record leaves
        // unchecked.
        for (const char* nome : {"edtEmpresaLocal", "btnMoeda", "edtDiasVencimento", "btnAgenteTit"})
            EXPECT_TRUE(controle<QWidget>(nome).isEnabled()) << nome;
        for (const char* nome : {"edtTipoBaixa", "btnTipoBaixa", "edtEmpresaLocalAdto", "btnObjetoCustoAdto",
                                 "edtOcorrencia", "btnOcorrencia"})
            EXPECT_FALSE(controle<QWidget>(nome).isEnabled()) << nome;
        // "TR" comes from the checked receivable title. "SD" depends on no option: it is still
        // offered when the last one is cleared, as a later test shows.
        EXPECT_EQ(suprimento(), (std::set<std::string>{"TR", "SD"}));
        EXPECT_EQ(materiaPrima(), (std::set<std::string>{"TR", "SD"}));
        EXPECT_EQ(controle<QComboBox>("cmbDevolucaoFinanceiraDefault").currentText(), QStringLiteral("Título a Receber"));
        EXPECT_EQ(controle<QComboBox>("cmbDevolucaoFinanceiraDefaultMP").currentText(), QStringLiteral("Título a Receber"));
        EXPECT_TRUE(controle<ui::DataLookupComboBox>("cmbDevolucaoFinanceiraDefault").isReadOnly());
        // The offered codes are also expected in CLAUSULA_IN under key 10, read through the
        // fixture's own session. ORDER BY fixes the joined text, so SD comes before TR whatever
        // the insertion order.
        EXPECT_EQ(joined(*session, "SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY CARACTER"),
                  "SD,TR");
    });
    // The streamed part is evaluated only when the expectation fails, that is when `erros` holds
    // something, so `front()` is not reached on an empty container.
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// A stored default the options do not offer shows nothing and stays stored.
TEST_F(Devolucao, AStoredDefaultOutsideTheOfferedListStaysStored)
{
    // Company 3's record keeps its receivable title, so the list offers TR and SD and 'AB' falls
    // outside it. The NULL raw-material default covers the case with nothing stored at all.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DEVOLUCAO_FINANCEIRA_DEFAULT = 'AB', "
            "DEVOLUCAO_MT_PRIMA_DEFAULT = NULL WHERE CODIGO_EMPRESA = 3");
    edita(3, [&] {
        // Qt reports -1 when a combo box has no current item. Both boxes look alike here, so the
        // stored pair is what tells a kept "AB" from an empty default.
        EXPECT_EQ(controle<QComboBox>("cmbDevolucaoFinanceiraDefault").currentIndex(), -1);
        EXPECT_EQ(controle<QComboBox>("cmbDevolucaoFinanceiraDefaultMP").currentIndex(), -1);
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"AB", ""}));
    });
}

TEST_F(Devolucao, WithoutThePermissionTheOptionsExcludeEachOther)
{
    // The occurrence becomes the one checked option and "OC" both defaults, so a refused click and
    // an accepted one leave different defaults behind.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_RECEBER = 0, GERAR_OCORRENCIA = 1, "
            "DEVOLUCAO_FINANCEIRA_DEFAULT = 'OC', DEVOLUCAO_MT_PRIMA_DEFAULT = 'OC' WHERE CODIGO_EMPRESA = 3");
    edita(3, [&] {
        EXPECT_TRUE(controle<QWidget>("edtOcorrencia").isEnabled());
        // The occurrence is still checked, so this click must leave no trace beyond its message:
        // the box, the column, the currency field and both defaults are compared with their state
        // before it.
        clica("chkGerarTituloReceber");
        EXPECT_EQ(mensagens(), Textos{RecusaTituloReceber});
        EXPECT_FALSE(marcada("chkGerarTituloReceber"));
        EXPECT_EQ(campo("GERAR_TITULO_RECEBER").asInteger(), 0);
        EXPECT_FALSE(controle<QWidget>("edtMoeda").isEnabled());
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"OC", "OC"}));

        // Clearing the only option leaves the defaults, now outside the list.
        clica("ckbGeraOcorrencia");
        EXPECT_TRUE(mensagens().empty());
        EXPECT_FALSE(controle<QWidget>("edtOcorrencia").isEnabled());
        // With no option checked, just "SD" remains on offer. The stored "OC" is not replaced by
        // it, and the combo box shows no item.
        EXPECT_EQ(suprimento(), std::set<std::string>{"SD"});
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"OC", "OC"}));
        EXPECT_EQ(controle<QComboBox>("cmbDevolucaoFinanceiraDefault").currentIndex(), -1);

        // The same click as before now passes because nothing else is checked. Without the
        // permission the single option also becomes the default in both places, so {"OC", "OC"}
        // turns into {"TR", "TR"}.
        clica("chkGerarTituloReceber");
        EXPECT_TRUE(mensagens().empty());
        EXPECT_TRUE(controle<QWidget>("edtMoeda").isEnabled());
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"TR", "TR"}));
        EXPECT_EQ(suprimento(), (std::set<std::string>{"TR", "SD"}));
        EXPECT_EQ(materiaPrima(), (std::set<std::string>{"TR", "SD"}));
        EXPECT_EQ(controle<QComboBox>("cmbDevolucaoFinanceiraDefaultMP").currentText(), QStringLiteral("Título a Receber"));
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// Each option is refused while another one is checked, with its own text.
TEST_F(Devolucao, EachOptionIsRefusedWhileAnotherIsChecked)
{
    // Entry i is the text expected when `Opcoes[i]` is clicked while another option is checked.
    // The last two name all three rivals, the first two a single one.
    const QString recusas[] = {
        RecusaAbatimento,
        RecusaTituloReceber,
        QStringLiteral("Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, Gerar Título "
                       "Receber e Gerar Ocorrência precisam estar desmarcados! Verifique!"),
        QStringLiteral("Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, Gerar Título "
                       "Receber e Gerar Adiantamento precisam estar desmarcados! Verifique!"),
    };
    edita(1, [&] {
        for (int i = 0; i < 4; ++i) {
            // The receivable title is the one checked; for itself, the deduction is.
            const char* outra = i == 1 ? Opcoes[0] : Opcoes[1];
            if (i == 1) {
                // The title is cleared before the deduction is checked; the other way round the
                // deduction would be refused and the setup would fail.
                clica(Opcoes[1]);
                clica(Opcoes[0]);
            }
            // If the other option were not checked, the click below would be accepted and its
            // results would say nothing about refusals, so the script stops here. Draining the
            // messages next leaves one text at most to compare.
            ASSERT_TRUE(marcada(outra));
            mensagens();
            clica(Opcoes[i]);
            EXPECT_EQ(mensagens(), Textos{recusas[i]}) << Opcoes[i];
            EXPECT_FALSE(marcada(Opcoes[i])) << Opcoes[i];
            EXPECT_TRUE(marcada(outra)) << Opcoes[i];
            if (i == 1) {
                // Puts the record back as it was opened, with the title checked, because i = 2 and
                // i = 3 count on it as the rival option.
                clica(Opcoes[0]);
                clica(Opcoes[1]);
            }
        }
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Devolucao, WithThePermissionOptionsCombineAndTheUserPicksTheDefaults)
{
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_RECEBER = 0, GERAR_OCORRENCIA = 1, "
            "DEVOLUCAO_FINANCEIRA_DEFAULT = 'OC', DEVOLUCAO_MT_PRIMA_DEFAULT = 'OC' WHERE CODIGO_EMPRESA = 3");
    edita(3, [&] {
        // Granting the permission checks all four options at once, including the three that were
        // off, and empties both defaults, since the choice now belongs to the user. No refusal may
        // appear on the way.
        clica("ckbPermiteAlterarDevFinanceira");
        for (const char* coluna : {"GERA_ADIANTAMENTO_DEVOLUCAO", "ABATIMENTO_TITULO_DEVOLUCAO", "GERAR_TITULO_RECEBER",
                                   "GERAR_OCORRENCIA"})
            EXPECT_EQ(campo(coluna).asInteger(), 1) << coluna;
        for (const char* nome : {"edtTipoBaixa", "edtMoeda", "edtEmpresaLocalAdto", "edtOcorrencia"})
            EXPECT_TRUE(controle<QWidget>(nome).isEnabled()) << nome;
        EXPECT_TRUE(mensagens().empty());
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"", ""}));
        // One code for each of the four options plus the constant "SD". The combo box is no longer
        // read-only, unlike in a record without the permission.
        EXPECT_EQ(suprimento(), (std::set<std::string>{"AB", "TR", "AD", "OC", "SD"}));
        EXPECT_FALSE(controle<ui::DataLookupComboBox>("cmbDevolucaoFinanceiraDefault").isReadOnly());

        auto& padrao = controle<QComboBox>("cmbDevolucaoFinanceiraDefault");
        auto& padraoMP = controle<QComboBox>("cmbDevolucaoFinanceiraDefaultMP");
        // Qt sends `activated` for a choice made by the user and not for a change made by code, so
        // setting the index alone would not stand for a pick. The index is looked up by text
        // because the order of the items is not part of the test.
        emit padrao.activated(padrao.findText(QStringLiteral("Título a Receber")));
        emit padraoMP.activated(padraoMP.findText(QStringLiteral("Adiantamento")));
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"TR", "AD"}));

        // Clearing an option drops it only where it is the default.
        clica("chkGerarTituloReceber");
        // "TR" leaves the list, so the supplies default that held it is emptied, while the
        // raw-material "AD" is still offered and stays.
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"", "AD"}));
        EXPECT_EQ(suprimento(), (std::set<std::string>{"AB", "AD", "OC", "SD"}));
        EXPECT_FALSE(controle<QWidget>("edtMoeda").isEnabled());

        // Taking the permission away leaves the occurrence as the one option and default.
        clica("ckbPermiteAlterarDevFinanceira");
        for (const char* coluna : {"GERA_ADIANTAMENTO_DEVOLUCAO", "ABATIMENTO_TITULO_DEVOLUCAO", "GERAR_TITULO_RECEBER"})
            EXPECT_EQ(campo(coluna).asInteger(), 0) << coluna;
        EXPECT_TRUE(marcada("ckbGeraOcorrencia"));
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"OC", "OC"}));
        EXPECT_EQ(suprimento(), (std::set<std::string>{"OC", "SD"}));
        EXPECT_TRUE(controle<ui::DataLookupComboBox>("cmbDevolucaoFinanceiraDefault").isReadOnly());

        // The permission is withdrawn as before, but this time the occurrence was cleared
        // beforehand: both defaults end empty instead of falling back to "OC".
        clica("ckbGeraOcorrencia");
        clica("ckbPermiteAlterarDevFinanceira");
        clica("ckbPermiteAlterarDevFinanceira");
        EXPECT_EQ(padroes(), (std::pair<std::string, std::string>{"", ""})) << "no option left";
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Devolucao, CodeFieldsResolveTheirNamesAndRefuseUnfitCodes)
{
    const QString agenteInativo = QStringLiteral(
        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    // An empty `mensagem` means the code is accepted in silence, and an empty `nome` that the name
    // column ends up blank. The two are independent.
    struct Caso {
        const char* edit;
        const char* valor;
        const char* colunaNome;
        QString nome;
        QString mensagem;
    };
    // Agent 4 has both a name and a message: an inactive agent is still resolved, with a warning.
    // The empty payment condition has neither, since emptying a field clears the name and is not
    // an error. Codes need not be numbers, as "30/60" shows.
    const Caso casos[] = {
        {"edtCategoriaSaida", "2", "DESCRICAO_CATEGORIA_DEV", QStringLiteral("Devolução Simbólica"), {}},
        {"edtCategoriaSaida", "9", "DESCRICAO_CATEGORIA_DEV", {},
         QStringLiteral("ATENÇÃO! Categoria Saída não encontrada. Por favor verifique.")},
        {"edtAgente", "2", "RAZAO_SOCIAL_AGENTE", QStringLiteral("Beta Agentes Comerciais Ltda"), {}},
        {"edtAgente", "4", "RAZAO_SOCIAL_AGENTE", QStringLiteral("Gama Representações Ltda"), agenteInativo},
        {"edtTabelaPreco", "200", "DESC_TABELA_DEV", QStringLiteral("Tabela Promocional"), {}},
        {"edtCondicaoPagamento", "30/60", "DESC_CONDICAO_PAGTO_DEV", QStringLiteral("30 e 60 dias"), {}},
        {"edtCondicaoPagamento", "", "DESC_CONDICAO_PAGTO_DEV", {}, {}},
        {"edtEspecieCobranca", "3", "DESC_ESPECIE_COBRANCA_DEV", QStringLiteral("Cheque Pré-datado"), {}},
        {"edtEmpresaLocal", "2", "EMPRESA_LOCAL_TIT", QStringLiteral("Comercial Horizonte S/A"), {}},
        {"edtMoeda", "9", "DESC_MOEDA_TIT", {}, QStringLiteral("ATENÇÃO! Moeda não encontrada. Por favor verifique.")},
        {"edtAgenteTitulo", "4", "DESC_REPRESENTANTE_TIT", QStringLiteral("Gama Representações Ltda"), agenteInativo},
        {"edtOcorrencia", "2", "DESCRICAO_OCORRENCIA_DEVOLUCAO", {},
         QStringLiteral("ATENÇÃO! Ocorrência não encontrada. Por favor verifique.")},
        {"edtOcorrencia", "3", "DESCRICAO_OCORRENCIA_DEVOLUCAO", QStringLiteral("Abatimento por Desconto"), {}},
        {"edtTipoBaixaAdto", "3", "DESC_TIPO_BAIXA_ADTO", {},
         QStringLiteral("ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique.")},
        {"edtObjetoCustoAdto", "5", "DESC_OBJTO_CUSTO_ADTO", {},
         QStringLiteral("ATENÇÃO! Objeto Custo não encontrado. Por favor verifique.")},
    };
    // Fields of an unchecked option are disabled, so the advance and the occurrence are switched
    // on beside the demo record's receivable title. The permission goes with them because without
    // it the options exclude each other.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_ALTERAR_DEV_FINANCEIRA = 1, GERAR_OCORRENCIA = 1, "
            "GERA_ADIANTAMENTO_DEVOLUCAO = 1 WHERE CODIGO_EMPRESA = 1");
    edita(1, [&] {
        mensagens();
        for (const Caso& caso : casos) {
            digita(caso.edit, QString::fromUtf8(caso.valor));
            EXPECT_EQ(texto(caso.colunaNome), caso.nome) << caso.edit << " " << caso.valor;
            // The whole list is compared, so a second box for the same code would fail as well as
            // a missing one.
            EXPECT_EQ(mensagens(), caso.mensagem.isEmpty() ? Textos{} : Textos{caso.mensagem})
                << caso.edit << " " << caso.valor;
            // Focus is expected to stay exactly when a message was shown: "9" in `edtMoeda` keeps
            // it for correction, while "2" in `edtCategoriaSaida` lets it move on.
            EXPECT_EQ(controle<QWidget>(caso.edit).hasFocus(), !caso.mensagem.isEmpty()) << caso.edit << " " << caso.valor;
            // A refused code keeps the focus; an empty one lets the next case start.
            digita(caso.edit, {});
            mensagens();
        }
    });
}

TEST_F(Devolucao, WriteOffTypeAndTitleSpecies)
{
    edita(1, [&] {
        mensagens();
        // Company 1's record does not use the deduction, so this field opens disabled. Enabling
        // the widget directly allows typing without changing any option of the record.
        controle<QWidget>("edtTipoBaixa").setEnabled(true);
        digita("edtTipoBaixa", "99");
        // Unlike the other code fields, an unknown code here just leaves the column NULL, with no
        // message.
        EXPECT_TRUE(campo("TIPO_BAIXA").isNull());
        EXPECT_TRUE(mensagens().empty()) << "an unknown write-off type is not a fault";
        digita("edtTipoBaixa", "2");
        // TIPO_BAIXA holds the description: typing "2" puts "Baixa por Devolução" in it.
        EXPECT_EQ(texto("TIPO_BAIXA"), QStringLiteral("Baixa por Devolução"));

        // The user types the short code, but the record keeps the species' sequence number: "NF"
        // is stored as 2.
        digita("edtEspecieTitulo", "NF");
        EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO_TIT").asInteger(), 2);
        EXPECT_EQ(texto("DESC_ESPECIE_TITULO_TIT"), QStringLiteral("Nota Fiscal"));
        digita("edtEspecieTitulo", "XX");
        EXPECT_EQ(mensagens(), Textos{QStringLiteral("ATENÇÃO! Espécie Título não encontrada. Por favor verifique.")});
        // The earlier "NF" left 2 and its description in the record; the refused "XX" has to wipe
        // both, or the record would keep a species the field no longer shows.
        EXPECT_TRUE(campo("SEQUENCIAL_ESPECIE_TITULO_TIT").isNull());
        EXPECT_TRUE(campo("DESC_ESPECIE_TITULO_TIT").isNull());
        EXPECT_TRUE(controle<QWidget>("edtEspecieTitulo").hasFocus());
    });
}

// The accounts offered and accepted are the session company's (1) and those of the
// company whose branch record names it (3), whatever the record's company.
TEST_F(Devolucao, TitleAccountsBelongToTheSessionCompany)
{
    const QString naoEncontrada = QStringLiteral("ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.");
    // `conta` is the account number as typed and `codigo` the key expected in the record: 1009 is
    // stored as 109. A null `codigo` means the refusal leaves the column empty.
    struct Caso {
        const char* conta;
        data::Variant codigo;
        QString mensagem;
    };
    // The order helps: 3004 stores 304 just before 2009 is refused, so the NULL expected there
    // proves that a refusal clears the previous account.
    const Caso casos[] = {
        {"1009", std::int64_t(109), {}},
        {"3004", std::int64_t(304), {}},
        {"2009", {}, naoEncontrada},
        {"1006", {}, naoEncontrada}, // inactive
        {"1008", {}, naoEncontrada}, // has children
    };
    edita(3, [&] {
        mensagens();
        for (const Caso& caso : casos) {
            digita("edtContaContabil", caso.conta);
            // Both sides are turned into text so that one comparison serves stored keys and NULL
            // alike.
            EXPECT_EQ(campo("CODIGO_CONTA_CONTABIL_TIT").value().toText(), caso.codigo.toText()) << caso.conta;
            EXPECT_EQ(mensagens(), caso.mensagem.isEmpty() ? Textos{} : Textos{caso.mensagem}) << caso.conta;
        }
        std::set<std::string> contas;
        escolhe("Conta", std::int64_t(1004), &contas);
        clica("btnContaContabil");
        // The inactive 1006 and the parent 1008 are missing here just as they are refused when
        // typed. 1007 is offered, although the DIFAL account list leaves it out. The pick is made
        // by account number 1004 and stored as key 104.
        EXPECT_EQ(contas, (std::set<std::string>{"1002", "1003", "1004", "1005", "1007", "1009", "3002", "3003",
                                                 "3004", "3005", "3007", "3009"}));
        EXPECT_EQ(campo("CODIGO_CONTA_CONTABIL_TIT").asInteger(), 104);
        EXPECT_EQ(texto("DESC_CONTA_CONTABIL_TIT"), QStringLiteral("Despesas de Produção"));
    });
}

// Company 1's chart: 1002 without cost centre, 1003 with one bound cost object (1),
// 1004 with three, 1005 with none bound, 1009 not a commitment item.
TEST_F(Devolucao, AdvanceAccountBindsItsCostObject)
{
    // `centroCusto` is the flag expected in the record, `objeto` the cost object left there after
    // the account is typed, and `travado` whether the user is kept from changing it: the edit
    // read-only and its button disabled.
    struct Caso {
        const char* conta;
        std::int64_t centroCusto;
        data::Variant objeto;
        bool travado;
    };
    // One bound object is filled in and locked, so 1003 replaces the stored 6 with 1. With three
    // bound (1004) or none (1005) the choice stays open and 6 is kept. Accounts 1002 and 1009 have
    // no cost centre here, so the object is emptied and locked. They come last because they erase
    // the 6 that the middle cases need.
    const Caso casos[] = {
        {"1003", 1, std::int64_t(1), true},
        {"1004", 1, std::int64_t(6), false},
        {"1005", 1, std::int64_t(6), false},
        {"1002", 0, {}, true},
        {"1009", 0, {}, true},
    };
    // Starting with cost object 6 makes the first case meaningful: the 1 expected after 1003 can
    // only come from the account's binding.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_ALTERAR_DEV_FINANCEIRA = 1, "
            "GERA_ADIANTAMENTO_DEVOLUCAO = 1, CODIGO_OBJETO_CUSTO_ADTO = 6 WHERE CODIGO_EMPRESA = 1");
    edita(1, [&] {
        for (const Caso& caso : casos) {
            digita("edtContaContabilAdto", caso.conta);
            EXPECT_EQ(campo("POSSUI_CENTRO_CUSTO_ADTO").asInteger(), caso.centroCusto) << caso.conta;
            EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO_ADTO").value().toText(), caso.objeto.toText()) << caso.conta;
            EXPECT_EQ(controle<QLineEdit>("edtObjetoCustoAdto").isReadOnly(), caso.travado) << caso.conta;
            EXPECT_EQ(controle<QWidget>("btnObjetoCustoAdto").isEnabled(), !caso.travado) << caso.conta;
            // Wrapping one side in std::string compares the characters; two plain `const char*`
            // would compare addresses.
            if (caso.conta == std::string("1003"))
                EXPECT_EQ(texto("DESC_OBJTO_CUSTO_ADTO"), QStringLiteral("Administração"));
            if (caso.conta == std::string("1003"))
                campo("CODIGO_OBJETO_CUSTO_ADTO").setAsInteger(6); // the user's choice the next cases keep
        }
        EXPECT_TRUE(mensagens().empty());
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Devolucao, LookupsWriteThePickAndF3InTheDueDaysLooksUpTheAgent)
{
    edita(1, [&] {
        std::set<std::string> agentes;
        // Queued before the key press because the lookup opens while F3 is being handled.
        escolhe("Código", std::int64_t(3), &agentes);
        auto& dias = controle<QWidget>("edtDiasVencimento");
        // A Qt widget on a hidden page does not get the focus until it is shown, so its tab is
        // brought forward first.
        mostraAbaDe(dias);
        dias.setFocus();
        QTest::keyClick(&dias, Qt::Key_F3);
        // Agent 4 is on offer although typing it raises the inactive warning: this lookup does not
        // filter by status.
        EXPECT_EQ(agentes, (std::set<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(campo("CODIGO_REPRESENTANTE_TIT").asInteger(), 3);
        EXPECT_EQ(texto("DESC_REPRESENTANTE_TIT"), QStringLiteral("Ômega Vendas Ltda"));

        // Buttons of a disabled option do nothing, F3 included.
        QTest::keyClick(&controle<QWidget>("edtOcorrencia"), Qt::Key_F3);
        clica("btnOcorrencia");
        EXPECT_TRUE(mensagens().empty());
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// Both tabs follow the language switch, their radio items too, keeping the choice.
TEST_F(EditorDevolucao, TabsSpeakTheChosenLanguage)
{
    edita(1, [&] {
        auto& idioma = ui::LanguageDispatcher::instance();
        // The dispatcher is one shared instance, so a language left behind would reach later
        // tests, which compare Portuguese texts. The guard restores it however the lambda ends.
        const auto volta = qScopeGuard([&] { idioma.setActiveLanguage(ui::Language::Portuguese); });
        // The second item is chosen before the first switch, so that replacing the item texts
        // twice has a selection to lose.
        controle<ui::DataRadioGroup>("RdG_FatorGeradorVencimento").setItemIndex(1);
        idioma.setActiveLanguage(ui::Language::English);
        EXPECT_EQ(controle<QCheckBox>("chkGerarTituloReceber").text(), "Generate Receivable Title");
        EXPECT_EQ(controle<QGroupBox>("GroupBox8").title(), "Financial Return");
        EXPECT_EQ(controle<QCheckBox>("Ckb_GerarTituloPagarDifal").text(), "Generate Payable Title for the Rate Differential");
        EXPECT_EQ(controle<ui::DataRadioGroup>("RdG_FatorGeradorVencimento").items(),
                  (QStringList{"Accrual", "Payment Date"}));
        idioma.setActiveLanguage(ui::Language::Spanish);
        EXPECT_EQ(controle<QLabel>("lblDevolucaoFinanceiraDefaultMP").text(), "Predeterminado Materia Prima");
        EXPECT_EQ(controle<ui::DataRadioGroup>("RdG_FatorGeradorVencimento").itemIndex(), 1);
        // The stored "P" belongs to the item's position and not to its caption, so two language
        // changes must leave it alone.
        EXPECT_EQ(texto("FATO_GERADOR_VENCIMENTO_DIFAL"), "P");
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

class Difal : public EditorDevolucao {
protected:
    // These follow the payable title box alone. The cost object widgets are listed apart because
    // the tax source also decides about them, by hiding them.
    static constexpr const char* TituloPagar[] = {
        "Edt_CodigoFornecedorDifal", "SpB_FornecedorDifal",        "Txt_RazaoSocialFornecedorDifal",
        "Edt_ContaContabilDifal",    "SpB_ContaContabilDifal",     "Txt_DescContaContabilDifal",
        "RdG_BuscaTipoImpostoDifal", "Edt_PrefixoDocumentoDifal",  "SpEdt_DiaVencimentoDifal",
        "RdG_FatorGeradorVencimento", "CkB_VencimentoProximoMesDifal", "CkB_AntecipaVencimentoDifal"};
    static constexpr const char* ObjetoCusto[] = {"Edt_CodigoObjetoCustoDifal", "SpB_ObjetoCustoDifal",
                                                  "Txt_DescricaoObjetoCustoDifal"};

    // Item 1 stores "P" in BUSCA_TIPO_IMPOSTO_DIFAL and hides the cost object; item 0 shows it
    // again.
    void escolheBusca(int item) { controle<ui::DataRadioGroup>("RdG_BuscaTipoImpostoDifal").setItemIndex(item); }
};

TEST_F(Difal, TheBoxEnablesThePayableTitleAndTheTaxSourceShowsTheCostObject)
{
    // A stored cost object is needed to show that hiding its widgets does not clear it.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_OBJETO_CUSTO_DIFAL = 2 WHERE CODIGO_EMPRESA = 1");
    edita(1, [&] {
        for (const char* nome : TituloPagar)
            EXPECT_FALSE(controle<QWidget>(nome).isEnabled()) << nome;
        for (const char* nome : ObjetoCusto)
            EXPECT_FALSE(controle<QWidget>(nome).isEnabled()) << nome;
        // Marking the entry invoice does not depend on the payable title, so its box is usable
        // while the fields above are disabled.
        EXPECT_TRUE(controle<QWidget>("CkB_MarcarAutoNotaEntradaDifal").isEnabled());

        // With "Parametrizado" the cost object is hidden, keeps its value and its state.
        escolheBusca(1);
        // `isHidden` reports a widget that was itself hidden. `isVisible` would also be false
        // merely because the tab page is not in front.
        for (const char* nome : ObjetoCusto)
            EXPECT_TRUE(controle<QWidget>(nome).isHidden()) << nome;
        clica("Ckb_GerarTituloPagarDifal");
        for (const char* nome : TituloPagar)
            EXPECT_TRUE(controle<QWidget>(nome).isEnabled()) << nome;
        // The box was checked while the cost object was hidden, so its edit stays disabled
        // although the other payable title fields became enabled.
        EXPECT_FALSE(controle<QWidget>("Edt_CodigoObjetoCustoDifal").isEnabled());
        EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO_DIFAL").asInteger(), 2);
        EXPECT_EQ(texto("BUSCA_TIPO_IMPOSTO_DIFAL"), "P");

        escolheBusca(0);
        for (const char* nome : ObjetoCusto)
            EXPECT_FALSE(controle<QWidget>(nome).isHidden()) << nome;
        EXPECT_EQ(controle<QLineEdit>("Edt_CodigoObjetoCustoDifal").text(), "2");
        // The first click unchecks the box and the second checks it again, this time with the cost
        // object showing, and that is when its three widgets become enabled.
        clica("Ckb_GerarTituloPagarDifal");
        clica("Ckb_GerarTituloPagarDifal");
        for (const char* nome : ObjetoCusto)
            EXPECT_TRUE(controle<QWidget>(nome).isEnabled()) << nome;

        auto& dia = controle<ui::DataSpinEdit>("SpEdt_DiaVencimentoDifal");
        // The due day is held between 1 and 31, and the corrected value is what reaches the
        // record: 40 is stored as 31 and 0 as 1.
        dia.setValue(40);
        EXPECT_EQ(campo("DIA_VENCIMENTO_DIFAL").asInteger(), 31);
        dia.setValue(0);
        EXPECT_EQ(campo("DIA_VENCIMENTO_DIFAL").asInteger(), 1);
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Difal, SupplierMustExistAndEmptyingItClearsOnlyItsName)
{
    // The demo record has the payable title off, which would leave the supplier and account fields
    // disabled.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_PAGAR_DIFAL = 1 WHERE CODIGO_EMPRESA = 1");
    edita(1, [&] {
        digita("Edt_CodigoFornecedorDifal", "3");
        EXPECT_EQ(texto("RAZAO_SOCIAL_FORNECEDOR_DIFAL"), QStringLiteral("Embalagens Paraná S/A"));
        // Gives the record an account, so that emptying the supplier next can be seen to clear the
        // supplier's name and leave 109 in place.
        digita("Edt_ContaContabilDifal", "1009");
        digita("Edt_CodigoFornecedorDifal", "");
        EXPECT_TRUE(campo("RAZAO_SOCIAL_FORNECEDOR_DIFAL").isNull());
        EXPECT_EQ(campo("CONTA_CONTABIL_DIFAL").asInteger(), 109);
        EXPECT_TRUE(mensagens().empty());

        digita("Edt_CodigoFornecedorDifal", "99");
        EXPECT_EQ(mensagens(), Textos{QStringLiteral("ATENÇÃO! Fornecedor não encontrado.")});
        EXPECT_TRUE(controle<QWidget>("Edt_CodigoFornecedorDifal").hasFocus());

        // The lookup is used while the refused 99 is still in the field, so the pick also has to
        // replace a bad code.
        std::set<std::string> fornecedores;
        escolhe("Código", std::int64_t(5), &fornecedores);
        clica("SpB_FornecedorDifal");
        EXPECT_EQ(fornecedores.size(), 5u);
        EXPECT_EQ(campo("CODIGO_FORNECEDOR_DIFAL").asInteger(), 5);
        EXPECT_EQ(texto("RAZAO_SOCIAL_FORNECEDOR_DIFAL"), QStringLiteral("Papelaria Moderna Ltda"));
    });
}

// The record's company is 1: its accounts and company 3's (linked through its branch
// record) are found; an inactive one is named so and keeps the stored account.
TEST_F(Difal, AccountsAreTheRecordCompanysFinancialLeaves)
{
    const QString naoEncontrada = QStringLiteral("ATENÇÃO! Conta Contabil não encontrada!");
    // `guardada` is the key expected in the record after the code is typed, null when the account
    // is cleared. A refusal does not always clear: see 1006.
    struct Caso {
        const char* conta;
        data::Variant guardada;
        QString mensagem;
    };
    // 1006 expects 304 because the inactive account is turned down without touching the 3004
    // stored before it. 2009 then meets the same 304 and wipes it. The empty last case clears in
    // silence, so it differs from the not-found cases by its missing message.
    const Caso casos[] = {
        {"1009", std::int64_t(109), {}},
        {"3004", std::int64_t(304), {}},
        {"1006", std::int64_t(304), QStringLiteral("ATENÇÃO! Conta Contábil Desativada!")},
        {"2009", {}, naoEncontrada},
        {"1007", {}, naoEncontrada}, // not financial
        {"1008", {}, naoEncontrada}, // has children
        {"", {}, {}},
    };
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_PAGAR_DIFAL = 1 WHERE CODIGO_EMPRESA = 1");
    edita(1, [&] {
        for (const Caso& caso : casos) {
            digita("Edt_ContaContabilDifal", caso.conta);
            EXPECT_EQ(campo("CONTA_CONTABIL_DIFAL").value().toText(), caso.guardada.toText()) << caso.conta;
            EXPECT_EQ(mensagens(), caso.mensagem.isEmpty() ? Textos{} : Textos{caso.mensagem}) << caso.conta;
            EXPECT_EQ(controle<QWidget>("Edt_ContaContabilDifal").hasFocus(), !caso.mensagem.isEmpty()) << caso.conta;
            // The description must go together with the account, or the tab would show the name of
            // an account no longer stored.
            if (caso.guardada.isNull())
                EXPECT_TRUE(campo("DESC_CONTA_CONTABIL_DIFAL").isNull()) << caso.conta;
            // Prepares the next case. After a kept account 3004 is typed again, which stores 304
            // and replaces a refused text such as "1006"; after a cleared one the field is
            // emptied. Neither may raise a message, since it would be counted against the next
            // case.
            digita("Edt_ContaContabilDifal", caso.guardada.isNull() ? "" : "3004");
        }
        std::set<std::string> contas;
        escolhe("Conta", std::int64_t(1005), &contas);
        clica("SpB_ContaContabilDifal");
        // 1007 and 3007 are missing although the title account lookup of the returns tab offers
        // them: here an account must also be financial. Picking 1005 stores key 105.
        EXPECT_EQ(contas, (std::set<std::string>{"1002", "1003", "1004", "1005", "1009", "3002", "3003", "3004",
                                                 "3005", "3009"}));
        EXPECT_EQ(campo("CONTA_CONTABIL_DIFAL").asInteger(), 105);
        EXPECT_EQ(texto("DESC_CONTA_CONTABIL_DIFAL"), QStringLiteral("Despesas Comerciais"));
    });
}

// Until its company is chosen a new record has no accounts.
TEST_F(Difal, ANewRecordWithoutCompanyFindsNoAccount)
{
    inclui([&] {
        // Checking the box enables the account field and its button, which the rest of the script
        // uses.
        clica("Ckb_GerarTituloPagarDifal");
        // 1009 is a valid account of the session's company 1, so its refusal shows that this
        // search goes by the record's company, still empty here, and not by the session's.
        for (const char* conta : {"1009", "5009"}) {
            digita("Edt_ContaContabilDifal", conta);
            EXPECT_EQ(mensagens(), Textos{QStringLiteral("ATENÇÃO! Conta Contabil não encontrada!")}) << conta;
            EXPECT_TRUE(campo("CONTA_CONTABIL_DIFAL").isNull()) << conta;
        }
        // `escolhe` cannot serve here because it must find a row to accept. The list is expected
        // empty, so the dialog is inspected and then rejected.
        dialogs().operate([&](QDialog& dialogo) {
            data::Query& lista = static_cast<TF_PesquisaGlobal5&>(dialogo).Query;
            EXPECT_TRUE(lista.isEmpty());
            dialogo.reject();
        });
        clica("SpB_ContaContabilDifal");
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// Company 1's account 1004 has a cost centre and the cost objects 2, 3 and 6 bound;
// 1005 has a cost centre and none bound. Cost object 1 is active, 5 inactive.
struct CasoObjetoCusto {
    // `plano` is written to PLANO_CONTAS_UNIFICADO before the editor opens. An empty `mensagem`
    // means the cost object is accepted. `oferecidos` must not be empty, because the test picks
    // its first element.
    int plano;
    const char* conta;
    const char* objeto;
    const char* mensagem;
    std::set<std::string> oferecidos;
};

const char* const ObjetoNaoEncontrado = "ATENÇÃO! Objeto de Custo não encontrado.";

// `Difal` already brings the GoogleTest fixture, so just the parameter interface is added to make
// it usable with TEST_P.
class DifalObjetoCusto : public Difal, public ::testing::WithParamInterface<CasoObjetoCusto> {};

TEST_P(DifalObjetoCusto, UnderAUnifiedChartTheCostObjectMustBeBoundToTheAccount)
{
    const CasoObjetoCusto& caso = GetParam();
    const Textos mensagem = *caso.mensagem ? Textos{QString::fromUtf8(caso.mensagem)} : Textos{};
    prepara("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = " + std::to_string(caso.plano));
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_PAGAR_DIFAL = 1 WHERE CODIGO_EMPRESA = 1");
    edita(1, [&] {
        digita("Edt_ContaContabilDifal", caso.conta);
        digita("Edt_CodigoObjetoCustoDifal", caso.objeto);
        EXPECT_EQ(mensagens(), mensagem);
        EXPECT_EQ(controle<QWidget>("Edt_CodigoObjetoCustoDifal").hasFocus(), !mensagem.empty());
        EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO_DIFAL").isNull(), !mensagem.empty());

        // The list offers what the check accepts; its pick is not checked twice.
        std::set<std::string> oferecidos;
        escolhe("Código", data::Variant(std::int64_t(std::stoi(*caso.oferecidos.begin()))), &oferecidos);
        clica("SpB_ObjetoCustoDifal");
        EXPECT_EQ(oferecidos, caso.oferecidos);
        EXPECT_EQ(mensagens(), Textos{});
        EXPECT_FALSE(campo("DESCRICAO_OBJETO_CUSTO_DIFAL").isNull());
        EXPECT_TRUE(editor->abaDIFAL->ValidaObjetoCustoDaContaContabil);
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// Cost object 1 is active but not bound to 1004, so it is refused with the value 1 and accepted
// with 0. The unknown 99 gets the same text as an unbound object. Account 1005 has nothing bound,
// so active objects pass even with 1, and the inactive 5 has its own message and is missing from
// the list.
INSTANTIATE_TEST_SUITE_P(
    Casos, DifalObjetoCusto,
    ::testing::Values(CasoObjetoCusto{1, "1004", "1", ObjetoNaoEncontrado, {"2", "3", "6"}},
                      CasoObjetoCusto{1, "1004", "3", "", {"2", "3", "6"}},
                      CasoObjetoCusto{1, "1004", "99", ObjetoNaoEncontrado, {"2", "3", "6"}},
                      CasoObjetoCusto{1, "1005", "1", "", {"1", "2", "3", "4", "6"}},
                      CasoObjetoCusto{1, "1005", "5", "Objeto de Custo não esta Ativo!!", {"1", "2", "3", "4", "6"}},
                      CasoObjetoCusto{0, "1004", "1", "", {"1", "2", "3", "4", "6"}}));

} // namespace
