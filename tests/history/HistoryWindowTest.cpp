// The history window, reached from the editor, over a save made through the editor.
#include "src/supplies_parameters/F_Historico_Parametros.h"
#include "tests/common/EditorFixture.h"

#include <QComboBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class HistoryWindow : public EditorFixture {};

TEST_F(HistoryWindow, AnEditorSaveAndAStatementAreShownAsTheEditorShowsThemAndFiltered)
{
    login("DEMO");
    abreEditor();
    altera("CODIGO_EMPRESA", data::Variant(1), [&] {
        digita("DBEdit1", QStringLiteral("pelo editor"));
        clica("B_Grava");
    });
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(joined(*session, "SELECT USUARIO || '|' || PROGRAMA || '|' || VALOR_NOVO FROM ZELTA_MAT.HISTORICO_PARAMETROS "
                               "WHERE COLUNA = 'COMPLEMENTO_TITULO'"),
              "DEMO|history_tests|pelo editor");
    EXPECT_EQ(joined(*session, "SELECT COUNT(DISTINCT CONJUNTO) FROM ZELTA_MAT.HISTORICO_PARAMETROS"), "1");
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET REQUISICAO_SAIDA = 7 WHERE CODIGO_EMPRESA = 1");

    bool mostrada = false;
    altera("CODIGO_EMPRESA", data::Variant(1), [&] {
        dialogs().operate([&](QDialog& janela) {
            mostrada = true;
            auto& historico = ui::component<QTreeWidget>(janela, "TV_Historico");
            ASSERT_EQ(historico.topLevelItemCount(), 2);
            QStringList campos; // newest first: the plain statement, then the editor's save
            for (int set = 0; set < 2; ++set) {
                const QTreeWidgetItem* conjunto = historico.topLevelItem(set);
                EXPECT_EQ(conjunto->text(3), QStringLiteral("DEMO"));
                for (int i = 0; i < conjunto->childCount(); ++i)
                    campos << conjunto->child(i)->text(0) + "=" + conjunto->child(i)->text(1) + ">"
                                  + conjunto->child(i)->text(2);
            }
            EXPECT_EQ(campos.first(), QStringLiteral("Requisição=5 - Entrada com saída - Compra para Estoque>"
                                                     "7 - Entrada com saída - Consumo Interno"));
            EXPECT_TRUE(campos.contains(QStringLiteral("Complemento Título=>pelo editor"))) << campos.join(", ").toStdString();
            EXPECT_FALSE(ui::component<QWidget>(janela, "B_Restaura").isVisibleTo(&janela));

            auto& usuario = ui::component<QComboBox>(janela, "CB_Usuario");
            QTest::keyClicks(&usuario, "ZELTA"); // no change of that user: the pick stays on the list's users
            EXPECT_EQ(usuario.currentData().toString(), QString());
            usuario.setFocus();
            QTest::keyClick(&usuario, Qt::Key_Down);
            EXPECT_EQ(usuario.currentText(), QStringLiteral("DEMO"));
            ui::component<QAbstractButton>(janela, "B_Filtra").click();
            EXPECT_EQ(historico.topLevelItemCount(), 2);
            auto& campo = ui::component<QComboBox>(janela, "CB_Campo");
            campo.setFocus();
            QTest::keyClicks(&campo, "Req"); // the caption, as the user reads it
            EXPECT_EQ(campo.currentData().toString(), QStringLiteral("REQUISICAO_SAIDA"));
            ui::component<QAbstractButton>(janela, "B_Filtra").click();
            EXPECT_EQ(historico.topLevelItemCount(), 1);
            janela.reject();
        });
        clica("B_Historico");
    });
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(erros.empty());
}

// From the list: the change set picked in the window is undone after a dry run and the
// user's Yes, through the record's save; the list shows the value restored.
TEST_F(HistoryWindow, TheListRestoresTheChangeSetPickedAndTheRestoreIsLogged)
{
    login("DEMO");
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_FUTUROS_ESTOQUE = 99 WHERE CODIGO_EMPRESA = 1");
    const std::string before = joined(*session, "SELECT VALOR_ANTERIOR FROM ZELTA_MAT.HISTORICO_PARAMETROS");
    TF_Parametros_Materiais lista;
    lista.show();
    ASSERT_TRUE(lista.Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{1})}));
    QStringList perguntas;
    dialogs().operate([&](QDialog& janela) {
        auto& historico = ui::component<QTreeWidget>(janela, "TV_Historico");
        ASSERT_EQ(historico.topLevelItemCount(), 1);
        historico.setCurrentItem(historico.topLevelItem(0)->child(0));
        dialogs().answer(ui::Answer::Yes);
        ui::component<QAbstractButton>(janela, "B_Restaura").click();
        for (const auto& chamada : dialogs().calls())
            perguntas << chamada.text;
        EXPECT_EQ(historico.topLevelItemCount(), 2); // the restore is the newest change set
        janela.reject();
    });
    ui::component<QAbstractButton>(lista, "B_Historico").click();
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_TRUE(perguntas.join("|").contains(QStringLiteral("Restaurar o conjunto"))) << perguntas.join("|").toStdString();
    EXPECT_EQ(joined(*session, "SELECT DIAS_FUTUROS_ESTOQUE FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1"),
              before);
    EXPECT_EQ(lista.Q_Parametros.fieldByName("DIAS_FUTUROS_ESTOQUE").asString(), before);
    EXPECT_EQ(joined(*session, "SELECT USUARIO || '|' || VALOR_ANTERIOR || '|' || VALOR_NOVO FROM ZELTA_MAT.HISTORICO_PARAMETROS "
                               "WHERE COLUNA = 'DIAS_FUTUROS_ESTOQUE' ORDER BY CONJUNTO"),
              "DEMO|" + before + "|99,DEMO|99|" + before);
}

} // namespace
