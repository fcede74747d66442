#include "tests/common/ParamsDatabase.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Language.h"
#include "platform/ui/Properties.h"
#include "platform/ui/TestDialogs.h"
#include "src/framework/C_FiltroGlobal.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = ui::TestDialogs::Kind;

const QString kErroNoFiltro =
    QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");

// The parameter list of the demo database for DEMO, who sees companies 1 and 3, and
// its filter dialog operated as a user does.
class FiltroGlobal : public ParamsDatabase {
protected:
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        // Dialogs and handler are in place before the login and the list, so anything these show
        // or report is already captured.
        dialogosAnteriores_ = ui::installDialogs(std::make_unique<ui::TestDialogs>());
        ui::Application::instance().setExceptionHandler(
            [this](const std::exception& erro) { erros.push_back(erro.what()); });
        login("DEMO");
        lista = std::make_unique<TF_Parametros_Materiais>();
        lista->show();
    }

    void TearDown() override
    {
        // The list goes first, while the test dialogs and the handler it may still use are
        // installed. The handler is cleared next because it captures this fixture.
        lista.reset();
        ui::Application::instance().setExceptionHandler({});
        ui::installDialogs(std::move(dialogosAnteriores_));
        ParamsDatabase::TearDown();
    }

    // The cast holds between SetUp and TearDown, when the installed dialogs are the TestDialogs
    // created there.
    ui::TestDialogs& dialogos() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }

    // Ctrl+F on the list, with `roteiro` working in the dialog it opens; a dialog the
    // script leaves open is cancelled.
    void filtra(std::function<void(TF_FiltroGlobal&)> roteiro)
    {
        // Casting to a reference throws std::bad_cast if some other dialog opens. The script is
        // copied into the callback, but what it captures by reference must live until trigger()
        // returns.
        dialogos().operate([roteiro](QDialog& dialogo) { roteiro(dynamic_cast<TF_FiltroGlobal&>(dialogo)); });
        ui::component<QAction>(*lista, "Filtro1").trigger();
    }

    // Types the criterion and confirms.
    void filtraPor(const std::string& criterio)
    {
        filtra([&](TF_FiltroGlobal& f) {
            f.SetCriterio(criterio);
            f.ui.B_OK->click();
        });
    }

    static void seleciona(QListWidget& lista, const QString& texto)
    {
        // An exact match keeps "RAZAO_SOCIAL" apart from "RAZAO_SOCIAL desc". A failed ASSERT
        // returns from this helper only, leaving the selection as it was.
        const auto itens = lista.findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1) << texto.toStdString();
        lista.setCurrentItem(itens.front());
    }

    static QStringList itens(const QListWidget& lista)
    {
        QStringList textos;
        for (int i = 0; i < lista.count(); ++i)
            textos.append(lista.item(i)->text());
        return textos;
    }

    data::Query& Q_Parametros() { return lista->Q_Parametros; }

    std::vector<long long> empresas()
    {
        std::vector<long long> codigos;
        // Walks the whole query in its present order and leaves it at the end, so a test that
        // wants a row afterwards has to position it again.
        for (Q_Parametros().first(); !Q_Parametros().eof(); Q_Parametros().next())
            codigos.push_back(Q_Parametros().fieldByName("CODIGO_EMPRESA").asInteger());
        return codigos;
    }

    std::vector<QString> errosMostrados()
    {
        // Takes only the error messages, in the order shown; the filter dialog itself and its
        // input boxes are recorded under other kinds.
        std::vector<QString> textos;
        for (const auto& chamada : dialogos().calls())
            if (chamada.kind == Kind::Error)
                textos.push_back(chamada.text);
        return textos;
    }

    // Always built from the list's initial SQL, so comparing with it also shows that one filter is
    // not wrapped around another.
    std::string envolto() const { return "SELECT * FROM ( " + lista->GetSQLPrincipal() + ") X"; }

    std::unique_ptr<TF_Parametros_Materiais> lista;
    std::vector<std::string> erros;

private:
    std::unique_ptr<ui::Dialogs> dialogosAnteriores_;
};

