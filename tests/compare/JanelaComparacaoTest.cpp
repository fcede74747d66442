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

// Company 1's lists go to company 2, which loses a user of its own and reads one of
// its materials with another barcode type; company 3's stored record breaks a rule, so
// its save refuses the copy.
TEST_F(JanelaComparacao, AListThatDiffersIsCopiedWholeWhereTheSaveAcceptsIt)
{
    asOwner("INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, "
            "CODIGO_EMPRESA) VALUES (90, 'ALMOXARIFE', 2);"
            "INSERT INTO ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS (ID_MATERIAL_SAIDA_CODBARRAS, CODIGO_EMPRESA, "
            "CODIGO_MATERIAL, TIPO_CODIGO_BARRA) VALUES (90, 2, 1, 1);"
            "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = 0 WHERE CODIGO_EMPRESA = 3");
    const auto lists = [this] {
        return snapshotOf({"ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP", "ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                           "ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS", "ZELTA_MAT.PARAMETRO_MATERIAIS"});
    };
    const std::string before = lists();
    const std::string company3 = stored(3);
    selectRows({0, 1, 2});
    compare([&](TF_Comparacao_Parametros& window) {
        QTreeWidgetItem* users = rowOf(window, "Usuários");
        QTreeWidgetItem* port = rowOf(window, "Porta Impressão Etiquetas");
        ASSERT_TRUE(users && port);
        EXPECT_EQ(users->parent()->text(0).toStdString(), "Compras");
        EXPECT_EQ(users->text(1).toStdString(), "1 usuário(s)");
        EXPECT_EQ(users->text(2).toStdString(), "1 usuário(s)");
        EXPECT_NE(users->background(1), port->background(1)); // same size, other rows: marked
        ASSERT_EQ(users->childCount(), 2);
        EXPECT_EQ(users->child(0)->text(0).toStdString(), "ALMOXARIFE");
        EXPECT_EQ(users->child(0)->text(1).toStdString(), "");
        EXPECT_EQ(users->child(0)->text(2).toStdString(), "ALMOXARIFE");
        EXPECT_EQ(users->child(1)->text(0).toStdString(), "COMPRADOR");
        QTreeWidgetItem* bands = rowOf(window, "Participantes");
        ASSERT_TRUE(bands);
        ASSERT_EQ(bands->childCount(), 2);
        EXPECT_EQ(bands->child(0)->text(0).toStdString(), "1,00 a 1.000,00");
        EXPECT_EQ(bands->child(0)->text(1).toStdString(), "3 participante(s)");
        QTreeWidgetItem* barcodes = rowOf(window, "Materiais com leitura de Código de Barras Obrigatória");
        ASSERT_TRUE(barcodes);
        EXPECT_EQ(barcodes->parent()->text(0).toStdString(), "Requisições");
        EXPECT_EQ(barcodes->text(1).toStdString(), "2 material(is)");
        ASSERT_GE(barcodes->childCount(), 1);
        EXPECT_EQ(barcodes->child(0)->text(1).toStdString(), "Simples");
        EXPECT_EQ(barcodes->child(0)->text(2).toStdString(), "Prefixo 2");

        mark(window, *users);
        mark(window, *bands);
        mark(window, *barcodes);
        EXPECT_EQ(window.ListasMarcadas().size(), 3u);
        EXPECT_TRUE(window.CamposMarcados().empty());

        window.tela.B_Conferir->click();
        EXPECT_EQ(lists(), before); // the check writes nothing
        for (const char* line : {"Empresa 2: seria gravada", "Usuários ganha: COMPRADOR", "Usuários perde: ALMOXARIFE",
                                 "Participantes ganha: 1,00 a 1.000,00 (3 participante(s)); 1.000,01 a 5.000,00 "
                                 "(4 participante(s))",
                                 "Empresa 3: recusada; nada foi gravado nela",
                                 "Tamanho do anexo não pode ser menor ou igual a 0 Mb!"})
            EXPECT_NE(results(window).find(line), std::string::npos) << line << "\n" << results(window);

        dialogs().answer(ui::Answer::Yes);
        window.tela.B_Copiar->click();
        EXPECT_NE(results(window).find("Empresa 2: gravada"), std::string::npos) << results(window);
        EXPECT_NE(results(window).find("Empresa 3: recusada"), std::string::npos) << results(window);
        // Compared again from what is stored: company 2's users now those of company 1.
        QTreeWidgetItem* after = rowOf(window, "Usuários");
        ASSERT_TRUE(after);
        ASSERT_EQ(after->childCount(), 1);
        EXPECT_EQ(after->child(0)->text(2).toStdString(), "COMPRADOR");
        EXPECT_EQ(after->child(0)->text(3).toStdString(), ""); // company 3 refused
    });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(joined(*session, "SELECT CODIGO_EMPRESA || ':' || USUARIO FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP "
                               "ORDER BY CODIGO_EMPRESA, USUARIO"),
              "1:COMPRADOR,2:COMPRADOR");
    EXPECT_EQ(joined(*session, "SELECT P.VALOR_INICIAL || '-' || P.VALOR_FINAL || '/' || P.QUANTIDADE_PARTICIPANTE "
                               "FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P JOIN ZELTA_MAT.PARAMETRO_MATERIAIS R "
                               "ON R.ID_PARAMETRO_MATERIAIS = P.ID_PARAMETRO_MATERIAIS WHERE R.CODIGO_EMPRESA = 2 "
                               "ORDER BY P.VALOR_INICIAL"),
              "1-1000/3,1000.01-5000/4");
    EXPECT_EQ(joined(*session, "SELECT CODIGO_MATERIAL || ':' || TIPO_CODIGO_BARRA FROM "
                               "ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS WHERE CODIGO_EMPRESA = 2 ORDER BY CODIGO_MATERIAL"),
              "1:0,2:1");
    EXPECT_EQ(stored(3), company3);
}

// The values of the lookup combos are the texts of their lists, as the editor shows them.
TEST_F(JanelaComparacao, ALookupCombosCodeShowsAsItsListsText)
{
    asOwner("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_TIPO_LIGACAO = 1, CODIGO_GRUPO_TENSAO = 2, "
            "DEVOLUCAO_FINANCEIRA_DEFAULT = 'AB', DEVOLUCAO_MT_PRIMA_DEFAULT = 'SD' WHERE CODIGO_EMPRESA = 1;"
            "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_TIPO_LIGACAO = 3, CODIGO_GRUPO_TENSAO = NULL, "
            "DEVOLUCAO_FINANCEIRA_DEFAULT = 'TR', DEVOLUCAO_MT_PRIMA_DEFAULT = 'TR' WHERE CODIGO_EMPRESA = 2");
    struct Case {
        const char* caption;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Tipo Ligação", "Monofásica", "Trifásica"},
        {"Grupo Tensão", "Grupo B - Baixa Tensão", ""},
        {"Default Suprimento", "Abatimento no Título", "Título a Receber"},
        {"Default Matéria-Prima", "Sem Devolução Financeira", "Título a Receber"},
    };
    selectRows({0, 1});
    compare([&](TF_Comparacao_Parametros& window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.caption);
            QTreeWidgetItem* row = rowOf(window, c.caption);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->text(1).toStdString(), c.first);
            EXPECT_EQ(row->text(2).toStdString(), c.second);
        }
    });
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
