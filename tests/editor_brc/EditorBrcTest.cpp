#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/DataLookupComboBox.h"
#include "platform/ui/Language.h"
#include "platform/ui/TestDialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/lookup/PesquisasGlobais.h"
#include "src/lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "src/supplies_parameters/Aba_Geral.h"
#include "src/supplies_parameters/Aba_NormativaBRC.h"
#include "src/supplies_parameters/Aba_Requisicoes.h"
#include "src/supplies_parameters/Grupo_CodigoBarrasSaida.h"
#include "src/supplies_parameters/Grupo_FaixasNumericas.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"
#include "tests/common/EditorFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The editor on the demo database, with a second session that sees only what was committed.
class EditorBrc : public EditorFixture {
protected:
    // The steps build on one another: the login and the second session follow the base set-up, and
    // the editor is opened last, on a logged-in session.
    void SetUp() override
    {
        EditorFixture::SetUp();
        login();
        leitor = otherSession();
        abreEditor();
    }

    // Undoes SetUp from the top: the editor goes before the list's query is closed, and the
    // simulated failure is lifted while the base fixture still stands.
    void TearDown() override
    {
        editor.reset();
        Q_Parametros.close();
        leitor.reset(); // its session rows go once no cursor of ours holds the database
        falha.reset();
        EditorFixture::TearDown();
    }

    // Only presses the button: the save may still be refused with a message in chamadas() or fail
    // with an entry in erros, so the caller checks the outcome.
    void grava() { ui::click(controle<QAbstractButton>("B_Grava")); }

    // The first column of the first row as another session sees it: only what was committed.
    std::string gravado(const std::string& sql)
    {
        // Turns the value into text by its stored type, so that a test can compare with a plain
        // string: a count of 2 gives "2". Null, or anything but these three types, gives "<null>",
        // which keeps a null apart from an empty text.
        const sql::Value lido = scalar(*leitor, sql);
        if (const auto* inteiro = std::get_if<std::int64_t>(&lido))
            return std::to_string(*inteiro);
        // QString::number keeps six significant digits and a decimal point, so 0.5 gives "0.5" and
        // 1234567.0 gives "1.23457e+06".
        if (const auto* real = std::get_if<double>(&lido))
            return QString::number(*real).toStdString();
        if (const auto* texto = std::get_if<std::string>(&lido))
            return *texto;
        return "<null>";
    }

    // The record's save fails in the database from now on. The list's cursor is opened
    // again after the trigger: a schema change under a pending cursor aborts it.
    void falhaAoGravarParametros()
    {
        falha = failingWrites("UPDATE", "ZELTA_MAT.PARAMETRO_MATERIAIS", "falha simulada");
        Q_Parametros.close();
        Q_Parametros.open();
    }

    Aba_NormativaBRC& brc() { return *editor->abaNormativaBRC; }
    Grupo_CodigoBarrasSaida& codBarras() { return *editor->abaRequisicoes->grupoCodigoBarrasSaida; }

    std::shared_ptr<sql::Connection> leitor; // sees only what was committed
    std::unique_ptr<demo_database::FailingWrites> falha;
};

// ---- numeric ranges of the system configuration ---------------------------------------

struct CasoFaixas {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* nome;
    // The six limits as typed, start and end of each range; an empty text leaves that limit blank.
    QString supIni, supFim, prodIni, prodFim, servIni, servFim;
    QString mensagem;
    // The control that must have the focus after the refusal: in these cases the start of the
    // range named in the message, or the very first limit when some are missing.
    const char* foco;
};

// The parameter comes in through WithParamInterface because EditorBrc is a plain fixture that
// TEST_F tests use as well; TestWithParam would bring in a second ::testing::Test.
class FaixasRecusadas : public EditorBrc, public ::testing::WithParamInterface<CasoFaixas> {};

