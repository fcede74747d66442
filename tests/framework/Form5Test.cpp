/*
 * Drives a tool window built on TF_Single_Form5 with synthetic key presses. The fixture opens one
 * query on the text table and hands its data source to a fresh form in each case, so the form's
 * grid has a live cursor behind it. Key handling depends on focus, so the window is made active
 * before a key is sent.
 */
#include "BancoTeste.h"
#include "FormasTeste.h"

#include "platform/ui/grid/DataGrid.h"

#include <QTest>

namespace {

class Form5Test : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        textos.setSqlText(kSqlTextos);
        fonte.setDataSet(&textos);
        textos.open();
    }

    // Qt reports a focus widget only for the active window, so the wait has to succeed before the
    // focus checks mean anything.
    void mostra(QDialog& form)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    data::Query textos;
    data::DataSource fonte;
};

TEST_F(Form5Test, EscAnywhereClosesTheToolWindow)
{
    for (bool naGrade : {false, true}) {
        SCOPED_TRACE(naGrade ? "grid" : "edit box");
        TF_FerramentaTeste form(fonte);
        mostra(form);
        QWidget* controle = naGrade ? static_cast<QWidget*>(form.tela.DBGrid1->view()) : form.tela.Edit1;
        controle->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), controle);

        QTest::keyClick(controle, Qt::Key_Escape);

        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(Form5Test, EnterMovesOnAndInAGridWrapsToTheFirstColumn)
{
    TF_FerramentaTeste form(fonte);
    mostra(form);
    form.tela.Edit1->setFocus();

    QTest::keyClick(form.tela.Edit1, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), form.tela.Edit1) << "Enter moves to the next control";

    ui::DataGrid& grade = *form.tela.DBGrid1;
    grade.view()->setFocus();
    // The grid has two columns, so column 1 is the last and Enter has to wrap to 0.
    grade.setSelectedColumn(1);
    QTest::keyClick(grade.view(), Qt::Key_Return);
    EXPECT_EQ(grade.selectedColumn(), 0);
    EXPECT_EQ(QApplication::focusWidget(), grade.view()) << "the grid keeps its Enter";
    EXPECT_TRUE(form.isVisible());
}

} // namespace