TEST_F(FiltroGlobal, ComposesTheCriterionAndTheExtraConditionOverTheInitialSql)
{
    // Confirming an empty dialog still runs the list again, on the wrapped statement.
    filtra([](TF_FiltroGlobal& f) { f.ui.B_OK->click(); });
    EXPECT_EQ(Q_Parametros().sqlText(), envolto() + "\n");
    EXPECT_EQ(empresas(), (std::vector<long long>{1, 3}));

    // Set by the program and not in the dialog. Of companies 1 and 3, the condition leaves 3.
    lista->AplicaFiltro("CODIGO_EMPRESA <> 1");
    EXPECT_EQ(Q_Parametros().sqlText(), envolto() + " where (CODIGO_EMPRESA <> 1)\n");
    EXPECT_EQ(empresas(), (std::vector<long long>{3}));

    // The program's condition stays under the user's later criterion.
    filtraPor("  CODIGO_EMPRESA >= 1\n");
    // The blanks and line break around the typed criterion are gone. Alone it would let both
    // companies through; the extra condition still keeps company 1 out.
    EXPECT_EQ(Q_Parametros().sqlText(), envolto() + " where (CODIGO_EMPRESA >= 1) AND (CODIGO_EMPRESA <> 1)\n");
    EXPECT_EQ(empresas(), (std::vector<long long>{3}));
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "CODIGO_EMPRESA <> 1");
    EXPECT_TRUE(errosMostrados().empty());
    EXPECT_TRUE(erros.empty());
}

TEST_F(FiltroGlobal, OrdersByTheChosenColumnsAndRemembersCriterionAndOrder)
{
    filtra([](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.windowTitle(), "Filtro");
        f.SetCriterio("CODIGO_EMPRESA IN (1, 3)");
        seleciona(*f.ui.ListFieldOrder, "RAZAO_SOCIAL");
        // The box is read when a column is added, so the first goes in as "RAZAO_SOCIAL desc" and
        // the second, added by double click after unchecking, as the bare name.
        f.ui.ckDesc->setChecked(true);
        f.ui.B_adiciona->click();
        f.ui.ckDesc->setChecked(false);
        seleciona(*f.ui.ListFieldOrder, "CODIGO_EMPRESA");
        emit f.ui.ListFieldOrder->itemDoubleClicked(f.ui.ListFieldOrder->currentItem());
        EXPECT_EQ(itens(*f.ui.ListFieldOrderSelect), (QStringList{"RAZAO_SOCIAL desc", "CODIGO_EMPRESA"}));
        f.ui.B_OK->click();
    });
    EXPECT_EQ(Q_Parametros().sqlText(), envolto() + " where (CODIGO_EMPRESA IN (1, 3))/* Clausula ORDER BY */ "
                                                    "order by \"RAZAO_SOCIAL\" desc,CODIGO_EMPRESA\n");
    // The expected first row is worked out by the database from the same two companies, so the
    // test does not fix a company name.
    const std::string maiorRazao =
        std::get<std::string>(scalar("SELECT MAX(RAZAO_SOCIAL) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 3)"));
    Q_Parametros().first();
    EXPECT_EQ(Q_Parametros().fieldByName("RAZAO_SOCIAL").asString(), maiorRazao);
    EXPECT_EQ(lista->GetCriterioFiltro(), "CODIGO_EMPRESA IN (1, 3)");
    // The ordering is remembered as comma text, where an item containing a blank is quoted whole.
    // In the SQL the quotes enclose just the column, with desc after them.
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"RAZAO_SOCIAL desc\",CODIGO_EMPRESA");

    // The next time, the criterion and the ordering come back and the ordered
    // columns are not offered again; Restaurar brings back what Limpar cleared.
    filtra([](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.Criterio(), "CODIGO_EMPRESA IN (1, 3)");
        EXPECT_EQ(itens(*f.ui.ListFieldOrderSelect), (QStringList{"RAZAO_SOCIAL desc", "CODIGO_EMPRESA"}));
        const QStringList oferecidos = itens(*f.ui.ListFieldOrder);
        EXPECT_FALSE(oferecidos.contains("RAZAO_SOCIAL"));
        EXPECT_FALSE(oferecidos.contains("CODIGO_EMPRESA"));
        EXPECT_TRUE(oferecidos.contains("ID_PARAMETRO_MATERIAIS"));
        // The criterion page goes on offering every column, so it has two more than the sorting
        // page, from which the two ordered ones were taken.
        EXPECT_EQ(itens(*f.ui.ListFieldWhere).size(), oferecidos.size() + 2);
        f.ui.SpeedButton1->click();
        EXPECT_EQ(f.Criterio(), "");
        f.ui.SpeedButton2->click();
        EXPECT_EQ(f.Criterio(), "CODIGO_EMPRESA IN (1, 3)");

        // Removing gives the bare name back to the offered columns.
        seleciona(*f.ui.ListFieldOrderSelect, "RAZAO_SOCIAL desc");
        f.ui.B_Remove->click();
        EXPECT_TRUE(itens(*f.ui.ListFieldOrder).contains("RAZAO_SOCIAL"));
        EXPECT_EQ(itens(*f.ui.ListFieldOrderSelect), QStringList{"CODIGO_EMPRESA"});
    }); // cancelled
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"RAZAO_SOCIAL desc\",CODIGO_EMPRESA") << "cancel changes nothing";

    // A title click replaces the dialog's ordering after the same marker and keeps the criterion.
    emit lista->tela.DBGrid1->titleClicked(lista->tela.DBGrid1->columnIndex("DBGrid1CODIGO_EMPRESA"));
    EXPECT_EQ(Q_Parametros().sqlText(), envolto() + " where (CODIGO_EMPRESA IN (1, 3))\n/* Clausula ORDER BY */\n"
                                                    "ORDER BY \"CODIGO_EMPRESA\" ASC /* ORDER ASC */\n");
    // The ordering set by the title click is picked up by the dialog as a bare name. The script
    // confirms nothing, so the dialog is cancelled.
    filtra([](TF_FiltroGlobal& f) {
        EXPECT_EQ(itens(*f.ui.ListFieldOrderSelect), QStringList{"CODIGO_EMPRESA"});
    });
}

