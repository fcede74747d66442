#include "tests/common/ParamsDatabase.h"
#include "tests/common/TempFolder.h"

#include "platform/ui/TestDialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Kind = ui::TestDialogs::Kind;

// Each test logs in and opens the form itself through openForm, so that it can choose the user or
// change the tables first. Until then form is null, and Q_Parametros() and button() must not be
// used.
class FormParametros : public ParamsDatabase {
protected:
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        // installDialogs hands back the dialogs it replaces. They are kept so that TearDown can
        // put them back for tests that run later.
        previousDialogs_ = ui::installDialogs(std::make_unique<ui::TestDialogs>());
    }
    // The form is destroyed first, while the test dialogs and the database it was opened on are
    // still there.
    void TearDown() override
    {
        form.reset();
        ui::installDialogs(std::move(previousDialogs_));
        ParamsDatabase::TearDown();
    }

    void openForm(const std::string& user = "DEMO")
    {
        // The login comes before the form is built, so the form starts out as the given user.
        login(user);
        form = std::make_unique<TF_Parametros_Materiais>();
        form->show();
    }

    // The cast holds between SetUp and TearDown, while the installed dialogs are the TestDialogs
    // created there.
    ui::TestDialogs& dialogs() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }
    data::Query& Q_Parametros() { return form->Q_Parametros; }
    QToolButton& button(const char* name) { return *form->findChild<QToolButton*>(name); }

    // A failed ASSERT leaves just this helper, not the test that called it, so the test goes on
    // with whatever record is current.
    void locateCompany(long long company)
    {
        ASSERT_TRUE(Q_Parametros().locate("CODIGO_EMPRESA", {data::Variant(static_cast<std::int64_t>(company))}));
    }

    // Asks the table and not the open list, so it tells whether a deletion reached the database.
    // No row for the company gives null and so false.
    bool recordStored(long long company)
    {
        return !sql::isNull(scalar("SELECT ID_PARAMETRO_MATERIAIS FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                   "WHERE CODIGO_EMPRESA = " + std::to_string(company)));
    }

    std::unique_ptr<TF_Parametros_Materiais> form;

private:
    std::unique_ptr<ui::Dialogs> previousDialogs_;
};

TEST_F(FormParametros, ListsTheCompaniesInTheirGrid)
{
    openForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Parâmetros do Módulo Suprimentos"));
    EXPECT_TRUE(Q_Parametros().active());
    // MainTable has to be the very same query object, not another one with the same rows.
    EXPECT_EQ(form->MainTable, &Q_Parametros());

    const ui::DataGrid& grid = *form->tela.DBGrid1;
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.column(0).fieldName, "CODIGO_EMPRESA");
    EXPECT_EQ(grid.column(0).caption, "Empresa");
    EXPECT_EQ(grid.column(1).fieldName, "RAZAO_SOCIAL");
    EXPECT_EQ(grid.column(1).caption, QStringLiteral("Razão Social"));
    EXPECT_EQ(grid.column(1).width, 520);
    EXPECT_EQ(grid.column(1).headerAlignment, Qt::AlignCenter);

    EXPECT_TRUE(button("B_Print").isEnabled());
    // isHidden tells that the divider itself was hidden, which isVisible would not: that is false
    // as well when a parent is not shown.
    for (const char* divider : {"ToolButton5", "ToolButton6"})
        EXPECT_TRUE(form->findChild<QWidget*>(divider)->isHidden()) << divider;
}

// The list base wraps the parameter query for ordering and for reading one row again.
TEST_F(FormParametros, TitleClicksOrderTheListBothWaysAndOneRowIsReadAgain)
{
    openForm("ZELTA");
    // The walk leaves the list at its end, so a test that needs a certain record has to locate it
    // afterwards.
    const auto names = [&] {
        std::vector<std::string> seen;
        for (Q_Parametros().first(); !Q_Parametros().eof(); Q_Parametros().next())
            seen.push_back(Q_Parametros().fieldByName("RAZAO_SOCIAL").asString());
        return seen;
    };
    form->OnCliqueTitulo(*form->tela.DBGrid1, 1);
    std::vector<std::string> ascending = names();
    // With fewer than two names both orders would look the same and the test would prove nothing.
    ASSERT_GT(ascending.size(), 1u);
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    form->OnCliqueTitulo(*form->tela.DBGrid1, 1);
    std::vector<std::string> descending = names();
    // The second click must give the exact reverse of the first, so turning it round has to
    // restore the ascending list.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);

    locateCompany(2);
    // The change is made straight in the table, past the open list. AtualizaValueFields then finds
    // the row by its key field and brings the new value in, while the list stays on company 2.
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PORTA_IMPRESSAO_ETIQUETAS = 'COM9' WHERE CODIGO_EMPRESA = 2");
    form->AtualizaValueFields("ID_PARAMETRO_MATERIAIS");
    EXPECT_EQ(Q_Parametros().fieldByName("PORTA_IMPRESSAO_ETIQUETAS").asString(), "COM9");
    EXPECT_EQ(Q_Parametros().fieldByName("CODIGO_EMPRESA").asInteger(), 2);
}