TEST_P(FaixasRecusadas, StopTheSaveWithTheirMessageAndKeepWhatWasTyped)
{
    const CasoFaixas& caso = GetParam();
    altera(1, [&] {
        marca("cbControleFaixaNumAtiva", true);
        const std::pair<const char*, const QString&> limites[] = {
            {"edtSupIni", caso.supIni},   {"edtSupFim", caso.supFim},   {"edtProdIni", caso.prodIni},
            {"edtProdFim", caso.prodFim}, {"edtServIni", caso.servIni}, {"edtServFim", caso.servFim}};
        for (const auto& [edit, texto] : limites)
            digita(edit, texto);
        controle<QTabWidget>("PageControl1").setCurrentWidget(&controle("Compra"));
        grava();
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].kind, Kind::Error);
        EXPECT_EQ(chamadas()[0].text, caso.mensagem);
        EXPECT_EQ(controle<QTabWidget>("PageControl1").currentWidget(), &controle("TabSheet1"))
            << "the refused edit's page comes forward";
        EXPECT_EQ(editor->focusWidget(), &controle(caso.foco));
        EXPECT_TRUE(controle(caso.foco).isVisible());
        EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
        EXPECT_EQ(Q_Parametros.state(), data::DataSetState::Edit) << "the record's save did not start";
        auto& config = editor->abaGeral->grupoFaixasNumericas->Q_CONFIG_ZELTA;
        EXPECT_EQ(config.state(), data::DataSetState::Edit);
        EXPECT_EQ(config.fieldByName("FAIXA_NUMERICA_SUPRIMENTO_FIM").asString(), caso.supFim.toStdString());
    });
    EXPECT_EQ(gravado("select FAIXA_NUMERICA_ATIVAR from zelta.config_zelta"), "0");
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// The cases fit one rule: the message names a range with an end inside another, ends included, so
// 1 to 10 meets 10 to 20 at 10. With 1 to 100 against 10 to 20 neither end of the first lies
// inside the second, so the message names the second, whose 10 and 20 lie inside the first. With 1
// to 5 and 10 to 20 nothing collides, and only then is the blank third range reported.
INSTANTIATE_TEST_SUITE_P(
    Faixas, FaixasRecusadas,
    ::testing::Values(
        // Every empty range is 0 to 0: they collide before the missing limits are noticed.
        CasoFaixas{"TodasVazias", "", "", "", "", "", "",
                   "Atenção! A Faixa numérica de Suprimentos  a  conflita com a Faixa de Produtos.", "edtSupIni"},
        CasoFaixas{"ServicosVazios", "1", "5", "10", "20", "", "",
                   "Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!", "edtSupIni"},
        CasoFaixas{"ProdutosDentroDeSuprimentos", "1", "100", "10", "20", "200", "300",
                   "Atenção! A Faixa numérica de Produtos 10 a 20 conflita com a Faixa de Suprimentos.", "edtProdIni"},
        CasoFaixas{"FaixasEncostadas", "1", "10", "10", "20", "30", "40",
                   "Atenção! A Faixa numérica de Suprimentos 1 a 10 conflita com a Faixa de Produtos.", "edtSupIni"},
        CasoFaixas{"ServicosSobreProdutos", "1", "5", "10", "20", "15", "30",
                   "Atenção! A Faixa numérica de Serviços 15 a 30 conflita com a Faixa de Produtos.", "edtServIni"},
        CasoFaixas{"SuprimentosSobreServicos", "50", "60", "10", "20", "55", "70",
                   "Atenção! A Faixa numérica de Suprimentos 50 a 60 conflita com a Faixa de Serviços.", "edtSupIni"}),
    [](const ::testing::TestParamInfo<CasoFaixas>& info) { return std::string(info.param.nome); });

TEST_F(EditorBrc, RangesNeedTheCurrentProductRegister)
{
    // One limit is typed and five stay blank, yet only the message about the register appears:
    // that check comes before those on the limits.
    session->execute("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 0");
    altera(1, [&] {
        marca("cbControleFaixaNumAtiva", true);
        digita("edtSupIni", "1");
        grava();
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].text, "Atenção! para ativar o controle de faixas numéricas é necessario que esteja "
                                       "ativa a utilização da versão mais recente do cadastro de Produtos, "
                                       "Suprimentos e Serviços.");
        EXPECT_EQ(editor->focusWidget(), &controle("edtSupIni"));
    });
    EXPECT_EQ(gravado("select FAIXA_NUMERICA_ATIVAR from zelta.config_zelta"), "0");
}

