#include "LookupFixture.h"

#include "src/lookup/C_PesquisaGlobal.h"
#include "src/lookup/C_PesquisaGlobal2.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/lookup/U_Pesquisa.h"

#include <QRadioButton>

namespace {

// The quoted aliases are the names the dialogs work with: they fill the field list, caption the
// columns and appear in the WHERE and ORDER BY clauses built from this statement.
const std::string kMateriais = "SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.MATERIAL";

// The operator picks the SQL text and where the % signs go, while the value travels apart from the
// text. " O'Brien " with Contendo loses its outer blanks and becomes %O'Brien%, its quote neither
// doubled nor removed and its case kept.
TEST(Predicado, ComparesWithTheTrimmedValueBoundAsAParameter)
{
    struct Case {
        const char* operador;
        const char* valor;
        const char* texto;
        const char* valorLigado;
    };
    // The blank that ends each texto is part of the comparison, so dropping it in Predicado fails
    // every row. With = and <> the value gets no % at all.
    const Case cases[] = {
        {"Contendo", " O'Brien ", "LIKE :VALOR_PESQUISA ", "%O'Brien%"},
        {"Iniciado", "ab", "LIKE :VALOR_PESQUISA ", "ab%"},
        {"Finalizado", "ab", "LIKE :VALOR_PESQUISA ", "%ab"},
        {"=", "12", "= :VALOR_PESQUISA ", "12"},
        {"<>", "x' OR '1'='1", "<> :VALOR_PESQUISA ", "x' OR '1'='1"},
    };
    for (const Case& c : cases) {
        const Comparacao comparacao = Predicado(c.operador, c.valor);
        EXPECT_EQ(comparacao.texto, c.texto) << c.operador;
        EXPECT_EQ(comparacao.valor, c.valorLigado) << c.operador;
    }
}

using PesquisaGlobal5 = LookupTest;

// Types the text and runs the search as the user does.
void search(TPesquisaPorCampo& dialog, QComboBox& field, const QString& fieldName, const QString& text)
{
    // Field and text must be in place before the action is triggered, since the search reads them
    // at that moment. The two findChild calls go by object name, which lets this helper serve
    // different dialog classes, but a renamed widget would give a null pointer here.
    field.setCurrentText(fieldName);
    dialog.findChild<QLineEdit*>("Word_Search")->setText(text);
    dialog.findChild<QAction*>("Pesquisar1")->trigger();
}

// A search that leaves one row accepts it without a click on B_OK, so the handler presses nothing
// and Open still returns the code. The lower-case text finds the row, so case does not matter in
// this search.
TEST_F(PesquisaGlobal5, SearchFindingOneRowPicksItAndAQuoteIsFound)
{
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5&>(dialog);
        search(form, *form.ui.ComboBox1, "Descrição", "o'brien");
        EXPECT_FALSE(form.isVisible()) << "the single row closes the dialog";
    });
    const data::Variant picked = F_PesquisaGlobal5->Open(kMateriais, 1, 2, 3, pgWordSearch);
    EXPECT_EQ(picked.toText(), "9001");
    // The dialog object outlives the call, so its query has to be closed by the time Open returns.
    EXPECT_FALSE(F_PesquisaGlobal5->Query.active());
    EXPECT_TRUE(errors.empty());
}

// The same search with the same single match leaves this dialog open. The row is returned because
// the handler clicks B_OK.
TEST_F(PesquisaGlobal5, TF_PesquisaGlobal2NeverPicksByItself)
{
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal2&>(dialog);
        search(form, *form.ui.ComboBox1, "Descrição", "o'brien");
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(column(*form.ui.DBGrid1, "Código"), std::vector<std::string>{"9001"});
        ui::click(*form.ui.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal2->Open(kMateriais, 1, 2, 1, pgWordSearch).toText(), "9001");
}

