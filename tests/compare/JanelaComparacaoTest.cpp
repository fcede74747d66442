#include "tests/common/ParamsDatabase.h"

#include "platform/ui/Application.h"
#include "platform/ui/TestDialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/supplies_parameters/F_Comparacao_Parametros.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <string>

namespace {

using Kind = ui::TestDialogs::Kind;

// The list form of the demo database, operated as a user does: rows picked in its grid,
// "Comparar" clicked, the compare window worked through its controls.
class JanelaComparacao : public ParamsDatabase {
protected:
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        previousDialogs_ = ui::installDialogs(std::make_unique<ui::TestDialogs>());
        ui::Application::instance().setExceptionHandler(
            [this](const std::exception& error) { errors.push_back(error.what()); });
        login("ZELTA");
        // Returns deducted from titles need a write-off type: company 2 has one, 3 not.
        asOwner("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ABATIMENTO_TITULO_DEVOLUCAO = 1 WHERE CODIGO_EMPRESA = 1;"
                "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_BAIXA_DEVOLUCAO = 1 WHERE CODIGO_EMPRESA = 2");
        form = std::make_unique<TF_Parametros_Materiais>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        ui::Application::instance().setExceptionHandler({});
        ui::installDialogs(std::move(previousDialogs_));
        ParamsDatabase::TearDown();
    }

    ui::TestDialogs& dialogs() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }

    // Clicks the grid's rows, the later ones with Ctrl held.
    void selectRows(std::initializer_list<int> rows)
    {
        QTreeView& view = *form->tela.DBGrid1->view();
        bool first = true;
        for (const int row : rows) {
            const QRect cell = view.visualRect(view.model()->index(row, 1));
            QTest::mouseClick(view.viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              cell.center());
            first = false;
        }
    }

    // Runs `script` in the compare window "Comparar" opens.
    void compare(const std::function<void(TF_Comparacao_Parametros&)>& script)
    {
        bool shown = false;
        dialogs().operate([&](QDialog& dialog) {
            shown = true;
            auto& window = dynamic_cast<TF_Comparacao_Parametros&>(dialog);
            window.show();
            script(window);
            window.reject();
        });
        form->findChild<QToolButton*>("B_Comparar")->click();
        EXPECT_TRUE(shown);
    }

    static QTreeWidgetItem* rowOf(TF_Comparacao_Parametros& window, const QString& caption)
    {
        const auto found = window.tela.tvCampos->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // Marks a row's box with the keyboard.
    static void mark(TF_Comparacao_Parametros& window, QTreeWidgetItem& row)
    {
        window.tela.tvCampos->setFocus();
        window.tela.tvCampos->setCurrentItem(&row);
        QTest::keyClick(window.tela.tvCampos, Qt::Key_Space);
    }

    std::string results(TF_Comparacao_Parametros& window)
    {
        return window.tela.txtResultado->toPlainText().toStdString();
    }

    std::string stored(int company)
    {
        return dump("(SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = " + std::to_string(company) +
                    ") R");
    }

    std::unique_ptr<TF_Parametros_Materiais> form;
    std::vector<std::string> errors;

private:
    std::unique_ptr<ui::Dialogs> previousDialogs_;
};

TEST_F(JanelaComparacao, OneSelectedCompanyIsNotACompare)
{
    selectRows({0});
    form->findChild<QToolButton*>("B_Comparar")->click();
    ASSERT_EQ(dialogs().calls().size(), 1u);
    EXPECT_EQ(dialogs().calls()[0].kind, Kind::Information);
    EXPECT_EQ(dialogs().calls()[0].text.toStdString(), "Selecione duas ou mais empresas para comparar.");
}