TEST_F(FormParametros, ShowsJobTimesToTheSecondAndNumbersWithTheirFormats)
{
    openForm();
    locateCompany(3);
    const QString nextRun = QString::fromStdString(Q_Parametros().fieldByName("PROXIMA_EXEC_JOB_RESERVA").displayText());
    // The date changes with the day of the run, so the pattern accepts any date but insists on the
    // time, seconds included.
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} 06:00:00$").match(nextRun).hasMatch()) << nextRun.toStdString();
    // NN stands for minutes in this format, because MM is taken by the month.
    EXPECT_EQ(Q_Parametros().fieldByName("ULTIMA_EXEC_JOB_RESERVA").displayFormat(), "DD/MM/YYYY HH:NN:SS");
    EXPECT_EQ(Q_Parametros().fieldByName("PERCENTUAL_DESCONTO_CUSTO").displayFormat(), ",0.00");
    EXPECT_EQ(Q_Parametros().fieldByName("ESTOQUE_SEGURANCA").displayFormat(), ",0.00");
    EXPECT_EQ(Q_Parametros().fieldByName("PERC_TOLERANCIA_PRAZO_PAGTO").displayFormat(), ",0.0");
    EXPECT_EQ(Q_Parametros().fieldByName("DIAS_TOLERANCIA_PRAZO_PAGTO").displayFormat(), "#0");
}

TEST_F(FormParametros, NewRecordOnAnEmptyListStartsWithItsDefaultsAndIsSaved)
{
    // The tables are emptied before the form opens, so the list is empty from its first reading.
    // The two tables that belong to the parameter records are emptied before the records
    // themselves.
    otherSession()->execute("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP;"
                            "DELETE FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE;"
                            "DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS");
    openForm();
    ASSERT_TRUE(Q_Parametros().isEmpty());

    const std::string emailBody = "\r\nPrezado Fornecedor\r\n\r\n"
                                  "Segue e-mail com o arquivo COTACAO.XLS anexado referente ao\r\n"
                                  "Pedido de Cotação do Processo de Compra <numero_processo>\r\n";
    // Runs inside the click on B_Novo further down, once the editor is up. It first checks the
    // defaults on the untouched record and then fills in what saving needs.
    dialogs().operate([&](QDialog& editor) {
        data::Query& record = Q_Parametros();
        EXPECT_EQ(record.state(), data::DataSetState::Insert);
        EXPECT_EQ(record.fieldByName("ID_PARAMETRO_MATERIAIS").asInteger(), 4); // the sequence's next value
        // The company gets no default, since the user has to choose it.
        EXPECT_TRUE(record.fieldByName("CODIGO_EMPRESA").isNull());
        EXPECT_EQ(record.fieldByName("EMPENHO_OBJETO_COMPRA_DIRETA").asString(), "U");
        EXPECT_EQ(record.fieldByName("TAMANHO_MAXIMO_ANEXO").asInteger(), 5);
        EXPECT_EQ(record.fieldByName("PREFIXO_DOCUMENTO_DIFAL").asString(), "DIFAL NF:");
        EXPECT_EQ(record.fieldByName("VENCIMENTO_PROXIMO_MES_DIFAL").asInteger(), 1);
        // These flags start as null, which is not the same as 0, so a default added for one of
        // them would be noticed here.
        for (const char* flag : {"CANCELAR_REQUISICAO_AUTOMATIC", "VALIDAR_VALOR_COMBINADO", "NOTIF_COMPRA_APROVADA",
                                 "NOTIF_SOLICITACAO_REPROVADA", "NOTIF_COMPRA_REPROVADA"})
            EXPECT_TRUE(record.fieldByName(flag).isNull()) << flag;
        EXPECT_EQ(record.fieldByName("FORMATO_MENSAGEM_MAIL").asString(), emailBody);
        EXPECT_EQ(record.fieldByName("FORMATO_ASSUNTO_WEB").asString(),
                  "Referente ao Convite de Cotação do Processo de Compra <numero_processo>");
        EXPECT_NE(record.fieldByName("FORMATO_MENSAGEM_WEB").asString().find("\r\nAtenciosamente, \r\n\r\n\r\n"
                                                                             "<nome_comprador>\r\n"),
                  std::string::npos);
        EXPECT_EQ(record.fieldByName("MENSAGEM_MAIL_ORDEM_COMPRA").asString(),
                  "\r\nPrezado Fornecedor\r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a\r\n"
                  "Ordem de Compra <numero_ordem_compra>\r\n");

        record.fieldByName("CODIGO_EMPRESA").setAsInteger(1);
        record.fieldByName("PORTA_IMPRESSAO_ETIQUETAS").setAsString("LPT1");
        record.fieldByName("DIAS_FUTUROS_ESTOQUE").setAsInteger(30);
        record.fieldByName("TIPO_MOV_DEVOLUCAO_ENTRADA").setAsInteger(21); // what saving requires
        record.fieldByName("TIPO_MOV_CANCEL_DEVOL_ENTRADA").setAsInteger(17);
        record.fieldByName("TIPO_MOV_CANCEL_DEVOL_SAIDA").setAsInteger(22);
        record.fieldByName("GERAR_OCORRENCIA").setAsInteger(1);
        record.fieldByName("ID_OCORRENCIA_DEVOLUCAO").setAsInteger(1);
        // Saves from within the handler, so the values read after B_Novo returns come from the
        // table and not from the record being edited.
        editor.findChild<QToolButton*>("B_Grava")->click();
    });
    button("B_Novo").click();

    // The stored key is the 4 that the editor showed, so saving does not draw a second value from
    // the sequence.
    EXPECT_EQ(scalar("SELECT ID_PARAMETRO_MATERIAIS FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1"),
              sql::Value(std::int64_t{4}));
    // The text must survive with its carriage returns and line feeds, including the empty lines at
    // its start.
    EXPECT_EQ(scalar("SELECT FORMATO_MENSAGEM_MAIL FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1"),
              sql::Value(emailBody));
    // The handler does not touch this field, so the stored O comes from a default.
    EXPECT_EQ(scalar("SELECT FORMA_GERA_SOLICITACAO_COMPRA FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1"),
              sql::Value(std::string("O")));
}