TEST_F(EditorBrc, RangesAreWrittenBeforeAParameterSaveThatThenFails)
{
    // Has to happen before the editor is shown, because it closes and reopens the query whose
    // record the editor edits.
    falhaAoGravarParametros();
    altera(1, [&] {
        EXPECT_TRUE(controle<QLineEdit>("edtSupIni").isReadOnly()) << "stored switched off";
        marca("cbControleFaixaNumAtiva", true);
        EXPECT_FALSE(controle<QLineEdit>("edtSupIni").isReadOnly());
        digita("edtSupIni", "1x"); // only digits get in
        digita("edtSupFim", "999");
        digita("edtProdIni", "1000");
        digita("edtProdFim", "1999");
        digita("edtServIni", "2000");
        // Still being typed when the save starts.
        auto& servFim = controle<ui::DataEdit>("edtServFim");
        // No step moves the focus elsewhere before the save button is clicked, so 2999 in the
        // database shows that pending text is taken over too.
        servFim.setFocus();
        QTest::keyClicks(&servFim, "2999");
        grava();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_NE(erros[0].find("falha simulada"), std::string::npos) << erros[0];
        EXPECT_TRUE(editor->isVisible()) << "the record's save failed";
    });
    // The ranges live in another table and are committed on their own, so the failed parameter
    // save does not take them back. The text reads: switched on, first limit 1 (the x was
    // dropped), last limit 2999, user DEMO.
    EXPECT_EQ(gravado("select FAIXA_NUMERICA_ATIVAR || ' ' || FAIXA_NUMERICA_SUPRIMENTO_INI || '-' || "
                      "FAIXA_NUMERICA_SERVICO_FIM || ' ' || FAIXA_NUMERICA_USUARIO from zelta.config_zelta"),
              "1 1-2999 DEMO");
    EXPECT_NE(gravado("select FAIXA_NUMERICA_DATA_ATIVACAO from zelta.config_zelta"), "<null>");
}

