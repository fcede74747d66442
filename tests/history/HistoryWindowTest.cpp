// The history window, reached from the editor, over a save made through the editor.
#include "src/supplies_parameters/F_Historico_Parametros.h"
#include "tests/common/EditorFixture.h"

#include <QComboBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class HistoryWindow : public EditorFixture {};

TEST_F(HistoryWindow, AnEditorSaveIsShownWithTheEditorsCaptionsAndFilteredByUser)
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

    bool mostrada = false;
    altera("CODIGO_EMPRESA", data::Variant(1), [&] {
        dialogs().operate([&](QDialog& janela) {
            mostrada = true;
            auto& historico = ui::component<QTreeWidget>(janela, "TV_Historico");
            ASSERT_EQ(historico.topLevelItemCount(), 1);
            const QTreeWidgetItem* conjunto = historico.topLevelItem(0);
            EXPECT_EQ(conjunto->text(3), QStringLiteral("DEMO"));
            QStringList campos;
            for (int i = 0; i < conjunto->childCount(); ++i)
                campos << conjunto->child(i)->text(0) + "=" + conjunto->child(i)->text(1) + ">" + conjunto->child(i)->text(2);
            EXPECT_TRUE(campos.contains(QStringLiteral("Complemento Título=>pelo editor"))) << campos.join(", ").toStdString();
            EXPECT_FALSE(ui::component<QWidget>(janela, "B_Restaura").isVisibleTo(&janela));

            auto& usuario = ui::component<QComboBox>(janela, "CB_Usuario");
            QTest::keyClicks(&usuario, "ZELTA"); // no change of that user: the pick stays on the list's users
            EXPECT_EQ(usuario.currentData().toString(), QString());
            usuario.setFocus();
            QTest::keyClick(&usuario, Qt::Key_Down);
            EXPECT_EQ(usuario.currentText(), QStringLiteral("DEMO"));
            ui::component<QAbstractButton>(janela, "B_Filtra").click();
            EXPECT_EQ(historico.topLevelItemCount(), 1);
            janela.reject();
        });
        clica("B_Historico");
    });
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(erros.empty());
}

} // namespace