TEST_F(FiltroGlobal, OperatorButtonsWriteTheConditionByTheFieldsKind)
{
    // digitado holds the answers for the input boxes in the order they open; a null campo leaves
    // the current selection alone.
    struct Caso {
        const char* campo;
        const char* botao;
        std::vector<QString> digitado;
        std::string acrescentado;
    };
    // A number typed for a numeric field is written bare, and other text becomes a quoted literal
    // with its quotes doubled, so "1 OR 1 = 1" ends up as one value. Dates are padded, 5/3/2024
    // becoming 05/03/2024, and the like forms drop outer blanks. An empty answer adds nothing.
    const Caso casos[] = {
        {"CODIGO_EMPRESA", "SpeedButton3", {"10"}, " \"CODIGO_EMPRESA\" = 10"},
        {"CODIGO_EMPRESA", "SpeedButton15", {"-2.5"}, " \"CODIGO_EMPRESA\" >= -2.5"},
        {"CODIGO_EMPRESA", "SpeedButton6", {"1 OR 1 = 1"}, " \"CODIGO_EMPRESA\" <> '1 OR 1 = 1'"},
        {"RAZAO_SOCIAL", "SpeedButton14", {"X' OR 'a' = 'a"}, " \"RAZAO_SOCIAL\" < 'X'' OR ''a'' = ''a'"},
        {"DATA_INICIO_TRANSFERENCIAS", "SpeedButton16", {"5/3/2024"},
         " \"DATA_INICIO_TRANSFERENCIAS\" > TO_DATE('05/03/2024', 'DD-MM-YYYY')"},
        {"RAZAO_SOCIAL", "SpeedButton7", {" Zelta "}, " \"RAZAO_SOCIAL\" like 'Zelta%'"},
        {"CODIGO_EMPRESA", "SpeedButton11", {"1"}, " \"CODIGO_EMPRESA\" like '%1%'"},
        {"RAZAO_SOCIAL", "SpeedButton10", {"d'Oeste"}, " \"RAZAO_SOCIAL\" like '%d''Oeste'"},
        {"DATA_INICIO_TRANSFERENCIAS", "SpeedButton12", {"1/1/2024", "31/12/2024"},
         " \"DATA_INICIO_TRANSFERENCIAS\" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND "
         "TO_DATE('31/12/2024', 'DD-MM-YYYY')"},
        {"CODIGO_EMPRESA", "SpeedButton13", {""}, ""},
        {"CODIGO_EMPRESA", "SpeedButton9", {}, " AND "},
        {nullptr, "SpeedButton8", {}, " OR "},
        {nullptr, "SpeedButton4", {}, " ( "},
        {nullptr, "SpeedButton5", {}, " ) "},
    };
    filtra([&](TF_FiltroGlobal& f) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.botao);
            // Clears the criterion first, so each case is compared with its own text alone.
            f.SpeedButton1Click();
            if (caso.campo)
                seleciona(*f.ui.ListFieldWhere, caso.campo);
            // The answers must be waiting before the click, because the input boxes open while the
            // click is being handled.
            for (const QString& texto : caso.digitado)
                dialogos().type(texto);
            ui::component<QAbstractButton>(f, caso.botao).click();
            EXPECT_EQ(f.Criterio(), caso.acrescentado);
        }
        EXPECT_EQ(ui::component<QAbstractButton>(f, "SpeedButton13").toolTip(), "Menor ou Igual");
        EXPECT_EQ(ui::component<QAbstractButton>(f, "SpeedButton6").text(), "<>");
    });
    EXPECT_TRUE(errosMostrados().empty());
    EXPECT_TRUE(erros.empty());
}