TEST_F(FormParametros, DeleteIsRefusedBeforeAnyQuestionWhilePurchasingUsersExist)
{
    openForm();
    locateCompany(1); // has the purchasing user COMPRADOR
    button("B_Exclui").click();

    // The one call is the warning, so the refusal comes before any confirmation. No answer is
    // prepared in this test for that reason.
    ASSERT_EQ(dialogs().calls().size(), 1u);
    EXPECT_EQ(dialogs().calls()[0].kind, Kind::Warning);
    EXPECT_EQ(dialogs().calls()[0].text,
              QStringLiteral("Não foi possível excluir! O Parâmetro desta empresa possui itens!\r"
                             "Por favor, verifique na aba compras, sub-aba Usuários."));
    // A refusal must leave no trace in three places: the row is still in the table, the list is
    // still on it and no change waits to be applied.
    EXPECT_TRUE(recordStored(1));
    EXPECT_EQ(Q_Parametros().fieldByName("CODIGO_EMPRESA").asInteger(), 1);
    EXPECT_FALSE(Q_Parametros().updatesPending());
}

TEST_F(FormParametros, DeleteWithoutPurchasingUsersAsksAndRemovesTheRecord)
{
    openForm();
    locateCompany(3);
    // The answer is queued before the click, because the question is asked and answered within it.
    dialogs().answer(ui::Answer::Yes);
    button("B_Exclui").click();

    ASSERT_EQ(dialogs().calls().size(), 1u);
    EXPECT_EQ(dialogs().calls()[0].kind, Kind::Confirmation);
    // Company 3 has to be gone while company 1 remains, which shows that the deletion is limited
    // to the current record.
    EXPECT_FALSE(recordStored(3));
    EXPECT_TRUE(recordStored(1));
}

