/*
 * Works the material picker the way a user does: codes are entered, the search is run and rows are
 * marked. The outcome is read in three places that must agree: the rows in the grid, the marks in
 * Q_Material and the codes stored in CLAUSULA_IN under CHAVE 1. Changing a mark has to update the
 * stored list at once, and a new search has to clear both. Helpers of the fixture read each of
 * these places, so a test can compare them after any step.
 */
#include "LookupFixture.h"

#include "src/lookup/C_PesquisaGlobal.h"
#include "src/lookup/U_PesquisaMaterialFamiliaGrupo.h"

#include <algorithm>
#include <set>

namespace {

// The picker shown over a demo session; codes are typed and left as the user does.
class PesquisaMaterial : public LookupTest {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        form = std::make_unique<TF_PesquisaMaterialFamiliaGrupo>();
        form->show();
    }

    // Runs in the reverse order of SetUp: the form and its queries go before the base takes down
    // what they were built on.
    void TearDown() override
    {
        form.reset();
        LookupTest::TearDown();
    }

    // setText does not emit editingFinished, so the signal is sent by hand. Without it the
    // description and the enabling of the group field would not follow the code.
    void enter(QLineEdit& edit, const QString& code)
    {
        edit.setText(code);
        emit edit.editingFinished();
    }

    void search() { ui::click(*form->ui.B_Localiza); }

    std::vector<std::string> shown() { return column(*form->ui.grd_Materiais, "CODIGO_MATERIAL"); }

    // Goes through the rows by index, from 0 until fetchUpTo finds no more, without calling first
    // or next on the form's own query. Column 0 is the mark and column 1 the material code.
    std::set<std::string> marked()
    {
        std::set<std::string> codes;
        data::Query& query = form->Q_Material;
        for (std::size_t row = 0; query.fetchUpTo(row); ++row)
            if (query.valueAt(row, 0).toText() == "1")
                codes.insert(query.valueAt(row, 1).toText());
        return codes;
    }

    // What the caller reads after OK.
    std::set<std::string> recorded()
    {
        std::set<std::string> codes;
        data::Query query;
        // A query of its own reads the table afresh at every call, so the result is what is stored
        // and not what the form believes.
        query.setSqlText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1");
        for (query.open(); !query.eof(); query.next())
            codes.insert(query.field(0).asString());
        return codes;
    }

    // Record numbers count from 1, unlike the row index in marked(). The change goes through edit
    // and post, and the tests expect the stored list to have followed once post returns.
    void mark(std::size_t recNo, int value)
    {
        data::Query& query = form->Q_Material;
        query.setRecNo(recNo);
        query.edit();
        query.fieldByName("SELECIONA").setAsInteger(value);
        query.post();
    }

    std::unique_ptr<TF_PesquisaMaterialFamiliaGrupo> form;
};

// A search that finds one material marks it and records it without a click.
TEST_F(PesquisaMaterial, OneMaterialFoundIsMarkedAndRecorded)
{
    enter(*form->ui.Edit1, "3");
    EXPECT_EQ(form->ui.Label15->text(), "Rolamento 6204 3");
    search();
    EXPECT_EQ(shown(), std::vector<std::string>{"3"});
    EXPECT_EQ(marked(), std::set<std::string>{"3"});
    EXPECT_EQ(recorded(), std::set<std::string>{"3"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(PesquisaMaterial, MaterialsWithAnExitBarCodeRuleNeverAppear)
{
    search();
    const std::vector<std::string> codes = shown();
    // Materials 1 and 2 are the two left out of the count. With many rows found nothing is marked
    // by itself, so the stored list stays empty.
    EXPECT_EQ(std::to_string(codes.size()),
              scalar("select count(*) - 2 from zelta_mat.material"));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "1"), 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "2"), 0);
    EXPECT_TRUE(recorded().empty());
}

// Code 0 stands for all families. It resets both descriptions and disables the group field, but
// the 2 typed there stays in the field and still narrows the search.
TEST_F(PesquisaMaterial, FamilyBackToZeroDisablesTheGroupWhoseCodeStillFilters)
{
    enter(*form->ui.Edit2, "1");
    EXPECT_EQ(form->ui.Label11->text(), "Matéria-Prima");
    EXPECT_TRUE(form->ui.Edit3->isEnabled());
    enter(*form->ui.Edit3, "2");
    EXPECT_EQ(form->ui.Label12->text(), "Importado - Matéria-Prima");
    enter(*form->ui.Edit2, "0");
    EXPECT_EQ(form->ui.Label11->text(), "< Todas >");
    EXPECT_EQ(form->ui.Label12->text(), "< Todos >");
    EXPECT_FALSE(form->ui.Edit3->isEnabled());
    EXPECT_FALSE(form->ui.SpeedButton3->isEnabled());

    search();
    const std::vector<std::string> groups = column(*form->ui.grd_Materiais, "CODIGO_GRUPO");
    // all_of is true for an empty list, so the rows have to be there first.
    ASSERT_FALSE(groups.empty());
    EXPECT_TRUE(std::all_of(groups.begin(), groups.end(), [](const std::string& g) { return g == "2"; }));
}