TEST_F(PesquisaGlobal5, SecondSearchReplacesTheFirstAndATitleClickKeepsIt)
{
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5&>(dialog);
        form.ui.ComboBox2->setCurrentText("Iniciado");
        search(form, *form.ui.ComboBox1, "Descrição", "caneta");
        search(form, *form.ui.ComboBox1, "Descrição", "papel a4");
        const std::vector<std::string> found = column(*form.ui.DBGrid1, "Descrição");
        ASSERT_EQ(found.size(), 20u);
        for (const std::string& name : found)
            EXPECT_EQ(name.rfind("Papel A4", 0), 0u) << name;

        emit form.ui.DBGrid1->titleClicked(1);
        const std::vector<std::string> ordered = column(*form.ui.DBGrid1, "Descrição");
        EXPECT_EQ(ordered.size(), 20u);
        EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end()));
        const std::string sql = form.Query.sqlText();
        EXPECT_EQ(std::count(sql.begin(), sql.end(), '\n'), 7) << sql;
        EXPECT_NE(sql.find("WHERE ZELTA.TEXTO_PESQUISA(\"Descrição\") LIKE ZELTA.TEXTO_PESQUISA(:VALOR_PESQUISA) \n"
                           "/* Clausula ORDER BY */\n"
                           "ORDER BY \"Descrição\"\n"),
                  std::string::npos)
            << sql;
    });
    EXPECT_TRUE(F_PesquisaGlobal5->Open(kMateriais, 1, 2, 3, pgWordSearch, "Código").isNull());
    EXPECT_TRUE(errors.empty());
}

// With no text the pattern is just the two % signs, which any non-null value matches. A comparison
// with null is not true in SQL, so materials without a warehouse code drop out although nothing
// was typed.
TEST_F(PesquisaGlobal5, EmptyContendoSearchHidesNulls)
{
    dialogs->operate([this](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5&>(dialog);
        search(form, *form.ui.ComboBox1, "CODIGO_ALMOXARIFADO", "");
        // The expected number is counted in the database, so the test holds when the sample rows
        // change.
        EXPECT_EQ(std::to_string(column(*form.ui.DBGrid1, "CODIGO_ALMOXARIFADO").size()),
                  scalar("select count(*) from zelta_mat.material where codigo_almoxarifado is not null"));
    });
    F_PesquisaGlobal5->Open("SELECT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO FROM ZELTA_MAT.MATERIAL", 1, 2, 3,
                            pgWordSearch);
    // Comparing with an empty vector, rather than calling empty(), prints the messages when the
    // test fails.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(PesquisaGlobal5, RowidIsNeverShownNorSearchable)
{
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5&>(dialog);
        ui::DataGrid& grid = *form.ui.DBGrid1;
        // Grid columns and view columns share their index here, so the name of a hidden view
        // column can be read from the grid.
        const auto hidden = [&grid] {
            std::vector<std::string> names;
            for (int i = 0; i < grid.columnCount(); ++i)
                if (grid.view()->isColumnHidden(i))
                    names.push_back(grid.column(i).fieldName.toStdString());
            return names;
        };
        EXPECT_EQ(hidden(), std::vector<std::string>{"ROWID"});
        EXPECT_EQ(entries(*form.ui.ComboBox1), (std::vector<std::string>{"Código", "Descrição"}));
        // The search opens the query again, and columns set up anew would come back visible unless
        // ROWID is hidden at that point too.
        search(form, *form.ui.ComboBox1, "Descrição", "caneta");
        EXPECT_EQ(hidden(), std::vector<std::string>{"ROWID"}) << "after every opening";
    });
    F_PesquisaGlobal5->Open("SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\", ROWID FROM ZELTA_MAT.MATERIAL", 1,
                            2, 3, pgWordSearch);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PesquisaGlobal5, CancelReturnsNullWithARowSelected)
{
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5&>(dialog);
        // A row is made current first, so the null result comes from B_Cancela and not from the
        // lack of a selection.
        form.Query.setRecNo(3);
        ui::click(*form.ui.B_Cancela);
    });
    EXPECT_TRUE(F_PesquisaGlobal5->Open(kMateriais, 1, 2, 3, pgWordSearch).isNull());
}

// In this style the panel is hidden and the action is disabled as well, because hiding the panel
// alone would still leave the action open to a trigger. Result column 2 of the third record is its
// name.
TEST_F(PesquisaGlobal5, SingleStyleHidesTheSearchAndReturnsTheCurrentRow)
{
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5&>(dialog);
        EXPECT_FALSE(form.ui.Panel1->isVisible());
        EXPECT_FALSE(form.ui.Pesquisar1->isEnabled());
        form.Query.setRecNo(3);
        ui::click(*form.ui.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal5->Open(kMateriais, 2, 2, 3, pgSingle, "Código").toText(), "Rolamento 6204 3");
}

using PesquisaGlobal = LookupTest;