TEST_F(FiltroGlobal, OperatorButtonsWithoutAFieldOrWithABadDateAppendNothing)
{
    filtra([&](TF_FiltroGlobal& f) {
        dialogos().type("10");
        // With no field selected the three buttons refuse in two ways: SpeedButton3 and
        // SpeedButton12 show a message, while SpeedButton7 throws, and that exception ends up in
        // erros.
        f.ui.SpeedButton3->click();
        f.ui.SpeedButton12->click();
        f.ui.SpeedButton7->click();
        EXPECT_EQ(f.Criterio(), "");
        seleciona(*f.ui.ListFieldWhere, "DATA_INICIO_TRANSFERENCIAS");
        // The format is right but February has no 31st, so the date itself is checked and not just
        // its pattern.
        dialogos().type("31/02/2024");
        f.ui.SpeedButton3->click();
        // The start of the period is valid and the end is not. One bad end refuses the whole
        // condition, so no half-written BETWEEN is left behind.
        dialogos().type("1/1/2024");
        dialogos().type("ontem");
        f.ui.SpeedButton12->click();
        EXPECT_EQ(f.Criterio(), "");
    });
    const QString semCampo = QStringLiteral("Selecione um campo disponível!");
    const QString dataInvalida = QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
    EXPECT_EQ(errosMostrados(), (std::vector<QString>{semCampo, semCampo, dataInvalida, dataInvalida}));
    EXPECT_EQ(erros, std::vector<std::string>{"Nenhum campo foi selecionado !"});
}

TEST_F(FiltroGlobal, ADateTypedForADateFieldFiltersThatDay)
{
    // Puts the two visible companies on neighbouring days, 3 on 5 March and 1 on 6 March, so
    // taking day and month the wrong way round would find neither.
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DATA_INICIO_TRANSFERENCIAS = "
                     "TO_DATE('05/03/2024', 'DD/MM/YYYY') WHERE CODIGO_EMPRESA = 3");
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DATA_INICIO_TRANSFERENCIAS = "
                     "TO_DATE('06/03/2024', 'DD/MM/YYYY') WHERE CODIGO_EMPRESA = 1");
    filtra([&](TF_FiltroGlobal& f) {
        seleciona(*f.ui.ListFieldWhere, "DATA_INICIO_TRANSFERENCIAS");
        dialogos().type("5/3/2024");
        f.ui.SpeedButton3->click();
        f.ui.B_OK->click();
    });
    EXPECT_EQ(empresas(), (std::vector<long long>{3}));

    filtra([&](TF_FiltroGlobal& f) {
        // The dialog reopens with the previous criterion, which would otherwise stay in front of
        // the new period.
        f.SpeedButton1Click();
        seleciona(*f.ui.ListFieldWhere, "DATA_INICIO_TRANSFERENCIAS");
        dialogos().type("5/3/2024");
        dialogos().type("6/3/2024");
        f.ui.SpeedButton12->click();
        f.ui.B_OK->click();
    });
    // Both days come back because BETWEEN includes its two ends.
    EXPECT_EQ(empresas(), (std::vector<long long>{1, 3}));
    EXPECT_TRUE(errosMostrados().empty());
}