TEST_F(PesquisaMaterial, AfterInvertingTheListHoldsExactlyTheMarkedRows)
{
    enter(*form->ui.Edit2, "1");
    enter(*form->ui.Edit3, "1");
    search();
    // More than three rows are needed so that records 1 and 3 exist and inverting leaves something
    // marked. With ten rows, two marked become eight.
    ASSERT_GT(shown().size(), 3u);
    mark(1, 1);
    mark(3, 1);
    ui::click(*form->ui.b_InverterSelecao);
    // Inverting touches all rows yet must come back to the record that was current.
    EXPECT_EQ(form->Q_Material.recNo(), 3u);
    EXPECT_EQ(marked().size(), shown().size() - 2);
    EXPECT_EQ(recorded(), marked());

    ui::click(*form->ui.b_SelecionarTodos);
    EXPECT_EQ(recorded().size(), shown().size());
    ui::click(*form->ui.b_DesmarcarTodos);
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(marked().empty());
}

TEST_F(PesquisaMaterial, UnmarkingAllClearsTheListInOneStatement)
{
    enter(*form->ui.Edit2, "1");
    search();
    ui::click(*form->ui.b_SelecionarTodos);
    ASSERT_GT(recorded().size(), 3u);

    // The counter is created after the marking, just before the click it measures. More than three
    // rows are recorded at that point, so a count of 1 rules out one DELETE per row.
    const demo_database::PrivateTableDeletes deletes(*session, "CLAUSULA_IN");
    ui::click(*form->ui.b_DesmarcarTodos);
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(marked().empty());
}

TEST_F(PesquisaMaterial, LoadingTextWhileSearchingAndTheNavigatorInformationPanel)
{
    ui::DataGrid& grid = *form->ui.grd_Materiais;
    QString duringOpen;
    // The text is there just while the query opens, so it is sampled from beforeOpen. The hook
    // refers to locals of this test, so the query must not be opened again after the test body
    // ends.
    form->Q_Material.beforeOpen = [&](data::Query&) { duringOpen = grid.loadingTextShown(); };
    enter(*form->ui.Edit2, "1");
    search();
    EXPECT_EQ(duringOpen, QStringLiteral("Carregando dados, aguarde..."));
    EXPECT_TRUE(grid.loadingTextShown().isEmpty());
    EXPECT_EQ(grid.navigatorInfo(), QStringLiteral("Registro 1 de %1").arg(shown().size()));
}

TEST_F(PesquisaMaterial, TheCurrentRowShowsItsCheckBoxInItsCell)
{
    enter(*form->ui.Edit2, "1");
    search();
    mark(2, 1);
    ui::DataGrid& grid = *form->ui.grd_Materiais;
    // Lets pending events run first, so that the grid is up to date when its picture is taken.
    QApplication::processEvents();
    // The current index may be in any column, while the check box belongs to column 0.
    const QModelIndex current = grid.view()->currentIndex().siblingAtColumn(0);
    ASSERT_TRUE(current.isValid());
    // Settles that the model reports the mark, so a failure further down concerns the painting
    // alone.
    ASSERT_EQ(current.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    const QRect cell = grid.view()->visualRect(current);
    const QImage shown = grid.view()->viewport()->grab(cell).toImage();
    // Counts pixels with a grey value under 100 on the scale from 0, black, to 255, white; each
    // comparison adds 0 or 1.
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 100;
    EXPECT_GT(dark, 4) << "no check mark inside the selected row's cell";
}

// The stored list follows the marks from 2 codes to 1, and the second search empties it although
// the same family is searched again.
TEST_F(PesquisaMaterial, SearchingAgainDiscardsMarksAndTheList)
{
    enter(*form->ui.Edit2, "2");
    search();
    mark(1, 1);
    mark(2, 1);
    ASSERT_EQ(recorded().size(), 2u);
    mark(2, 0);
    EXPECT_EQ(recorded().size(), 1u) << "an unmarked row leaves the list";

    search();
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(recorded().empty());
}

TEST_F(PesquisaMaterial, ChangingACodeEmptiesTheList)
{
    search();
    ASSERT_TRUE(form->Q_Material.active());
    // Just the text changes here, without editingFinished, and that is enough to close the query:
    // the rows shown would no longer fit the codes above them.
    form->ui.Edit1->setText("5");
    EXPECT_FALSE(form->Q_Material.active());
}

TEST_F(PesquisaMaterial, FamilyLookupFillsTheCodeAndItsDescription)
{
    // The handler is registered before the click, because the click opens the lookup and does not
    // return until it has closed.
    dialogs->operate([](QDialog& dialog) {
        auto& lookup = static_cast<TF_PesquisaGlobal&>(dialog);
        lookup.Query.setRecNo(2);
        ui::click(*lookup.ui.B_OK);
    });
    ui::click(*form->ui.SpeedButton2);
    EXPECT_EQ(form->ui.Edit2->text(), "2");
    EXPECT_EQ(form->ui.Label11->text(), "Embalagens");
    EXPECT_TRUE(form->ui.Edit3->isEnabled());

    // The family chosen above has enabled the group lookup, so this click does open a dialog.
    // Cancelling it must leave the 0 already in the field.
    dialogs->operate([](QDialog& dialog) { ui::click(*static_cast<TF_PesquisaGlobal&>(dialog).ui.B_Cancela); });
    ui::click(*form->ui.SpeedButton3);
    EXPECT_EQ(form->ui.Edit3->text(), "0") << "a cancelled lookup changes nothing";
    EXPECT_TRUE(errors.empty());
}

} // namespace