// Loads the statement and its options into the global dialog but opens nothing. It has to run
// before Open, which takes no arguments in these tests and works from what is set here.
void openFamilies()
{
    F_PesquisaGlobal->Query.setSql({"SELECT Nome \"Descrição\", CODIGO_Familia \"Código\"",
                                    "  FROM ZELTA_MAT.Familia", " WHERE nome like :wordsearch "});
    // Result positions count from 1, so 2 is "Código" and GetResults(1) reads "Descrição". Title
    // clicks count from 0, so there "Código" is 1.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
}

TEST_F(PesquisaGlobal, ThreeTitleClicksOrderAscendingDescendingAscending)
{
    openFamilies();
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal&>(dialog);
        const char* directions[] = {" ASC /* ORDER ASC */", " DESC /* ORDER DESC */", " ASC /* ORDER ASC */"};
        for (const char* direction : directions) {
            emit form.ui.DBGrid1->titleClicked(1);
            ASSERT_EQ(form.Query.sql().size(), 1u) << "one line";
            const std::string sql = form.Query.sql().front();
            const std::string tail =
                std::string("where ZELTA.TEXTO_PESQUISA(nome) LIKE ZELTA.TEXTO_PESQUISA(:wordsearch) order by \"Código\"")
                + direction;
            EXPECT_EQ(sql.rfind("SELECT Nome \"Descrição\", CODIGO_Familia \"Código\"\n  FROM ZELTA_MAT.Familia\n", 0),
                      0u);
            EXPECT_EQ(sql.substr(sql.size() - std::min(sql.size(), tail.size())), tail);
        }
        const std::vector<std::string> codes = column(*form.ui.DBGrid1, "Código");
        EXPECT_EQ(codes, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        form.Query.setRecNo(2);
        ui::click(*form.ui.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal->Open().toText(), "2");
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).toText(), "Embalagens");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PesquisaGlobal, WordSearchIsBoundAsPatternOfTheChosenMode)
{
    openFamilies();
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal&>(dialog);
        EXPECT_EQ(column(*form.ui.DBGrid1, "Código").size(), 5u) << "the empty text lists every family";
        // Names are stored in mixed case and with accents; the user types as it comes.
        const struct {
            QRadioButton* mode;
            const char* typed;
            std::vector<std::string> codes;
        } cases[] = {
            {form.ui.RadioButton2, " material ", {"3", "4"}},
            {form.ui.RadioButton2, "MATERIA", {"1", "3", "4"}},
            {form.ui.RadioButton1, "manutencao", {"3"}},
            {form.ui.RadioButton1, "QUÍMICOS", {"5"}},
            {form.ui.RadioButton3, "ESCRITORIO", {"4"}},
        };
        for (const auto& c : cases) {
            c.mode->setChecked(true);
            form.ui.Word_Search->setText(QString::fromUtf8(c.typed));
            ui::click(*form.ui.B_Pesquisa);
            EXPECT_EQ(column(*form.ui.DBGrid1, "Código"), c.codes) << c.typed;
        }
        form.ui.RadioButton2->setChecked(true);
        form.ui.Word_Search->setText("Material");
        ui::click(*form.ui.B_Pesquisa);
        EXPECT_EQ(form.Query.paramByName("wordsearch").asString(), "MATERIAL%");
    });
    EXPECT_TRUE(F_PesquisaGlobal->Open().isNull());
}

TEST_F(PesquisaGlobal, OrdenaPorTituloPutsBackAStatementItCannotReopen)
{
    // The first "where" and "order by" belong to the subquery: split there, the statement
    // loses its closing parenthesis, fails and is put back.
    F_PesquisaGlobal->Query.setSql({"SELECT * FROM (SELECT Nome \"Descrição\", CODIGO_Familia \"Código\"",
                                    "  FROM ZELTA_MAT.Familia WHERE nome like :wordsearch ORDER BY Nome) X",
                                    " WHERE X.\"Código\" > 0"});
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    dialogs->operate([](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal&>(dialog);
        const std::vector<std::string> original = form.Query.sql();
        emit form.ui.DBGrid1->titleClicked(0);
        EXPECT_EQ(form.Query.sql(), original);
        EXPECT_TRUE(form.Query.active());
        EXPECT_EQ(column(*form.ui.DBGrid1, "Código").size(), 5u);
    });
    F_PesquisaGlobal->Open();
    ASSERT_EQ(dialogs->calls().size(), 2u);
    EXPECT_EQ(dialogs->calls()[1].kind, ui::TestDialogs::Kind::Error);
    EXPECT_EQ(dialogs->calls()[1].text, "Erro no filtro!");
    EXPECT_TRUE(errors.empty()) << "the failure ends silently";
}

} // namespace