TEST_F(FiltroGlobal, ABadCriterionShowsTheMessageKeepsTheDialogOpenAndTheListAsItWas)
{
    filtraPor("CODIGO_EMPRESA = 3");
    const std::string filtrado = Q_Parametros().sqlText();
    // Counted before the loop, because one criterion tries to delete from this table and the count
    // must be the same at the end.
    const sql::Value textos = scalar("SELECT COUNT(*) FROM ZELTA.AUTO_TEXTO");

    // These fail for different reasons: bad syntax, an unknown column, a second statement and a
    // parameter without a value. The third closes the parenthesis put around the criterion, giving
    // "(1 = 1); DELETE ... WHERE (1 = 1)", which must be refused as a whole.
    for (const char* criterio : {
             "CODIGO_EMPRESA = = 1",
             "COLUNA_QUE_NAO_EXISTE = 1",
             "1 = 1); DELETE FROM ZELTA.AUTO_TEXTO WHERE (1 = 1",
             "CODIGO_EMPRESA = :SEM_VALOR",
         }) {
        SCOPED_TRACE(criterio);
        // Forgets the calls of the round before, so exactly one error message has to come from
        // this criterion.
        dialogos().clearCalls();
        // Starts false, so the check below also fails if the script did not run.
        bool continuouAberto = false;
        filtra([&](TF_FiltroGlobal& f) {
            f.SetCriterio(criterio);
            f.ui.B_OK->click();
            continuouAberto = f.isVisible();
        });
        EXPECT_TRUE(continuouAberto);
        const std::vector<QString> mostrados = errosMostrados();
        ASSERT_EQ(mostrados.size(), 1u);
        EXPECT_TRUE(mostrados[0].startsWith(kErroNoFiltro)) << mostrados[0].toStdString();
        EXPECT_GT(mostrados[0].size(), kErroNoFiltro.size()) << "the database's message follows";
        // The refused statement must not stay in the query: the earlier filter is back, open, and
        // still the one remembered.
        EXPECT_EQ(Q_Parametros().sqlText(), filtrado);
        EXPECT_TRUE(Q_Parametros().active());
        EXPECT_EQ(lista->GetCriterioFiltro(), "CODIGO_EMPRESA = 3");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZELTA.AUTO_TEXTO"), textos);

    // Hidden, the same refusal ends the program's filter silently after its message.
    dialogos().clearCalls();
    // With the dialog hidden nobody can correct the criterion, so the message is followed by
    // EAbort to the caller, and neither the list nor the remembered condition changes.
    EXPECT_THROW(lista->AplicaFiltro("NAO_EXISTE = 1"), data::EAbort);
    ASSERT_EQ(errosMostrados().size(), 1u);
    EXPECT_TRUE(errosMostrados()[0].startsWith(kErroNoFiltro));
    EXPECT_EQ(Q_Parametros().sqlText(), filtrado);
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "");
    EXPECT_TRUE(erros.empty());
}

TEST_F(FiltroGlobal, EnterConfirmsEscCancelsAndTheFieldListsShowWholeNames)
{
    const auto ativa = [](TF_FiltroGlobal& f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    };
    filtra([&](TF_FiltroGlobal& f) {
        ativa(f);
        for (QListWidget* lista : {f.ui.ListFieldOrder, f.ui.ListFieldWhere}) {
            ui::showAndFocus(*lista);
            QApplication::processEvents(); // the list lays out its viewport
            for (int i = 0; i < lista->count(); ++i)
                EXPECT_LE(lista->fontMetrics().horizontalAdvance(lista->item(i)->text()), lista->viewport()->width())
                    << lista->item(i)->text().toStdString();
        }
        f.ui.MemoWhere->setFocus();
        QTest::keyClicks(f.ui.MemoWhere, "CODIGO_EMPRESA = 3");
        QTest::keyClick(f.ui.MemoWhere, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible()) << "the memo keeps its line break";
        EXPECT_EQ(f.ui.MemoWhere->toPlainText(), "CODIGO_EMPRESA = 3\n");
        f.ui.ListFieldWhere->setFocus();
        QTest::keyClick(f.ui.ListFieldWhere, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    EXPECT_EQ(empresas(), (std::vector<long long>{3}));

    filtra([&](TF_FiltroGlobal& f) {
        ativa(f);
        f.ui.MemoWhere->setFocus();
        QTest::keyClicks(f.ui.MemoWhere, " OR 1 = 1");
        QTest::keyClick(f.ui.MemoWhere, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Rejected);
    });
    EXPECT_EQ(empresas(), (std::vector<long long>{3})) << "a cancelled dialog changes nothing";
    EXPECT_TRUE(errosMostrados().empty());
    EXPECT_TRUE(erros.empty());
}

TEST_F(FiltroGlobal, ShowsItsTextsInEnglish)
{
    ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::English);
    filtra([](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.windowTitle(), "Filter");
        EXPECT_EQ(f.ui.PageControl1->tabText(0), "Selection Criteria");
        EXPECT_EQ(f.ui.PageControl1->tabText(1), "Sorting");
        EXPECT_EQ(f.ui.SpeedButton1->text(), "C&lear");
        EXPECT_EQ(f.ui.SpeedButton12->text(), "Period");
        EXPECT_EQ(f.ui.SpeedButton13->toolTip(), "Less or Equal");
    });
    // The dispatcher is one shared instance, so Portuguese is put back for the tests that run
    // later.
    ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::Portuguese);
}

} // namespace