TEST_F(FormParametros, DoubleClickOnARowOpensTheEditorAsAlteraDoes)
{
    // Both ways of opening the editor run through the same checks, so they cannot drift apart
    // unnoticed.
    const std::function<void(TF_Parametros_Materiais&)> triggers[] = {
        [](TF_Parametros_Materiais& list) { list.findChild<QToolButton*>("B_Altera")->click(); },
        [](TF_Parametros_Materiais& list) { emit list.tela.DBGrid1->rowDoubleClicked(); },
    };
    openForm();
    // Opening the list builds no editor: its tabs are built on first use, once.
    EXPECT_EQ(F_Parametros_Materiais_Detalhe, nullptr);
    EXPECT_EQ(form->findChild<TF_Parametros_Materiais_Detalhe*>(), nullptr);
    // Holds the editor seen in the first round. The second round must find the same object, which
    // proves that the editor is reused and not built again.
    const TF_Parametros_Materiais_Detalhe* primeiro = nullptr;
    for (const auto& trigger : triggers) {
        SCOPED_TRACE(&trigger == &triggers[0] ? "B_Altera" : "double click");
        locateCompany(3);
        // Without this flag a trigger that opened nothing would pass, because the checks in the
        // handler would simply not run.
        bool shown = false;
        dialogs().operate([&](QDialog& editor) {
            shown = true;
            EXPECT_EQ(&editor, F_Parametros_Materiais_Detalhe);
            EXPECT_EQ(Q_Parametros().state(), data::DataSetState::Edit);
            EXPECT_EQ(Q_Parametros().fieldByName("CODIGO_EMPRESA").asInteger(), 3);
            // The company can be chosen for a new record but is locked when an existing one is
            // edited.
            EXPECT_FALSE(F_Parametros_Materiais_Detalhe->tela.DBLookupComboBox1->isEnabled());
        });
        trigger(*form);
        EXPECT_TRUE(shown);
        if (!primeiro)
            primeiro = F_Parametros_Materiais_Detalhe;
        EXPECT_EQ(F_Parametros_Materiais_Detalhe, primeiro);
        // The handler closes nothing and changes nothing, so leaving the editor must not ask
        // whether to save.
        for (const auto& call : dialogs().calls())
            EXPECT_NE(call.kind, Kind::YesNoCancel) << "no question on an unchanged record";
        // The log is emptied so that the next round looks at its own calls alone.
        dialogs().clearCalls();
    }
}

// A program of the README run beside the host, as a user runs it.
std::unique_ptr<QProcess> startProgram(const char* program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELTA_ROLE_PASSWORD", demo_database::kRolePassword);
    process->setProcessEnvironment(environment);
    process->start(QString::fromUtf8(program), arguments);
    EXPECT_TRUE(process->waitForStarted()) << program;
    return process;
}

// As the host waits for its user: in its event loop, which sleeps between events.
void waitAsTheHostDoes(QProcess& process)
{
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
}

// The embedded folder as the README's tools use it beside the host on one machine. A
// writer held back by a reader that waits for its user would wait the whole bounded
// time and then fail: every program ending well shows that none waited on another
// beyond a commit.
TEST_F(FormParametros, TheHostsOpenListEditorAndPartReadQueryHoldNoOtherProgramBack)
{
    if (sql::Connection::namesServer(dir()))
        GTEST_SKIP() << "the embedded files only";
    openForm("ZELTA");
    locateCompany(1);
    bool editorShown = false;
    dialogs().operate([&](QDialog& editor) {
        editorShown = true;
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    button("B_Altera").click();
    ASSERT_TRUE(editorShown);

    data::Query materials;
    materials.setSqlText("SELECT CODIGO_MATERIAL FROM ZELTA_MAT.MATERIAL ORDER BY CODIGO_MATERIAL");
    materials.open();
    ASSERT_FALSE(materials.eof());
    ASSERT_FALSE(materials.allRowsFetched()) << "the query must stop short of its last row";

    TempFolder files;
    const QString db = QString::fromStdString(dir());
    const QString file = QString::fromStdString(files.sub("empresa1.json"));
    auto exporter = startProgram(ZELTA_PARAMS_PROGRAM, {"export", db, "--company", "1", "-o", file, "--user", "ZELTA"});
    waitAsTheHostDoes(*exporter);
    ASSERT_EQ(exporter->exitCode(), 0) << exporter->readAllStandardError().toStdString();

    auto importer = startProgram(ZELTA_PARAMS_PROGRAM, {"import", db, file, "--company", "4", "--yes", "--user", "ZELTA"});
    auto reader = startProgram(ZELTA_SQL_PROGRAM, {"run", db, "SELECT COUNT(*) N FROM ZELTA_MAT.PARAMETRO_MATERIAIS"});
    waitAsTheHostDoes(*importer);
    waitAsTheHostDoes(*reader);
    const std::string imported = importer->readAllStandardOutput().toStdString();
    EXPECT_EQ(importer->exitCode(), 0) << imported << importer->readAllStandardError().toStdString();
    EXPECT_NE(imported.find("Parâmetros da empresa 4 incluídos."), std::string::npos) << imported;
    EXPECT_EQ(reader->exitCode(), 0) << reader->readAllStandardError().toStdString();
    EXPECT_NE(reader->readAllStandardOutput().toStdString().find("(1 linha)"), std::string::npos);

    // The host goes on as if nothing happened: its query reads on, the new record is there.
    const std::int64_t first = materials.fieldByName("CODIGO_MATERIAL").asInteger();
    materials.next();
    EXPECT_GT(materials.fieldByName("CODIGO_MATERIAL").asInteger(), first);
    EXPECT_TRUE(recordStored(4));
}

} // namespace
