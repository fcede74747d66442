#include "platform/data/Database.h"
#include "platform/data/DataSource.h"
#include "platform/data/EAbort.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "platform/ui/grid/GridRoles.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// The column name is derived from the field, so ID gives colID.
ui::GridColumn column(const QString& field, const QString& caption, int width = 80)
{
    ui::GridColumn result;
    result.name = "col" + field;
    result.fieldName = field;
    result.caption = caption;
    result.width = width;
    return result;
}

// A database folder of its own with a table of items, a query on it and a grid over
// the query, shown offscreen.
class GridTest : public testing::Test {
protected:
    GridTest()
    {
        // mkdtemp writes the unique suffix over the six X characters in place, so it needs a
        // modifiable string, and the finished path is read back from that string.
        std::string pattern = (std::filesystem::temp_directory_path() / "grid_test_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        connection_ = sql::Connection::openFolder(folder_.string(), "TESTE");
        database_.attach(connection_);
        connection_->execute("create table item (id integer, nome varchar2(40), familia varchar2(20), "
                             "grupo varchar2(20), seleciona number, tipo number, ativo number)");
        // The handler keeps a pointer to this fixture, so the destructor has to remove it again.
        ui::Application::instance().setExceptionHandler(
            [this](const std::exception& error) { errors_.push_back(error.what()); });
    }

    ~GridTest() override
    {
        // Taken down from the user to the used: the grid reads the query, and the query needs the
        // connection. The folder goes last, once the connection has been released.
        grid_.reset();
        query_.close();
        database_.close();
        connection_.reset();
        ui::Application::instance().setExceptionHandler({});
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Item i (from 1) is in family F(i/10) and group G(i/5 % 2); every seventh has no name.
    void addItems(int count)
    {
        // One transaction covers the whole batch, which keeps even the 100000 rows of the largest
        // test quick to insert.
        connection_->begin();
        sql::Statement insert = connection_->prepare(
            "insert into item (id, nome, familia, grupo, seleciona, tipo, ativo) "
            "values (:id, :nome, :familia, :grupo, 0, :tipo, :ativo)");
        for (int id = 1; id <= count; ++id) {
            insert.bind("id", std::int64_t{id});
            insert.bind("nome", id % 7 == 0 ? sql::Value() : sql::Value("Item " + std::to_string(id)));
            insert.bind("familia", "F" + std::to_string(id / 10));
            // Division comes first, then the remainder: id 12 gives 2 and so G0, id 17 gives 3 and
            // so G1.
            insert.bind("grupo", "G" + std::to_string(id / 5 % 2));
            insert.bind("tipo", std::int64_t{id % 2});
            insert.bind("ativo", std::int64_t{id % 3 == 0 ? 0 : 1});
            insert.step();
            // Makes the prepared statement ready to run again with the next row's values.
            insert.reset();
        }
        connection_->commit();
    }

    void openItems()
    {
        // The order by id makes positions predictable: grid row n holds item n + 1 as long as
        // nothing is grouped.
        query_.setSqlText("select id, nome, familia, grupo, seleciona, tipo, ativo from item order by id");
        query_.open();
    }

    // Columns 0, 1 and 2 are ID, NOME and FAMILIA, and a column added later by a test starts at 3.
    // The reference stays valid until grid_ is replaced or reset.
    ui::DataGrid& showGrid()
    {
        grid_ = std::make_unique<ui::DataGrid>();
        grid_->addColumn(column("ID", "Código", 60));
        grid_->addColumn(column("NOME", "Nome", 120));
        grid_->addColumn(column("FAMILIA", "Família"));
        grid_->setDataSource(&source_);
        grid_->resize(500, 300);
        grid_->show();
        // Lets the pending show and layout events run, so that positions and sizes read afterwards
        // are real.
        QApplication::processEvents();
        return *grid_;
    }

    QAbstractItemModel& viewModel() { return *grid_->view()->model(); }

    // Addresses the top level of the model the view uses. Once the grid is grouped, these rows are
    // the outer groups and not records.
    QModelIndex cell(int row, int column) { return viewModel().index(row, column); }

    void clickCell(const QModelIndex& index)
    {
        // The click needs a position inside the viewport, so the cell is scrolled into view before
        // its rectangle is taken.
        grid_->view()->scrollTo(index);
        QTest::mouseClick(grid_->view()->viewport(), Qt::LeftButton, {},
                          grid_->view()->visualRect(index).center());
    }

    int visibleRows()
    {
        int rows = 0;
        // Walks down through whatever is expanded, so group rows and records both count, even
        // those scrolled out of the viewport. Children of a collapsed group are skipped, and an
        // empty model gives 0.
        for (QModelIndex index = cell(0, 0); index.isValid(); index = grid_->view()->indexBelow(index))
            ++rows;
        return rows;
    }

    std::filesystem::path folder_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};
    data::Query query_;
    // Holds a pointer to query_ and is therefore declared after it, which also means it is
    // destroyed first.
    data::DataSource source_{&query_};
    std::unique_ptr<ui::DataGrid> grid_;
    std::vector<std::string> errors_;
};

TEST_F(GridTest, LargeQueryFetchesOnlyWhatIsShown)
{
    addItems(100000);
    openItems();
    ui::DataGrid& grid = showGrid();

    // Far below the 100000 rows in the table: opening and showing must not read the whole result.
    EXPECT_LT(query_.fetchedRowCount(), 1000u);
    EXPECT_EQ(cell(0, 1).data().toString().toStdString(), "Item 1");
    const std::size_t firstScreen = query_.fetchedRowCount();

    // The bottom is that of the rows fetched so far, so reaching it asks for a further batch and
    // not for the end of the table.
    grid.view()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(query_.fetchedRowCount(), firstScreen);
    EXPECT_LT(query_.fetchedRowCount(), 2000u);
    // The model reports the rows read up to now, not the size of the full result.
    EXPECT_EQ(std::size_t(grid.model()->rowCount()), query_.fetchedRowCount());
}

TEST_F(GridTest, CurrentRowFollowsTheCursorBothWays)
{
    addItems(1000);
    openItems();
    ui::DataGrid& grid = showGrid();

    // Record 10 is row 9; the opposite direction below takes row 20 to record 21.
    query_.setRecNo(10);
    EXPECT_EQ(grid.view()->currentIndex().row(), 9);

    grid.view()->setCurrentIndex(cell(20, 1));
    EXPECT_EQ(query_.recNo(), 21u);

    // Beyond the rows on show: the grid takes in what the cursor read.
    query_.last();
    EXPECT_EQ(grid.model()->rowCount(), 1000);
    EXPECT_EQ(grid.view()->currentIndex().row(), 999);
}

TEST_F(GridTest, CheckBoxColumnPostsEachClickAtOnce)
{
    addItems(10);
    // With cached updates a post goes to the query's cache, which is why updatesPending is true
    // after the click although the query is back in Browse.
    query_.setCachedUpdates(true);
    openItems();
    ui::DataGrid& grid = showGrid();
    ui::GridColumn box = column("SELECIONA", "");
    box.kind = ui::ColumnKind::CheckBox;
    const int boxColumn = grid.addColumn(box);
    QSignalSpy edited(&grid, &ui::DataGrid::cellEdited);

    // One click selects the row, changes the value and posts it, so the signal count, the record
    // number, the state and the value can all be checked after it.
    clickCell(cell(2, boxColumn));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toInt(), boxColumn);
    EXPECT_EQ(query_.recNo(), 3u);
    EXPECT_EQ(query_.state(), data::DataSetState::Browse);
    EXPECT_EQ(query_.fieldByName("SELECIONA").asString(), "1");
    EXPECT_TRUE(query_.updatesPending());
    EXPECT_EQ(cell(2, boxColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // The same box toggles back, from 1 to 0.
    clickCell(cell(2, boxColumn));
    EXPECT_EQ(query_.fieldByName("SELECIONA").asString(), "0");

    // A refused post leaves the row as it was and the query out of edit.
    query_.beforePost = [](data::Query&) { throw data::EAbort(); };
    clickCell(cell(4, boxColumn));
    EXPECT_EQ(query_.state(), data::DataSetState::Browse);
    EXPECT_EQ(query_.fieldByName("SELECIONA").asString(), "0");
    EXPECT_TRUE(errors_.empty());

    // The hook is removed first, so that only the read-only setting can keep the next click from
    // changing the value.
    query_.beforePost = nullptr;
    grid.setReadOnly(true);
    clickCell(cell(5, boxColumn));
    EXPECT_EQ(query_.fieldByName("SELECIONA").asString(), "0");
}

// The form's handlers may ask the user something (a nested event loop) or read the rows
// again (destroying every editor), so a cell typed into posts only once its editor closed.
TEST_F(GridTest, TypedCellPostsAfterItsEditorClosed)
{
    addItems(5);
    query_.setCachedUpdates(true);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.setPostTypedAtOnce(true);
    grid.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.window()));
    std::vector<std::string> posted;
    bool editorOpenAtPost = false;
    const auto editorOpen = [&] {
        const auto editors = grid.view()->viewport()->findChildren<QLineEdit*>();
        return std::any_of(editors.begin(), editors.end(), [](QLineEdit* editor) { return editor->isVisible(); });
    };
    query_.beforePost = [&](data::Query& query) {
        editorOpenAtPost = editorOpenAtPost || editorOpen();
        if (query.fieldByName("NOME").asString() == "XX") {
            query.cancel();
            throw data::EAbort();
        }
    };
    query_.afterPost = [&](data::Query& query) {
        posted.push_back(query.fieldByName("NOME").asString());
        const data::Variant id = query.fieldByName("ID").value();
        query.close();
        query.open();
        query.locate("ID", {id});
    };
    const auto typeInto = [&](const QModelIndex& index, const QString& text) {
        grid.view()->setCurrentIndex(index);
        QTest::keyClick(grid.view(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "F2 opens the cell's editor";
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };

    typeInto(cell(1, 1), "XX");
    EXPECT_FALSE(editorOpenAtPost);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(query_.state(), data::DataSetState::Browse);
    EXPECT_EQ(query_.fieldByName("NOME").asString(), "Item 2") << "the refused text is gone";

    typeInto(cell(2, 1), "Arruela");
    EXPECT_FALSE(editorOpenAtPost);
    EXPECT_EQ(posted, std::vector<std::string>{"Arruela"});
    EXPECT_EQ(query_.recNo(), 3u) << "the grid stays on the row it read again";
    EXPECT_EQ(grid.view()->currentIndex().row(), 2);
    EXPECT_FALSE(editorOpen());
    EXPECT_TRUE(errors_.empty());
}

// The refusal as users meet it: a real message box, with its own event loop, shown by
// the row's post after a cell was typed into, then the rows read again.
TEST_F(GridTest, AMessageBoxFromTheTypedRowsPostLeavesTheGridWhole)
{
    addItems(5);
    query_.setCachedUpdates(true);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.setPostTypedAtOnce(true);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    answer.start(20);
    int refusals = 0;
    query_.beforePost = [&](data::Query& query) {
        if (query.fieldByName("NOME").asString() != "XX")
            return;
        ++refusals;
        ui::QtDialogs().error("Linha não encontrada");
        query.cancel();
        throw data::EAbort();
    };
    std::vector<std::string> posted;
    query_.afterPost = [&](data::Query& query) {
        posted.push_back(query.fieldByName("NOME").asString());
        const data::Variant id = query.fieldByName("ID").value();
        query.close();
        query.open();
        query.locate("ID", {id});
    };
    for (const char* typed : {"XX", "Arruela"}) {
        grid.window()->activateWindow(); // the box took the activation
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.window()));
        grid.view()->setFocus();
        grid.view()->setCurrentIndex(cell(1, 1));
        QTest::keyClick(grid.view(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(100);
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(posted, std::vector<std::string>{"Arruela"});
    EXPECT_EQ(query_.state(), data::DataSetState::Browse);
    EXPECT_EQ(query_.recNo(), 2u);
    EXPECT_TRUE(grid.isVisible());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(GridTest, RefusedPostKeepsTheGridOnTheEditedRow)
{
    addItems(10);
    query_.setCachedUpdates(true);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.view()->setCurrentIndex(cell(1, 1));
    query_.edit();
    query_.fieldByName("NOME").setAsString("");
    // The hook refuses the post for as long as NOME is null, so the row cannot be left by moving
    // away.
    query_.beforePost = [](data::Query& query) {
        if (query.fieldByName("NOME").isNull())
            throw data::EAbort();
    };

    // Moving to another row makes the query post the open edit first. The refusal keeps the cursor
    // on record 2, and the view has to return from row 5 to row 1 to match it. Unlike a refused
    // check box click, the edit stays open.
    grid.view()->setCurrentIndex(cell(5, 1));

    EXPECT_EQ(query_.recNo(), 2u);
    EXPECT_EQ(query_.state(), data::DataSetState::Edit);
    EXPECT_EQ(grid.view()->currentIndex().row(), 1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(GridTest, AutomaticColumnsFollowTheQueryFields)
{
    addItems(3);
    // The quoted aliases keep their case and accents and serve as captions. The unquoted names of
    // the second query come back in capitals, as NOME.
    query_.setSqlText("select id \"Código\", nome \"Descrição\" from item");
    query_.open();
    grid_ = std::make_unique<ui::DataGrid>();
    ui::DataGrid& grid = *grid_;
    // This grid is built without showGrid, since that helper adds fixed columns. The query is
    // already open, so attaching the source is enough to create the columns.
    grid.setAutoColumns(true);
    grid.setDataSource(&source_);

    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.column(0).caption.toStdString(), "Código");
    EXPECT_EQ(cell(0, 1).data().toString().toStdString(), "Item 1");

    // A different field list replaces the columns: two become three, without the source being
    // attached again.
    query_.setSqlText("select familia, grupo, nome from item");
    query_.open();
    ASSERT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.column(2).fieldName.toStdString(), "NOME");
    EXPECT_EQ(cell(0, 0).data().toString().toStdString(), "F0");

    // Same fields again: the form's settings stay.
    grid.setColumnVisible(0, false);
    query_.close();
    query_.open();
    EXPECT_TRUE(grid.view()->isColumnHidden(0));
}

TEST_F(GridTest, TitleClickNamesTheColumn)
{
    addItems(5);
    openItems();
    ui::DataGrid& grid = showGrid();
    QSignalSpy clicked(&grid, &ui::DataGrid::titleClicked);
    QHeaderView* header = grid.view()->header();

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));

    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
    EXPECT_EQ(grid.column(1).fieldName.toStdString(), "NOME");
}

TEST_F(GridTest, GroupsExpandAndCollapseAll)
{
    addItems(29);  // families F0 to F2, two groups each
    query_.setCachedUpdates(true);
    openItems();
    ui::DataGrid& grid = showGrid();
    // Nests two levels: families at the top, groups below them, and records as children of the
    // groups.
    grid.setGrouping({{"FAMILIA", "Família"}, {"GRUPO", "Grupo"}});

    ASSERT_EQ(viewModel().rowCount(), 3);
    EXPECT_EQ(cell(0, 0).data().toString().toStdString(), "Família : F0");
    EXPECT_TRUE(cell(0, 0).data(ui::GroupRowRole).toBool());
    EXPECT_EQ(viewModel().headerData(1, Qt::Horizontal).toString().toStdString(), "Nome");
    EXPECT_EQ(visibleRows(), 3);

    grid.expandAll();
    // Three families, two groups in each and 29 records make 38 rows.
    EXPECT_EQ(visibleRows(), 3 + 6 + 29);

    grid.collapseAll();
    EXPECT_EQ(visibleRows(), 3);

    // Rows of a group keep their cursor link.
    grid.expandAll();
    const QModelIndex f1 = cell(1, 0);
    const QModelIndex g1 = viewModel().index(0, 0, f1);
    // The path runs from family F1 through its first group to that group's first record, which is
    // item 10. Selecting it must move the cursor there although its row number inside the group is
    // 0.
    grid.view()->setCurrentIndex(viewModel().index(0, 1, g1));
    EXPECT_EQ(query_.fieldByName("FAMILIA").asString(), "F1");

    // A post regroups the rows; open groups stay open, closed ones closed.
    grid.view()->collapse(cell(2, 0));
    query_.edit();
    query_.fieldByName("NOME").setAsString("Outro");
    query_.post();
    // From 38 rows, the two groups and ten records under F2 drop out, which leaves 26.
    EXPECT_EQ(visibleRows(), 3 + 6 + 29 - 2 - 10);  // F2 hides its two groups and ten rows
    EXPECT_EQ(query_.fieldByName("FAMILIA").asString(), "F1");
}

// Whether any pixel of the rectangle is dark enough to be text or an arrow.
bool paintsSomething(const QImage& image, const QRect& rect)
{
    // Both limits are inclusive because bottom() and right() name the last pixel inside the
    // rectangle. Grey runs from 0 to 255, so 128 splits it in the middle, and one dark pixel is
    // enough.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST_F(GridTest, GroupRowsShowTheirCaptionWithTheFirstColumnHidden)
{
    addItems(29);
    openItems();
    ui::DataGrid& grid = showGrid();
    // Group captions and arrows normally sit in the first column, so hiding it is what puts them
    // at risk.
    grid.setColumnVisible(0, false);
    grid.setGrouping({{"FAMILIA", "Família"}, {"GRUPO", "Grupo"}});
    grid.expandAll();
    QApplication::processEvents();

    const QImage shown = grid.view()->viewport()->grab().toImage();
    // Column 1 is used because a hidden column has no visible rectangle. The parent of the inner
    // group is still addressed through column 0.
    const QModelIndex family = cell(0, 1);
    const QModelIndex group = viewModel().index(0, 1, cell(0, 0));
    for (const QModelIndex& caption : {family, group}) {
        const QRect row = grid.view()->visualRect(caption);
        ASSERT_TRUE(row.isValid());
        // The strip spans the full width of the viewport, so the check does not depend on where in
        // the row the caption is painted.
        EXPECT_TRUE(paintsSomething(shown, QRect(0, row.top(), shown.width(), row.height()))) << "blank group row";
    }
    EXPECT_EQ(grid.view()->treePosition(), 1);

    // The arrow in the first visible column opens and closes the group.
    grid.collapseAll();
    // Taken again after the collapse, since closing the groups changes the layout.
    const QRect row = grid.view()->visualRect(family);
    // The arrow of a top-level row occupies the first indentation step, so half a step from the
    // column's left edge is its centre.
    const int arrow = grid.view()->header()->sectionViewportPosition(1) + grid.view()->indentation() / 2;
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, QPoint(arrow, row.center().y()));
    EXPECT_TRUE(grid.view()->isExpanded(cell(0, 0)));
}

TEST_F(GridTest, CaptionChangeReachesTheHeaderOfAGroupedGrid)
{
    addItems(10);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.setGrouping({{"FAMILIA", "Família"}});
    // Created after the grouping, so that it watches the model the view is using from then on.
    QSignalSpy repaint(grid.view()->model(), &QAbstractItemModel::headerDataChanged);

    grid.setColumnCaption(1, "Nombre");

    EXPECT_GE(repaint.count(), 1);
    EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Nombre");
}

TEST_F(GridTest, RowsBeyondTheOneBeingInsertedNeverTakeTyping)
{
    addItems(3);
    query_.setCachedUpdates(true);
    openItems();
    ui::DataGrid& grid = showGrid();
    // Limits typing to a row that is being inserted, so before the append even a stored row in an
    // editable query refuses it.
    grid.setEditsNewRowOnly(true);
    const auto editable = [&](int row) { return bool(viewModel().flags(cell(row, 1)) & Qt::ItemIsEditable); };
    EXPECT_FALSE(editable(0));

    query_.append();
    // The new row's place is taken from the cursor, with one subtracted to turn a record number
    // into a row.
    const int inserted = int(query_.recNo()) - 1;
    EXPECT_TRUE(editable(inserted));
    EXPECT_FALSE(editable(0));

    // Leaving the untouched new row cancels it; the stored rows stay closed to typing.
    clickCell(cell(0, 1));
    EXPECT_NE(query_.state(), data::DataSetState::Insert);
    // Checks whatever rows are left after the cancel, so no stored row may have become editable on
    // the way.
    for (int row = 0; row < viewModel().rowCount(); ++row)
        EXPECT_FALSE(editable(row)) << row;
}

TEST_F(GridTest, NavigatorInformsTheRecordAndLoadingTextShowsWhileOpening)
{
    addItems(12);
    ui::DataGrid& grid = showGrid();
    grid.setNavigatorInfoVisible(true);
    grid.setLoadingText("Carregando dados, aguarde...");
    QString duringOpen;
    // The hook runs in the middle of opening, the one moment at which the text can be observed,
    // because openItems returns only when loading is over.
    query_.beforeOpen = [&](data::Query&) { duringOpen = grid.loadingTextShown(); };
    {
        // The loading text lasts as long as this object: the inner block ends right after the
        // open, and the text is empty again from there.
        ui::GridLoading loading(grid);
        openItems();
    }
    EXPECT_EQ(duringOpen.toStdString(), "Carregando dados, aguarde...");
    EXPECT_TRUE(grid.loadingTextShown().isEmpty());

    query_.setRecNo(3);
    EXPECT_EQ(grid.navigatorInfo().toStdString(), "Registro 3 de 12");
}

TEST_F(GridTest, FooterCountsNonNullValuesWithItsFormat)
{
    // Every seventh item has no name, so 1400 rows leave 1200 values to count.
    addItems(1400);  // 200 of them without a name
    openItems();
    ui::DataGrid& grid = showGrid();

    // The text before the comma is printed as it stands, and ,0 asks for a whole number with
    // grouped thousands: 1200 becomes 1.200.
    grid.addFooterCount(1, "Total:,0");
    EXPECT_EQ(grid.footerText(1).toStdString(), "Total:1.200");

    query_.close();
    // Nine rows match and item 7 has no name, so the count is 8. The footer has to follow the
    // reopened query by itself.
    query_.setSqlText("select id, nome, familia from item where id < 10");
    query_.open();
    EXPECT_EQ(grid.footerText(1).toStdString(), "Total:8");
}

TEST_F(GridTest, EnterMovesToTheNextVisibleColumnAndWraps)
{
    addItems(3);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.addColumn(column("GRUPO", "Grupo"));
    // Leaves 0, 1 and 3 visible, so Enter has to step from 1 over 2 to 3, and from 3 back to 0.
    grid.setColumnVisible(2, false);

    struct Case {
        int from;
        int to;
    };
    for (const Case& step : {Case{0, 1}, Case{1, 3}, Case{3, 0}}) {
        grid.view()->setCurrentIndex(cell(1, step.from));
        QTest::keyClick(grid.view(), Qt::Key_Return);
        EXPECT_EQ(grid.selectedColumn(), step.to) << "from column " << step.from;
        // Wrapping stays on the same row and does not go down to the next record.
        EXPECT_EQ(grid.view()->currentIndex().row(), 1);
    }
}

TEST_F(GridTest, ColumnLayoutShowsWhatTheGridShows)
{
    addItems(3);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.setColumnVisible(2, false);
    grid.setColumnWidth(1, 150);
    // Only the visual order changes: NOME is now shown first but keeps its logical index 1. The
    // layout follows the visual order.
    grid.view()->header()->moveSection(1, 0);

    const std::vector<ui::ColumnLayout> layout = grid.columnLayout();

    ASSERT_EQ(layout.size(), 3u);
    EXPECT_EQ(layout[0].title.toStdString(), "Nome");
    EXPECT_EQ(layout[0].width, 150);
    // The mask drops the vertical flags, so only left or right is compared: text to the left,
    // numbers to the right.
    EXPECT_EQ(layout[0].alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(layout[1].fieldName.toStdString(), "ID");
    EXPECT_EQ(layout[1].alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(layout[2].visible);
    // The header gives a hidden section the size 0, so the width has to come from the column's own
    // setting.
    EXPECT_EQ(layout[2].width, grid.column(2).width) << "a hidden column keeps its width";
}

TEST_F(GridTest, AutomaticWidthSharesTheViewAmongVisibleColumns)
{
    addItems(3);
    openItems();
    ui::DataGrid& grid = showGrid();  // widths 60, 120 and 80
    grid.setColumnVisible(1, false);
    grid.setAutoColumnWidth(true);

    const int available = grid.view()->viewport()->width();
    QHeaderView* header = grid.view()->header();
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(2), available);
    // The space is shared in proportion to the set widths, here 60 to 80: a view of 490 pixels
    // would give 210 and 280. Two pixels of tolerance absorb the rounding.
    EXPECT_NEAR(header->sectionSize(0) * 80.0 / 60.0, header->sectionSize(2), 2.0);

    grid.resize(grid.width() + 100, grid.height());
    // The new size reaches the view through events, so they are processed before the sections are
    // measured again.
    QApplication::processEvents();
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(2), grid.view()->viewport()->width());
}

TEST_F(GridTest, FooterWaitsForTheLastEndUpdate)
{
    addItems(10);
    query_.setCachedUpdates(true);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.addFooterCount(1, "Total:,0");
    ASSERT_EQ(grid.footerText(1).toStdString(), "Total:9");

    // The calls nest, so each beginUpdate needs its own endUpdate before the footer is refreshed.
    grid.beginUpdate();
    grid.beginUpdate();
    // Record 7 is the one without a name, so giving it one raises the count from 9 to 10.
    query_.setRecNo(7);
    query_.edit();
    query_.fieldByName("NOME").setAsString("Sétimo");
    query_.post();
    grid.endUpdate();
    // One level is still open, so the footer keeps its old count although the post is done.
    EXPECT_EQ(grid.footerText(1).toStdString(), "Total:9");
    grid.endUpdate();
    EXPECT_EQ(grid.footerText(1).toStdString(), "Total:10");
}

TEST_F(GridTest, DropDownColumnShowsAndPostsTheListKey)
{
    addItems(4);
    query_.setCachedUpdates(true);
    openItems();
    connection_->execute("create table tipo (id number, descricao varchar2(20))");
    connection_->execute("insert into tipo values (0, 'Simples')");
    connection_->execute("insert into tipo values (1, 'Prefixo 2')");
    data::Query types;
    types.setSqlText("select id, descricao from tipo order by id");
    types.open();
    ui::DataGrid& grid = showGrid();
    ui::GridColumn type = column("TIPO", "Tipo Código Barras");
    type.kind = ui::ColumnKind::LookupDropDown;
    type.lookup = {&types, "ID", "DESCRICAO"};
    const int typeColumn = grid.addColumn(type);

    EXPECT_EQ(cell(0, typeColumn).data().toString().toStdString(), "Prefixo 2");
    EXPECT_EQ(cell(1, typeColumn).data().toString().toStdString(), "Simples");

    // The user picks from the list by its texts; the key is what is posted.
    grid.view()->setCurrentIndex(cell(2, typeColumn));
    grid.view()->edit(cell(2, typeColumn));
    auto* combo = grid.view()->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText().toStdString(), "Prefixo 2");
    combo->setCurrentIndex(combo->findText("Simples"));
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();  // the post waits for the editor to close

    EXPECT_EQ(query_.recNo(), 3u);
    EXPECT_EQ(query_.state(), data::DataSetState::Browse);
    EXPECT_EQ(query_.fieldByName("TIPO").asInteger(), 0);
    EXPECT_EQ(cell(2, typeColumn).data().toString().toStdString(), "Simples");
}

TEST_F(GridTest, ButtonInsideTheCellSignalsItsColumnOnItsRow)
{
    addItems(5);
    openItems();
    ui::DataGrid& grid = showGrid();
    ui::GridColumn code = column("GRUPO", "Código");
    code.kind = ui::ColumnKind::ButtonEdit;
    const int codeColumn = grid.addColumn(code);
    QSignalSpy clicked(&grid, &ui::DataGrid::buttonClicked);

    const QRect rect = grid.view()->visualRect(cell(3, codeColumn));
    // The button sits at the right end of the cell, so four pixels in from the edge lands on it.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 4, rect.center().y()));

    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), codeColumn);
    EXPECT_EQ(query_.recNo(), 4u);

    // A read-only column has nothing to pick: no button drawn, none to click.
    grid.setColumnReadOnly(codeColumn, true);
    // The same cell is captured read-only and then editable, with nothing else changed in between,
    // so a difference between the images comes from the button.
    const QImage before = grid.view()->viewport()->grab(rect).toImage();
    grid.setColumnReadOnly(codeColumn, false);
    const QImage withButton = grid.view()->viewport()->grab(rect).toImage();
    EXPECT_NE(before, withButton);
    grid.setColumnReadOnly(codeColumn, true);
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 4, rect.center().y()));
    // The same point was clicked as before, yet the count stays at the one signal of the first
    // click.
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(GridTest, RowColorsComeFromTheCallback)
{
    addItems(4);
    openItems();
    ui::DataGrid& grid = showGrid();
    grid.setRowColors([](const ui::GridRow& row) {
        ui::RowColors colors;
        // ATIVO is not among the grid's columns: the callback can read a field of the query that
        // is not shown.
        if (row.text("ATIVO") != "1")
            colors.text = QColor(Qt::red);
        return colors;
    });

    // Only items divisible by 3 have ATIVO 0, so row 2, item 3, turns red. Where the callback sets
    // no colour, the model returns an invalid value and the view keeps its default.
    EXPECT_FALSE(cell(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(cell(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

}  // namespace
