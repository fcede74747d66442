/*
 * Drives the shared search dialog from its parameters to the list it returns. A test fills
 * parametrosPesquisa, queues with operate what the user does in the dialog, and then calls Open,
 * which runs that script while the dialog is up. Open gives the chosen values, or no list when the
 * dialog is cancelled or cannot show the statement. It also resets the parameters, so they must be
 * filled again before another call.
 */
#include "LookupFixture.h"

#include "src/lookup/C_PesquisaGlobal5Report.h"

#include <QCheckBox>

namespace {

using PesquisaGlobal5Report = LookupTest;

std::string selectOfFields(int count, bool selection)
{
    // Three fields give "SELECT 0 SEL, 2 C2, 3 C3 FROM DUAL" with selection and "SELECT 1 C1, 2
    // C2, 3 C3 FROM DUAL" without; the mark column counts as one of the fields.
    std::string sql = selection ? "SELECT 0 SEL" : "SELECT 1 C1";
    for (int field = 2; field <= count; ++field)
        sql += ", " + std::to_string(field) + " C" + std::to_string(field);
    return sql + " FROM DUAL";
}

// The grid has eleven columns: a statement with more fields ends Open quietly.
TEST_F(PesquisaGlobal5Report, FieldsBeyondTheGridsColumnsEndWithoutAListOrAMessage)
{
    struct Case {
        int fields;
        bool selection;
        bool opens;
    };
    // Either way ten data fields are the most that open: 11 fields with the mark column, or 10
    // without it. One more in either mode gives no list.
    const Case cases[] = {{11, true, true}, {12, true, false}, {10, false, true}, {11, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fields) + (c.selection ? " with selection" : " without"));
        // Forgets the calls of the previous case, so that the count below covers this one alone.
        dialogs->clearCalls();
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = selectOfFields(c.fields, c.selection);
        F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = c.selection;
        if (c.opens)
            dialogs->operate([](QDialog&) { QApplication::processEvents(); });
        const auto list = F_PesquisaGlobal5Report->Open();
        EXPECT_EQ(list.has_value(), c.opens);
        EXPECT_EQ(dialogs->calls().size(), c.opens ? 1u : 0u) << "only the dialog itself, never a message";
        // The single row is picked by the first search; with selection its field 1 is C2.
        if (c.opens)
            EXPECT_EQ(*list, std::vector<std::string>{c.selection ? "2" : "1"});
        EXPECT_TRUE(F_PesquisaGlobal5Report->parametrosPesquisa.Sql.empty()) << "parameters reset";
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

void useGroups(TParametrosPesquisa& parametros)
{
    parametros.Sql = "SELECT 0 SEL, CODIGO_FAMILIA \"Família\", CODIGO_GRUPO \"Grupo\", NOME \"Nome\", ATIVO "
                     "FROM ZELTA_MAT.GRUPO";
    // Fields count from zero with SEL as field 0, so 3 is NOME, and the lists returned hold group
    // names.
    parametros.ResultField = 3;
    parametros.DefaultField = 3;
    parametros.utilizaMultiplasSelecao = true;
}

TEST_F(PesquisaGlobal5Report, ActiveFilterSearchesOnEachBoxAndAsksForOneOfThem)
{
    useGroups(F_PesquisaGlobal5Report->parametrosPesquisa);
    dialogs->operate([this](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5Report&>(dialog);
        // Lets the pending events run, the first search among them, before the form is examined.
        QApplication::processEvents();
        EXPECT_TRUE(form.ui.pnlAtivo->isVisible()) << "the statement has ATIVO";
        EXPECT_EQ(entries(*form.ui.ComboBox1), (std::vector<std::string>{"Família", "Grupo", "Nome"}));
        EXPECT_EQ(column(*form.ui.cxGrid1, "Nome").size(), 14u) << "active groups only";

        form.ui.chkAtivos->setChecked(false);
        // setChecked does not emit clicked, so the signal is sent by hand to reach the form's
        // handler.
        emit form.ui.chkAtivos->clicked(false);
        // The first call is the dialog itself and the second the message.
        ASSERT_EQ(dialogs->calls().size(), 2u);
        EXPECT_EQ(dialogs->calls()[1].text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");

        // Now only inactive groups are searched. Just one is found, and a single row is taken at
        // once, so the script ends without pressing OK.
        form.ui.chkInativos->setChecked(true);
        emit form.ui.chkInativos->clicked(true);
    });
    const auto list = F_PesquisaGlobal5Report->Open();
    ASSERT_TRUE(list.has_value()) << "the single inactive group is picked";
    EXPECT_EQ(*list, std::vector<std::string>{"Descontinuado - Embalagens"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(PesquisaGlobal5Report, OkReturnsTheMarkedRowsInOrder)
{
    useGroups(F_PesquisaGlobal5Report->parametrosPesquisa);
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5Report&>(dialog);
        QApplication::processEvents();
        form.Query.setRecNo(2);
        ui::click(*form.ui.b_SelecionarTodos);
        EXPECT_EQ(form.Query.recNo(), 2u) << "back on the row that was current";
        form.Query.setRecNo(4);
        // Two inversions cancel out, so all 14 active groups are marked again.
        ui::click(*form.ui.b_InverterSelecao);
        ui::click(*form.ui.b_InverterSelecao);
        form.Query.edit();
        // Field 0 is the mark; clearing it on row 4 leaves 14 - 1 = 13 names for the list.
        form.Query.field(0).setAsString("0");
        form.Query.post();
        ui::click(*form.ui.B_OK);
    });
    const auto list = F_PesquisaGlobal5Report->Open();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 13u);
    EXPECT_EQ(list->front(), "Nacional - Matéria-Prima");
    EXPECT_EQ(std::count(list->begin(), list->end(), "Nacional - Embalagens"), 0) << "row 4 was unmarked";
}

TEST_F(PesquisaGlobal5Report, DoubleClickMarksTheRowAndConfirms)
{
    useGroups(F_PesquisaGlobal5Report->parametrosPesquisa);
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5Report&>(dialog);
        QApplication::processEvents();
        form.Query.setRecNo(5);
        // No row was marked before, so the list holds just the row that was double-clicked, and
        // the form closes without OK.
        emit form.ui.cxGrid1->rowDoubleClicked();
        EXPECT_FALSE(form.isVisible());
    });
    const auto list = F_PesquisaGlobal5Report->Open();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, std::vector<std::string>{"Importado - Embalagens"});
}

TEST_F(PesquisaGlobal5Report, CancelGivesNoList)
{
    useGroups(F_PesquisaGlobal5Report->parametrosPesquisa);
    dialogs->operate([](QDialog& dialog) {
        QApplication::processEvents();
        ui::click(*static_cast<TF_PesquisaGlobal5Report&>(dialog).ui.B_Cancela);
    });
    EXPECT_FALSE(F_PesquisaGlobal5Report->Open().has_value());
    // useGroups had set this to true, so false shows that cancelling resets the parameters as
    // well.
    EXPECT_FALSE(F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao);
}

} // namespace