TEST_F(EditorBrc, SwitchingTheRangesOffForgetsWhoSwitchedThemOn)
{
    // Starts from ranges switched on by another user in 2020, so a new user name and date can be
    // told from the old ones.
    session->execute("UPDATE ZELTA.CONFIG_ZELTA SET FAIXA_NUMERICA_ATIVAR = 1, FAIXA_NUMERICA_USUARIO = 'OUTRO', "
                     "FAIXA_NUMERICA_DATA_ATIVACAO = TO_DATE('01/01/2020', 'dd/mm/yyyy'), FAIXA_NUMERICA_SUPRIMENTO_INI = 1, "
                     "FAIXA_NUMERICA_SUPRIMENTO_FIM = 9, FAIXA_NUMERICA_PRODUTO_INI = 10, "
                     "FAIXA_NUMERICA_PRODUTO_FIM = 19, FAIXA_NUMERICA_SERVICO_INI = 20, "
                     "FAIXA_NUMERICA_SERVICO_FIM = 29");
    const std::string dezDiasAtras = gravado("select FAIXA_NUMERICA_DATA_ATIVACAO from zelta.config_zelta");
    altera(1, [&] {
        EXPECT_FALSE(controle<QLineEdit>("edtSupIni").isReadOnly()) << "stored switched on";
        digita("edtServFim", "30");
        grava();
    });
    EXPECT_EQ(gravado("select FAIXA_NUMERICA_USUARIO || ' ' || FAIXA_NUMERICA_SERVICO_FIM from zelta.config_zelta"),
              "DEMO 30") << "every accepted save with the ranges on signs again";
    EXPECT_NE(gravado("select FAIXA_NUMERICA_DATA_ATIVACAO from zelta.config_zelta"), dezDiasAtras);

    altera(1, [&] {
        marca("cbControleFaixaNumAtiva", false);
        EXPECT_TRUE(controle<QLineEdit>("edtServFim").isReadOnly());
        grava();
    });
    // nvl gives null a visible mark: joined as it is, a null would vanish from the text. "0 - -"
    // means switched off, with user and date both null.
    EXPECT_EQ(gravado("select FAIXA_NUMERICA_ATIVAR || ' ' || nvl(FAIXA_NUMERICA_USUARIO, '-') || ' ' || "
                      "nvl(to_char(FAIXA_NUMERICA_DATA_ATIVACAO), '-') from zelta.config_zelta"),
              "0 - -");
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(EditorBrc, ARangeChangeLeftUnsavedIsReadAgainAtTheNextShowing)
{
    altera(1, [&] {
        marca("cbControleFaixaNumAtiva", true);
        digita("edtSupIni", "5");
        // Leaves without saving; the second showing must read the stored row and not what the
        // dataset held before.
        ui::click(controle<QAbstractButton>("B_Sair"));
    });
    altera(1, [&] {
        EXPECT_FALSE(controle<QCheckBox>("cbControleFaixaNumAtiva").isChecked());
        EXPECT_EQ(controle<QLineEdit>("edtSupIni").text(), "");
    });
    EXPECT_EQ(gravado("select FAIXA_NUMERICA_ATIVAR from zelta.config_zelta"), "0");
    EXPECT_TRUE(chamadas().empty()) << "leaving asks nothing about the configuration row";
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// ---- energy invoice --------------------------------------------------------------------

TEST_F(EditorBrc, EnergyListsStoreTheChosenCode)
{
    altera(1, [&] {
        auto& ligacao = controle<ui::DataLookupComboBox>("cmbTipoLigacao");
        mostraAbaDe(ligacao);
        ASSERT_EQ(ligacao.count(), 3);
        EXPECT_EQ(ligacao.itemText(2), "Trifásica");
        // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user,
        // so the test emits it. The entry at index 2 stores code 3: the code counts, not the
        // position.
        ligacao.setCurrentIndex(2);
        emit ligacao.activated(2);
        EXPECT_EQ(valor("CODIGO_TIPO_LIGACAO"), "3");
        auto& tensao = controle<ui::DataLookupComboBox>("cmbGrupoTensao");
        ASSERT_EQ(tensao.count(), 2);
        tensao.setCurrentIndex(0);
        emit tensao.activated(0);
        EXPECT_EQ(valor("CODIGO_GRUPO_TENSAO"), "1");
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// ---- BRC ---------------------------------------------------------------------------------

TEST_F(EditorBrc, TheBrcTabReopensOnItsFirstPage)
{
    altera(1, [&] {
        auto& abas = controle<QTabWidget>("PageControl1");
        auto& paginas = controle<QTabWidget>("PageControl5");
        abas.setCurrentWidget(&controle("tbNomativaBRC"));
        paginas.setCurrentWidget(&controle("tabRecepcaoMateriaisReastreados"));
        // The detour is needed: selecting the tab that is already shown emits no change signal, so
        // nothing would count as reopening.
        abas.setCurrentWidget(&controle("TabSheet1"));
        abas.setCurrentWidget(&controle("tbNomativaBRC"));
        EXPECT_EQ(paginas.currentWidget(), &controle("tabConfiguracaoConversaoMaterialProduto"));
    });
}

// Groups with an available material kept, directly or through its family, in a warehouse of the company.
std::string gruposDaEmpresa(int empresa)
{
    // nvl lets the warehouse of the material win and takes that of the family only when it is
    // null. exists counts a group once, however many materials it has, which makes the number
    // comparable with the table's records.
    return "select count(*) from zelta_mat.grupo g where g.ativo = 1 and exists (select 1 from zelta_mat.material m "
           "join zelta_mat.familia fa on fa.codigo_familia = m.codigo_familia join zelta_mat.almoxarifado al on "
           "al.codigo_almoxarifado = nvl(m.codigo_almoxarifado, fa.codigo_almoxarifado) where m.codigo_familia = "
           "g.codigo_familia and m.codigo_grupo = g.codigo_grupo and m.situacao = 'D' and al.codigo_empresa = " +
           std::to_string(empresa) + ")";
}

TEST_F(EditorBrc, TheBrcTableFollowsTheChosenCompany)
{
    novo([&] {
        EXPECT_TRUE(brc().Q_MateriaisBRC.isEmpty()) << "no company yet";
        auto& empresa = controle<ui::DataLookupComboBox>("DBLookupComboBox1");
        const int linha = empresa.findText("04)", Qt::MatchContains);
        ASSERT_GE(linha, 0);
        // Plays a user's choice in full: the row is set, activated reports it and closeUp ends it;
        // setting the row alone would not emit activated.
        empresa.setCurrentIndex(linha);
        emit empresa.activated(linha);
        emit empresa.closeUp();
        EXPECT_EQ(std::to_string(brc().Q_MateriaisBRC.recordCount()), gravado(gruposDaEmpresa(4)));
        // Keeps the comparison above from passing on two zeros.
        EXPECT_GT(brc().Q_MateriaisBRC.recordCount(), 0u);
    });
    altera(1, [&] {
        EXPECT_EQ(std::to_string(brc().Q_MateriaisBRC.recordCount()), gravado(gruposDaEmpresa(1)));
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

class LinhaProduto : public EditorBrc {
protected:
    // Types `texto` into the product-line cell of the group (1, 1) as a user does: F2 opens
    // the cell's editor, Enter closes it, and the grid posts the row.
    void digitaLinha(const QString& texto)
    {
        ui::DataGrid& grade = controle<ui::DataGrid>("cxGrid2");
        mostraAbaDe(grade);
        ASSERT_TRUE(brc().Q_MateriaisBRC.locate("CODIGO_FAMILIA;CODIGO_GRUPO", {data::Variant(1), data::Variant(1)}));
        const int coluna = grade.columnIndex("grdMateriaisBRCCodigoLinha");
        QAbstractItemView& vista = *grade.view();
        vista.setFocus();
        vista.setCurrentIndex(vista.model()->index(int(brc().Q_MateriaisBRC.recNo()) - 1, coluna));
        QTest::keyClick(&vista, Qt::Key_F2);
        auto* celula = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!celula) { // a read-only cell opens no editor
            EXPECT_FALSE(vista.model()->flags(vista.currentIndex()) & Qt::ItemIsEditable);
            return;
        }
        celula->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(celula, Qt::Key_Delete);
        else
            QTest::keyClicks(celula, texto);
        QTest::keyClick(celula, Qt::Key_Return);
        QApplication::processEvents(); // the grid posts once the editor closed
        for (const QLineEdit* aberto : vista.viewport()->findChildren<QLineEdit*>())
            EXPECT_FALSE(aberto->isVisible()) << "the cell's editor closed";
    }

    // Read over the second session, so a change shows here only once committed; "-" stands for a
    // group without a line.
    std::string linhaDoGrupo() { return gravado(linhaDoGrupoSql); }

    static constexpr const char* linhaDoGrupoSql =
        "select nvl(to_char(sequencial_linha), '-') from zelta_mat.grupo where codigo_familia = 1 and codigo_grupo = 1";
};

TEST_F(LinhaProduto, IsTypedOnlyWithBrcAndWrittenToTheGroupAtOnce)
{
    const std::string antes = linhaDoGrupo();
    altera(1, [&] {
        ASSERT_FALSE(brc().Q_MateriaisBRC.isEmpty());
        EXPECT_FALSE(controle("btnAlterarConfiguracoes").isEnabled());
        digitaLinha("L03");
        EXPECT_EQ(linhaDoGrupo(), antes) << "read-only without BRC";

        marca("chkUtilizaBRC", true);
        EXPECT_TRUE(controle("btnAlterarConfiguracoes").isEnabled());
        digitaLinha("XX");
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].text, "Atenção! Linha de Produto não Encontrada no Sistema! ");
        EXPECT_EQ(linhaDoGrupo(), antes) << "an unknown line changes nothing";
        EXPECT_EQ(brc().Q_MateriaisBRC.state(), data::DataSetState::Browse);

        ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::Spanish);
        digitaLinha("XX");
        ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::Portuguese);
        ASSERT_EQ(chamadas().size(), 2u);
        EXPECT_EQ(chamadas()[1].text, "¡Atención! ¡Línea de Producto no Encontrada en el Sistema! ") << "in the session's language";

        digitaLinha(" L03 ");
        EXPECT_EQ(linhaDoGrupo(), "3");
        EXPECT_EQ(brc().Q_MateriaisBRC.fieldByName("CODIGO_FAMILIA").asString(), "1") << "stays on the row";
        EXPECT_EQ(brc().Q_MateriaisBRC.fieldByName("CODIGO_GRUPO").asString(), "1");
        EXPECT_EQ(brc().Q_MateriaisBRC.fieldByName("DESCRICAO_LINHA").asString(), "Linha Congelados");

        digitaLinha("");
        EXPECT_EQ(linhaDoGrupo(), "-") << "the group loses its line, for every company";
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(LinhaProduto, ThePickOfTheCellsLookupIsWrittenAndEditingGoesOn)
{
    altera(1, [&] {
        marca("chkUtilizaBRC", true);
        ASSERT_TRUE(brc().Q_MateriaisBRC.locate("CODIGO_FAMILIA;CODIGO_GRUPO", {data::Variant(1), data::Variant(1)}));
        ui::click(controle<QAbstractButton>("btnAlterarConfiguracoes"));
        EXPECT_EQ(brc().Q_MateriaisBRC.state(), data::DataSetState::Edit);
        std::string lista;
        // Queued before the call that opens the dialog, because that call returns only once the
        // dialog is closed.
        dialogs().operate([&lista](QDialog& dialog) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(dialog);
            lista = pesquisa.Query.sqlText();
            ASSERT_TRUE(pesquisa.Query.locate(pesquisa.Query.field(0).fieldName(), {data::Variant("L04")}));
            ui::click(*pesquisa.ui.B_OK);
        });
        brc().grdMateriaisBRCCodigoLinhaPropertiesButtonClick();
        EXPECT_NE(lista.find("from zelta_ven.linha l"), std::string::npos);
        EXPECT_EQ(linhaDoGrupo(), "4");
        EXPECT_EQ(brc().Q_MateriaisBRC.state(), data::DataSetState::Edit);
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(EditorBrc, UncheckingBrcWhileEditingEmptiesTheReceptionRules)
{
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 1, "
                     "ALMOXARIFADO_RECEP_MATERIAL = 11, BRC_CONTROLE_QUALIDADE = 1, BRC_BLOQUEIO_RECEPCAO_SETOR = 1, "
                     "BRC_BLOQUEIO_RECEPCAO_MOTIVO = 2 WHERE ID_PARAMETRO_MATERIAIS = 1");
    // Reopened so that the editor starts from the row as just updated, not from one fetched
    // earlier.
    Q_Parametros.close();
    Q_Parametros.open();
    altera(1, [&] {
        EXPECT_TRUE(controle("edtAlmoxarifadoRecepcao").isEnabled());
        EXPECT_TRUE(controle("edtSetorResponsavelBRC").isEnabled());
        EXPECT_EQ(valor("CODIGO_BRC_BLOQ_REC_SETOR"), "QUA");

        digita("edtMotivoBloqueioBRC", "XYZ");
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].text, "Atenção! Motivo Bloqueio não localizado. Por favor verifique!");
        // An unknown code does not leave the old key 2 in place but empties it; the known code CQ
        // then sets key 1 and its description.
        EXPECT_TRUE(Q_Parametros.fieldByName("BRC_BLOQUEIO_RECEPCAO_MOTIVO").isNull());
        digita("edtMotivoBloqueioBRC", "CQ");
        EXPECT_EQ(valor("BRC_BLOQUEIO_RECEPCAO_MOTIVO"), "1");
        EXPECT_EQ(valor("DESCRICAO_BRC_BLOQ_REC_MOTIVO"), "Análise de Qualidade");

        // Clears the keys together with the codes and descriptions that belong to them, so no text
        // is left for a key that is gone. BRC_CONTROLE_QUALIDADE is a flag and becomes 0, not
        // null.
        marca("chkUtilizaBRC", false);
        for (const char* coluna : {"ALMOXARIFADO_RECEP_MATERIAL", "DESC_ALMOXARIFADO_RECEPCAO",
                                   "BRC_BLOQUEIO_RECEPCAO_MOTIVO", "CODIGO_BRC_BLOQ_REC_MOTIVO",
                                   "DESCRICAO_BRC_BLOQ_REC_MOTIVO", "BRC_BLOQUEIO_RECEPCAO_SETOR",
                                   "CODIGO_BRC_BLOQ_REC_SETOR", "DESCRICAO_BRC_BLOQ_REC_SETOR"})
            EXPECT_TRUE(Q_Parametros.fieldByName(coluna).isNull()) << coluna;
        EXPECT_EQ(valor("BRC_CONTROLE_QUALIDADE"), "0");
        for (const char* nome : {"edtAlmoxarifadoRecepcao", "btnAlmoxarifadoRecepcao",
                                 "ckbEnviaItensRecepcionadosControleQualidade", "edtSetorResponsavelBRC",
                                 "btnMotivoBloqueioBRC", "btnAlterarConfiguracoes"})
            EXPECT_FALSE(controle(nome).isEnabled()) << nome;
        grava();
    });
    EXPECT_EQ(gravado("select nvl(to_char(ALMOXARIFADO_RECEP_MATERIAL), '-') || BRC_CONTROLE_QUALIDADE || "
                      "nvl(to_char(BRC_BLOQUEIO_RECEPCAO_SETOR), '-') from zelta_mat.parametro_materiais "
                      "where id_parametro_materiais = 1"),
              "-0-");
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// ---- materials read by barcode at exit ---------------------------------------------------

class CodigoBarras : public EditorBrc {
protected:
    std::string listados(int empresa)
    {
        // Gives the company's list as "material:type" pairs in material order, for instance
        // "1:0,2:1"; the fixed order makes a plain text comparison possible.
        return joined(*leitor, "select codigo_material || ':' || tipo_codigo_barra from zelta_mat.material_saida_codbarras "
                               "where codigo_empresa = " + std::to_string(empresa) + " order by codigo_material");
    }
};

TEST_F(CodigoBarras, MaterialsAreAddedThroughThePickerAndRemovedOnConfirmation)
{
    altera(1, [&] {
        auto& grade = controle<ui::DataGrid>("grd_MateriaisLeituraCodBarrasObrigatorio");
        mostraAbaDe(grade);
        EXPECT_TRUE(grade.view()->isExpanded(grade.view()->model()->index(0, 0))) << "groups open on the tab";

        dialogs().operate([](QDialog& dialog) {
            auto& pesquisa = static_cast<TF_PesquisaMaterialFamiliaGrupo&>(dialog);
            pesquisa.ui.Edit1->setText("3");
            // setText does not emit editingFinished, which a user would cause by leaving the edit,
            // so it is emitted here before the search.
            emit pesquisa.ui.Edit1->editingFinished();
            ui::click(*pesquisa.ui.B_Localiza);
            ui::click(*pesquisa.ui.B_OK);
        });
        ui::click(controle<QAbstractButton>("btnIncluiMaterialLeituraCodBarrasObrigatorio"));
        // The new entry, material 3, starts with type 0 and is already committed here, with no
        // save of the record.
        EXPECT_EQ(listados(1), "1:0,2:1,3:0");
        EXPECT_EQ(codBarras().Q_MaterialSaidaCodBarras.recordCount(), 3u);

        dialogs().operate([](QDialog& dialog) { ui::click(*static_cast<TF_PesquisaMaterialFamiliaGrupo&>(dialog).ui.B_Cancela); });
        ui::click(controle<QAbstractButton>("btnIncluiMaterialLeituraCodBarrasObrigatorio"));
        EXPECT_EQ(listados(1), "1:0,2:1,3:0") << "cancelled";

        // The remove button works on the current record, so the cursor is put on material 3 before
        // it is clicked.
        ASSERT_TRUE(codBarras().Q_MaterialSaidaCodBarras.locate("CODIGO_MATERIAL", {data::Variant(3)}));
        dialogs().answer(ui::Answer::No);
        ui::click(controle<QAbstractButton>("btnExcluiMaterialLeituraCodBarrasObrigatorio"));
        EXPECT_EQ(listados(1), "1:0,2:1,3:0");
        dialogs().answer(ui::Answer::Yes);
        ui::click(controle<QAbstractButton>("btnExcluiMaterialLeituraCodBarrasObrigatorio"));
        EXPECT_EQ(listados(1), "1:0,2:1");
        ASSERT_FALSE(chamadas().empty());
        EXPECT_EQ(chamadas().back().kind, Kind::Confirmation);
        EXPECT_EQ(chamadas().back().text, "Deseja excluir o registro?");
        ui::click(controle<QAbstractButton>("B_Sair"));
    });
    EXPECT_EQ(listados(1), "1:0,2:1") << "the list does not wait for the record's save";
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(CodigoBarras, TheTypeColumnPostsAtOnce)
{
    altera(1, [&] {
        auto& grade = controle<ui::DataGrid>("grd_MateriaisLeituraCodBarrasObrigatorio");
        ASSERT_TRUE(codBarras().Q_MaterialSaidaCodBarras.locate("CODIGO_MATERIAL", {data::Variant(1)}));
        const int coluna = grade.columnIndex("view_MateriaisLeituraCodBarrasObrigatorioTipo");
        grade.model()->setData(grade.model()->index(int(codBarras().Q_MaterialSaidaCodBarras.recNo()) - 1, coluna),
                               "1", Qt::EditRole);
    });
    // Material 1 went from type 0 to 1; material 2 had 1 from the start.
    EXPECT_EQ(listados(1), "1:1,2:1");
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(CodigoBarras, SwitchingTheReadingOffUnchecksBlockingAndLocksTheList)
{
    altera(1, [&] {
        marca("cbBloquearRequisicaoCodBarras", true);
        EXPECT_EQ(valor("BLOQUEAR_REQUISI_ERRO_LEITURA"), "1");
        // This switch takes the other with it: BLOQUEAR_REQUISI_ERRO_LEITURA drops from 1 to 0,
        // and the list's buttons and type column are locked. Switching it on again unlocks the
        // list.
        marca("cbUtilizaSaidaMateriaisLeituraCodBarras", false);
        EXPECT_EQ(valor("BLOQUEAR_REQUISI_ERRO_LEITURA"), "0");
        for (const char* nome : {"cbBloquearRequisicaoCodBarras", "btnIncluiMaterialLeituraCodBarrasObrigatorio",
                                 "btnExcluiMaterialLeituraCodBarrasObrigatorio"})
            EXPECT_FALSE(controle(nome).isEnabled()) << nome;
        auto& grade = controle<ui::DataGrid>("grd_MateriaisLeituraCodBarrasObrigatorio");
        EXPECT_TRUE(grade.column(grade.columnIndex("view_MateriaisLeituraCodBarrasObrigatorioTipo")).readOnly);
        marca("cbUtilizaSaidaMateriaisLeituraCodBarras", true);
        EXPECT_TRUE(controle("btnIncluiMaterialLeituraCodBarrasObrigatorio").isEnabled());
        EXPECT_FALSE(grade.column(grade.columnIndex("view_MateriaisLeituraCodBarrasObrigatorioTipo")).readOnly);
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(CodigoBarras, NothingIsAddedForANewRecordWithoutCompany)
{
    novo([&] {
        marca("cbUtilizaSaidaMateriaisLeituraCodBarras", true);
        // No dialog handler is queued: without a company the click has to end in the warning,
        // before the picker opens.
        ui::click(controle<QAbstractButton>("btnIncluiMaterialLeituraCodBarrasObrigatorio"));
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].kind, Kind::Warning);
    });
    // Counts the rows of all companies, so one added under no company would show as well; the 2
    // are the materials present from the start.
    EXPECT_EQ(gravado("select count(*) from zelta_mat.material_saida_codbarras"), "2");
}

} // namespace