TEST_F(JanelaComparacao, TheSelectedCompaniesSideBySideAndOnlyTheirDifferencesOnTheSwitch)
{
    selectRows({0, 2});
    compare([&](TF_Comparacao_Parametros& window) {
        QTreeWidget& tree = *window.tela.tvCampos;
        ASSERT_EQ(tree.columnCount(), 3);
        EXPECT_TRUE(tree.headerItem()->text(1).startsWith("1 - "));
        EXPECT_TRUE(tree.headerItem()->text(2).startsWith("3 - "));

        QTreeWidgetItem* reserves = rowOf(window, "Gerar Reserva Materiais para Execução Preventivas");
        QTreeWidgetItem* port = rowOf(window, "Porta Impressão Etiquetas");
        ASSERT_TRUE(reserves && port);
        EXPECT_EQ(reserves->parent()->text(0).toStdString(), "Requisições");
        EXPECT_EQ(reserves->text(1).toStdString(), "Não");
        EXPECT_EQ(reserves->text(2).toStdString(), "Sim");
        EXPECT_NE(reserves->background(1), port->background(1)); // the difference is marked
        EXPECT_TRUE(rowOf(window, "Ativar (compartilhado)"));

        window.tela.chkSoDiferencas->click();
        EXPECT_FALSE(reserves->isHidden());
        EXPECT_TRUE(port->isHidden());
        window.tela.chkSoDiferencas->click();
        EXPECT_FALSE(port->isHidden());
    });
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(JanelaComparacao, ACopyIsCheckedFirstThenSavedWhereTheRulesAcceptIt)
{
    selectRows({0, 1, 2});
    const std::string before = snapshotOf({"ZELTA_MAT.PARAMETRO_MATERIAIS", "DBA_JOBS"});
    const std::string company3 = stored(3);
    compare([&](TF_Comparacao_Parametros& window) {
        QTreeWidgetItem* deduction = rowOf(window, "Utiliza Abatimento de Título");
        ASSERT_TRUE(deduction);
        mark(window, *deduction);
        EXPECT_EQ(window.CamposMarcados().size(), 1u);

        window.tela.B_Conferir->click();
        EXPECT_EQ(snapshotOf({"ZELTA_MAT.PARAMETRO_MATERIAIS", "DBA_JOBS"}), before);
        for (const char* line : {"Empresa 2: seria gravada", "Utiliza Abatimento de Título: Não → Sim",
                                 "Empresa 3: recusada; nada foi gravado nela", "Tipo Baixa Deve Ser Informado !"})
            EXPECT_NE(results(window).find(line), std::string::npos) << line << "\n" << results(window);

        dialogs().answer(ui::Answer::Yes);
        window.tela.B_Copiar->click();
        EXPECT_NE(results(window).find("Empresa 2: gravada"), std::string::npos) << results(window);
        EXPECT_NE(results(window).find("Empresa 3: recusada"), std::string::npos) << results(window);
        // Compared again from what is stored: company 2 now as company 1.
        QTreeWidgetItem* after = rowOf(window, "Utiliza Abatimento de Título");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->text(2).toStdString(), "Sim");
    });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(std::get<std::int64_t>(scalar("SELECT ABATIMENTO_TITULO_DEVOLUCAO FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                            "WHERE CODIGO_EMPRESA = 2")),
              1);
    EXPECT_EQ(stored(3), company3);
    const auto confirmation = std::find_if(dialogs().calls().begin(), dialogs().calls().end(),
                                           [](const auto& call) { return call.kind == Kind::Confirmation; });
    ASSERT_NE(confirmation, dialogs().calls().end());
    EXPECT_NE(confirmation->text.indexOf("1 empresa(s)"), -1) << confirmation->text.toStdString();
}

// A copy that moves the reservation job's hour asks about it in its dry run; the save
// that follows gives the same answer and does not ask again.
TEST_F(JanelaComparacao, ACopyAsksEachQuestionOnceThroughItsCheckAndItsSave)
{
    // Companies 2 and 3 reserve at 06:00; company 1's hour is 08:00.
    asOwner("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET HR_EXECUCAO_RESERVA = 8.0 / 24 WHERE CODIGO_EMPRESA = 1;"
            "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERA_RESERVA_PREVENTIVA = 1, ALMOXARIFADO_RESERVA = 32, "
            "DIAS_EXECUCAO_RESERVA = 7, HR_EXECUCAO_RESERVA = 6.0 / 24, NUMERO_JOB_RESERVA = 2 WHERE CODIGO_EMPRESA = 2");
    selectRows({0, 1});
    compare([&](TF_Comparacao_Parametros& window) {
        QTreeWidgetItem* hour = rowOf(window, "Horário Execução"); // the reservation job's, the first
        ASSERT_TRUE(hour);
        ASSERT_NE(hour->text(1), hour->text(2));
        mark(window, *hour);
        dialogs().answer(ui::Answer::Yes); // the job's hour, asked by the check
        dialogs().answer(ui::Answer::Yes); // the copy
        window.tela.B_Copiar->click();
        EXPECT_NE(results(window).find("Empresa 2: gravada"), std::string::npos) << results(window);
        EXPECT_NE(results(window).find("Horário Execução: 06:00 → 08:00"), std::string::npos) << results(window);
        EXPECT_EQ(results(window).find("HR_EXECUCAO_RESERVA"), std::string::npos) << results(window);
    });
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto hourQuestions = std::count_if(dialogs().calls().begin(), dialogs().calls().end(), [](const auto& call) {
        return call.text.contains("deseja realmente alterar o horário do JOB?");
    });
    EXPECT_EQ(hourQuestions, 1);
    EXPECT_DOUBLE_EQ(std::get<double>(scalar("SELECT HR_EXECUCAO_RESERVA FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                             "WHERE CODIGO_EMPRESA = 2")),
                     8.0 / 24);
}

} // namespace
