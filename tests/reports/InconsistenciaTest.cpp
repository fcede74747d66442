/*
 * Covers the listing of accounting inconsistencies and the error handler that opens it. The first
 * tests record the inconsistencies themselves and use the form directly, checking its grid,
 * report, printing and keys. The later ones pass an exception to F_Erro->Translate, which picks a
 * window by the CTB_ONLINE marker in the message, and then look at the dialogs recorded and at the
 * rows left in the table. Handlers given to dialogs->operate run while the dialog is up, so
 * whatever they need from the form has to be copied out there.
 */
#include "ReportsFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QToolButton>

#include "platform/data/DisplayFormat.h"
#include "platform/report/Layout.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/accounting/U_ProcessarContabilizacaoInconsistencia.h"
#include "src/host/U_Erro.h"
#include "src/host/U_RotinasBanco.h"

namespace {

constexpr const char* kInconsistencias = "ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO";

class InconsistenciaTest : public ReportsTest {
protected:
    // What grava_inconsistencia does when the error dialog meets an accounting error.
    void recordInconsistencies()
    {
        execute("BEGIN ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
    }

    // Key presses and focus need an active window. A failed ASSERT here leaves only this helper,
    // not the calling test.
    void show(QDialog& form)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Keeps just the modal windows from the recorded calls, in the order they were opened.
    std::vector<QString> modalForms() const
    {
        std::vector<QString> names;
        for (const ui::TestDialogs::Call& call : dialogs->calls())
            if (call.kind == ui::TestDialogs::Kind::Modal)
                names.push_back(call.text);
        return names;
    }
};

TEST_F(InconsistenciaTest, ListsTheRecordedInconsistenciesWithTheirCountAndPrintsThemInFull)
{
    recordInconsistencies();
    TF_ProcessarContabilizacaoInconsistencia form;
    ui::DataGrid& grid = ui::component<ui::DataGrid>(form, "cxGrid1");

    EXPECT_EQ(form.windowTitle(), "Inconsistências Contábeis");
    EXPECT_EQ(form.Q_Inconsistencia.recordCount(), 3u);
    EXPECT_EQ(grid.footerText(0), "Total:3");
    std::size_t longest = 0;
    // Lengths are taken after conversion to QString, so that an accented letter counts once and
    // not as its two UTF-8 bytes.
    for (form.Q_Inconsistencia.first(); !form.Q_Inconsistencia.eof(); form.Q_Inconsistencia.next())
        longest = std::max<std::size_t>(longest, QString::fromStdString(form.Q_Inconsistencia.fieldByName("DESCRICAO").asString()).size());
    EXPECT_EQ(longest, 250u) << "the grid shows the first 250 characters";

    const QString today = QString::fromStdString(data::formatDateTime("dd/mm/yyyy", DataHoraServidor()));
    EXPECT_EQ(form.sPeriodoContabil, today + " a " + today);
    EXPECT_EQ(form.sEmpresaContabil, QString::fromStdString(NomeEmpresa(1)));

    const report::Layout layout = form.Relatorio.layout();
    ASSERT_FALSE(layout.pages.empty());
    const report::Page& page = layout.pages[0];
    EXPECT_EQ(page.find("pplbEmpresa")->text, form.sEmpresaContabil);
    EXPECT_EQ(page.find("pplbPeriodo")->text, form.sPeriodoContabil);
    std::size_t longestPrinted = 0;
    for (const report::PlacedElement& element : page.elements)
        if (element.name == "DESCRICAO_ERRO")
            longestPrinted = std::max<std::size_t>(longestPrinted, element.text.size());
    // Same messages as in the grid, but the report's element carries the text beyond the 250
    // characters at which the query's DESCRICAO stops.
    EXPECT_GT(longestPrinted, 250u) << "the report prints the whole message";
}

TEST_F(InconsistenciaTest, PrintButtonGoesToThePrinterEveryTime)
{
    recordInconsistencies();
    TF_ProcessarContabilizacaoInconsistencia form;
    for (const char* name : {"primeira.pdf", "segunda.pdf"}) {
        const QString file = QString::fromStdString(tempFile(name));
        // The handler refers to this pass's file variable, so it has to be registered again for
        // the second print.
        dialogs->operate([&](QDialog& dialog) {
            QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            dialog.done(QDialog::Accepted); // keeps the file chosen here over the dialog's own fields
        });
        ui::component<QToolButton>(form, "B_Imprime").click();
        EXPECT_GT(QFile(file).size(), 0) << name;
    }
}

TEST_F(InconsistenciaTest, EscClosesTheWindowAndEnterInTheGridsLastColumnSelectsTheFirst)
{
    recordInconsistencies();
    TF_ProcessarContabilizacaoInconsistencia form;
    show(form);
    ui::DataGrid& grid = ui::component<ui::DataGrid>(form, "cxGrid1");
    grid.view()->setFocus();
    // Starting on the last column makes Enter wrap to column 0. The window must stay open after
    // Enter and close on Escape.
    grid.setSelectedColumn(grid.columnCount() - 1);

    QTest::keyClick(grid.view(), Qt::Key_Return);
    EXPECT_EQ(grid.selectedColumn(), 0);
    EXPECT_TRUE(form.isVisible());

    QTest::keyClick(grid.view(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(InconsistenciaTest, AccountingErrorOpensTheListingNeverTheErrorDialogAndEmptiesTheTable)
{
    // Starts at -1 so that a listing that never opened can be told from one that opened with no
    // rows.
    std::int64_t listed = -1;
    dialogs->operate([&](QDialog& form) {
        // The count is read while the window is open, because the table is emptied by the time
        // Translate returns. The reference cast throws if another kind of form is shown.
        listed = static_cast<std::int64_t>(
            dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(form).Q_Inconsistencia.recordCount());
    });
    // Nothing was recorded beforehand in this test, so the 3 rows listed come from Translate
    // itself. The marker may stand in the middle of the message.
    F_Erro->Translate(std::runtime_error("ORA-20001: CTB_ONLINE: lançamento sem conta"));

    EXPECT_EQ(modalForms(), std::vector<QString>{"F_ProcessarContabilizacaoInconsistencia"});
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(count(kInconsistencias), 0);
}

TEST_F(InconsistenciaTest, WithoutInconsistenciesNoWindowOpensAndTheTableIsEmptiedAllTheSame)
{
    setCompany(3); // no accounting errors of its own
    F_Erro->Translate(std::runtime_error("CTB_ONLINE"));
    EXPECT_TRUE(dialogs->calls().empty());
    EXPECT_EQ(count(kInconsistencias), 0);
}

TEST_F(InconsistenciaTest, AFailureWhileShowingTheListingStillClearsTheInconsistencies)
{
    // The exception leaves the dialog handler and must pass through Translate to the caller, with
    // the table emptied on the way out.
    dialogs->operate([](QDialog&) { throw std::runtime_error("a impressora sumiu"); });
    EXPECT_THROW(F_Erro->Translate(std::runtime_error("CTB_ONLINE")), std::runtime_error);
    EXPECT_EQ(count(kInconsistencias), 0);
}

TEST_F(InconsistenciaTest, OtherErrorsAndTheLowerCaseMarkerShowTheReadableTextAndCopyBothForSupport)
{
    // The second text shows that the marker is matched by case: ctb_online in small letters is
    // treated as an ordinary error.
    for (const std::string technical : {"UNIQUE constraint failed: PARAMETRO_MATERIAIS.CODIGO_EMPRESA", "ctb_online"}) {
        SCOPED_TRACE(technical);
        // Without this the second pass would also find the window recorded by the first, and
        // modalForms() would hold two names.
        dialogs->clearCalls();
        QString shown;
        dialogs->operate([&](QDialog& form) { shown = ui::component<QPlainTextEdit>(form, "Memo1").toPlainText(); });
        F_Erro->Translate(std::runtime_error(technical));
        EXPECT_EQ(modalForms(), std::vector<QString>{"TF_Erro"});
        EXPECT_FALSE(shown.isEmpty());

        // Runs after the dialog has closed, so F_Erro must still hold both the text displayed and
        // the technical one. The clipboard text uses CRLF line ends.
        F_Erro->Copiarinformaestcnicas1Click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "****** Mensagem Exibida ******\r\n" + shown
                                                            + "\r\n\r\n****** Mensagem Técnica ******\r\n"
                                                            + QString::fromStdString(technical) + "\r\n");
    }
}

} // namespace
