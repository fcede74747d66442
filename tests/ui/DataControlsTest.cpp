#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/EAbort.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/sql/Connection.h"
#include "platform/ui/DataBinder.h"
#include "platform/ui/DataCheckBox.h"
#include "platform/ui/DataDateEdit.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/DataLookupComboBox.h"
#include "platform/ui/DataMemo.h"
#include "platform/ui/DataNumEdit.h"
#include "platform/ui/DataRadioGroup.h"
#include "platform/ui/DataSpinEdit.h"
#include "platform/ui/TestDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

using Kind = ui::TestDialogs::Kind;

// A real database with a small table, a cached query over it and a window to hold
// the controls under test.
class DataControlsTest : public ::testing::Test {
protected:
    DataControlsTest()
        : previousDialogs_(ui::installDialogs(std::make_unique<ui::TestDialogs>()))
    {
        connection_ = sql::Connection::open(folder_.filePath("MAIN.db").toStdString(), {}, "TESTE");
        // Row 1 fills every column; rows 2 to 4 are null from HORA onwards, and the TIPO of row 3
        // is 'X', which the radio group has no item for. Tests walk the rows in ID order, so
        // changing one changes what next() is expected to show.
        connection_->execute(
            "CREATE TABLE ITEM (ID NUMBER PRIMARY KEY, NOME VARCHAR2(40), ATIVO NUMBER, TIPO VARCHAR2(1),"
            " HORA VARCHAR2(5), VALOR NUMBER, CODIGO_EMPRESA NUMBER, CADASTRO DATE, DIAS NUMBER, OBS VARCHAR2(200));"
            "INSERT INTO ITEM VALUES (1, 'Parafuso', 1, 'E', '06:30', 1234.5, 2, TO_DATE('15/03/2024', 'DD/MM/YYYY'), 30,"
            " 'Entrega semanal');"
            "INSERT INTO ITEM VALUES (2, 'Arruela', 0, 'V', NULL, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO ITEM VALUES (3, 'Porca', NULL, 'X', NULL, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO ITEM VALUES (4, 'Rebite', 1, 'A', NULL, NULL, NULL, NULL, NULL, NULL);"
            "CREATE TABLE EMPRESA (CODIGO_EMPRESA NUMBER, NOME VARCHAR2(40));"
            "INSERT INTO EMPRESA VALUES (1, 'Matriz');"
            "INSERT INTO EMPRESA VALUES (2, 'Filial')");
        // The queries are given no database of their own, so the connection is attached before the
        // first one opens.
        database_.attach(connection_);
        query.setSqlText("SELECT * FROM ITEM ORDER BY ID");
        // Posted changes stay in the query until applyUpdates, so a test can edit without touching
        // the table.
        query.setCachedUpdates(true);
        query.open();
        new QVBoxLayout(&window);
        other = add<QLineEdit>();
    }

    ~DataControlsTest() override { ui::installDialogs(std::move(previousDialogs_)); }

    template <typename Control>
    Control* add()
    {
        // The window owns the control through Qt's parent link, so a test deletes one itself only
        // when it must go earlier.
        auto* control = new Control(&window);
        window.layout()->addWidget(control);
        return control;
    }

    void showWithFocusOn(QWidget& control)
    {
        window.show();
        window.activateWindow();
        // A failed ASSERT ends only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        control.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &control);
    }

    void leave() { other->setFocus(); }

    // Reads the query's current record, not the table, so it sees values that are not saved yet.
    std::string stored(const char* column) const { return query.fieldByName(column).asString(); }

    ui::TestDialogs& dialogs() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }

private:
    std::unique_ptr<ui::Dialogs> previousDialogs_;
    // Members are destroyed in reverse order, so the fixture's query, database and connection
    // pointer go before the folder is removed.
    QTemporaryDir folder_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};

protected:
    data::Query query;
    data::DataSource source{&query};
    QWidget window; // after the source: the controls go first
    QLineEdit* other = nullptr;
};

TEST_F(DataControlsTest, EditWritesWhatWasTypedWhenTheFocusLeavesAndTheSaveReachesTheDatabase)
{
    auto* edit = add<ui::DataEdit>();
    edit->bind(source, "NOME");
    EXPECT_EQ(edit->text(), "Parafuso");
    showWithFocusOn(*edit);

    leave();
    EXPECT_EQ(query.state(), data::DataSetState::Browse) << "leaving without typing changes nothing";

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Prego");
    EXPECT_EQ(stored("NOME"), "Parafuso") << "nothing is written while typing";
    leave();
    EXPECT_EQ(query.state(), data::DataSetState::Edit);
    EXPECT_EQ(stored("NOME"), "Prego");

    data::UpdateSQL update;
    update.setSqlText(data::UpdateKind::Modify, "UPDATE ITEM SET NOME = :NOME WHERE ID = :OLD_ID");
    query.setUpdateObject(&update);
    // Ends the edit, and applyUpdates then runs the UPDATE above for the changed row, so the
    // update object has to be set before.
    query.post();
    query.applyUpdates();
    query.commitUpdates();
    // A second query reads the table itself; the first would show Prego from its cache even if
    // nothing had been saved.
    data::Query check;
    check.setSqlText("SELECT NOME FROM ITEM WHERE ID = 1");
    check.open();
    EXPECT_EQ(check.fieldByName("NOME").asString(), "Prego");
}

// Every control hears every field's change and picks out its own by name, in any case.
TEST_F(DataControlsTest, ControlsFollowTheChangeOfTheirOwnFieldWhateverTheCaseOfItsName)
{
    auto* nome = add<ui::DataEdit>();
    nome->bind(source, "nome");
    auto* tipo = add<ui::DataEdit>();
    tipo->bind(source, "Tipo");
    query.edit();
    query.fieldByName("NOME").setAsString("Prego");
    EXPECT_EQ(nome->text(), "Prego");
    EXPECT_EQ(tipo->text(), "E");
    query.fieldByName("TIPO").setAsString("V");
    EXPECT_EQ(tipo->text(), "V");
}

TEST_F(DataControlsTest, ExitHandlerThatFailsKeepsTheFocusAndOnlyARealErrorIsShown)
{
    struct Case {
        const char* typed;
        std::function<void()> failure;
        const char* stored;
        size_t messages;
    };
    const Case cases[] = {
        {"X", [] { throw data::EAbort(); }, "ParafusoX", 0},
        {"Y", [] { throw std::runtime_error("Atenção! Almoxarifado não localizado. Por favor verifique!"); },
         "ParafusoXY", 1},
    };
    auto* edit = add<ui::DataEdit>();
    edit->bind(source, "NOME");
    showWithFocusOn(*edit);
    // Puts the cursor at the end with nothing selected, so typing appends: X gives ParafusoX, and
    // Y in the next round gives ParafusoXY.
    edit->end(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs().clearCalls();
        int exits = 0;
        edit->onExit = [&] {
            ++exits;
            c.failure();
        };
        QTest::keyClicks(edit, c.typed);

        leave();

        EXPECT_EQ(exits, 1);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(stored("NOME"), c.stored) << "the text is written before the handler runs";
        EXPECT_EQ(dialogs().calls().size(), c.messages);
    }
}

TEST_F(DataControlsTest, CheckBoxHandlerRunsWhenTheRecordMovesWhileTheFormIsHidden)
{
    auto* box = add<ui::DataCheckBox>();
    std::vector<std::pair<bool, std::string>> seen; // (checked, stored value) as the handler saw them
    box->bind(source, "ATIVO");
    // Connected after bind, so the first loading of the value is not recorded.
    QObject::connect(box, &QCheckBox::toggled, [&](bool checked) { seen.emplace_back(checked, stored("ATIVO")); });
    ASSERT_FALSE(window.isVisible());
    ASSERT_TRUE(box->isChecked());

    query.next(); // 0
    query.next(); // null: still unchecked, no change
    query.next(); // 1

    const std::vector<std::pair<bool, std::string>> scrolled{{false, "0"}, {true, "1"}};
    EXPECT_EQ(seen, scrolled);

    seen.clear();
    box->click();
    const std::vector<std::pair<bool, std::string>> clicked{{false, "0"}};
    EXPECT_EQ(seen, clicked) << "a click has written the field when the handler runs";
    EXPECT_EQ(query.state(), data::DataSetState::Edit);
}

TEST_F(DataControlsTest, TimeMaskShowsBlankAsSpacesAndWritesWhatWasTyped)
{
    auto* edit = add<ui::DataEdit>();
    edit->setEditMask("!90:00;1; ");
    edit->bind(source, "HORA");
    EXPECT_EQ(edit->displayText(), "06:30");

    query.next();
    EXPECT_EQ(edit->displayText(), "  :  ");
    showWithFocusOn(*edit);
    leave();
    EXPECT_TRUE(query.fieldByName("HORA").isNull()) << "a blank left untouched is not written";

    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "1");
    leave();
    // Only the typed digit and the separator are stored; the positions left blank are dropped.
    EXPECT_EQ(stored("HORA"), "1:");

    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    leave();
    EXPECT_EQ(stored("HORA"), ":") << "a cleared time keeps its separator";
}

TEST_F(DataControlsTest, LookupComboShowsTheKeyFollowsTheListAndWritesTheChosenKey)
{
    data::Query companies;
    companies.setSqlText("SELECT CODIGO_EMPRESA, NOME FROM EMPRESA ORDER BY CODIGO_EMPRESA");
    data::DataSource companySource(&companies);
    companies.open();
    auto* combo = add<ui::DataLookupComboBox>();
    combo->setListSource(companySource, "CODIGO_EMPRESA", "NOME");
    combo->bind(source, "CODIGO_EMPRESA");

    EXPECT_EQ(combo->currentText(), "Filial");
    EXPECT_EQ(companies.fieldByName("CODIGO_EMPRESA").asInteger(), 2);

    combo->setKeyValue(-1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->keyValue().toInteger(), -1);

    // The close-up handler sees the row picked from the open list with the keyboard.
    combo->setKeyValue(2);
    std::vector<std::string> seenAtCloseUp;
    QObject::connect(combo, &ui::DataLookupComboBox::closeUp, [&] {
        seenAtCloseUp.push_back(combo->keyValue().toText() + " " + companies.fieldByName("NOME").asString() + " "
                                + stored("CODIGO_EMPRESA"));
    });
    showWithFocusOn(*combo);
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Up);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(seenAtCloseUp, std::vector<std::string>{"1 Matriz 1"});
    combo->setEnabled(false);
    QApplication::processEvents();
    EXPECT_EQ(seenAtCloseUp.size(), 1u) << "a list that was not open does not close up";
    EXPECT_EQ(query.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
    delete combo; // before the list source goes
}

TEST_F(DataControlsTest, ReadOnlyLookupComboKeepsItsChoice)
{
    data::Query companies;
    companies.setSqlText("SELECT CODIGO_EMPRESA, NOME FROM EMPRESA ORDER BY CODIGO_EMPRESA");
    data::DataSource companySource(&companies);
    companies.open();
    auto* combo = add<ui::DataLookupComboBox>();
    combo->setListSource(companySource, "CODIGO_EMPRESA", "NOME");
    combo->bind(source, "CODIGO_EMPRESA");
    combo->setReadOnly(true);
    showWithFocusOn(*combo);

    // Either key would choose Matriz in a combo that can be changed: Up goes from index 1 to 0,
    // and M finds it by its first letter.
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::keyClick(combo, Qt::Key_M);
    combo->showPopup();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentText(), "Filial");
    EXPECT_EQ(query.fieldByName("CODIGO_EMPRESA").asInteger(), 2);

    combo->setReadOnly(false);
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentText(), "Matriz");
    delete combo; // before the list source goes
}

TEST_F(DataControlsTest, RadioGroupShowsTheItemOfTheStoredValueAndWritesBeforeItsHandler)
{
    auto* group = add<ui::DataRadioGroup>();
    group->setItems({"Entrada", "Ajuste", "Venda"});
    // Values pair with the items by position: a stored V selects the third item, Venda, at index
    // 2.
    group->setValues({"E", "A", "V"});
    group->setColumns(3);
    group->bind(source, "TIPO");
    std::vector<std::string> seen;
    QObject::connect(group, &ui::DataRadioGroup::itemChanged, [&] { seen.push_back(stored("TIPO")); });

    EXPECT_EQ(group->itemIndex(), 0);
    query.next();
    EXPECT_EQ(group->itemIndex(), 2);
    query.next();
    EXPECT_EQ(group->itemIndex(), -1) << "a value that is no item selects none";

    // Takes the second button, Ajuste, and relies on the children standing in the order of the
    // items.
    group->findChildren<QRadioButton*>()[1]->click();
    EXPECT_EQ(stored("TIPO"), "A");
    // The first move gives V, the move to X selects nothing and gives no entry, and the click
    // gives A once it is stored.
    EXPECT_EQ(seen, (std::vector<std::string>{"V", "A"}));
}

TEST_F(DataControlsTest, NumericEditShowsDecimalsAndRefusesWhatIsNoNumber)
{
    auto* edit = add<ui::DataNumEdit>();
    edit->setDecimals(2);
    edit->setShowSeparator(false);
    edit->bind(source, "VALOR");
    // Two decimals are filled up and the comma is the decimal sign: the stored 1234.5 shows as
    // 1234,50.
    EXPECT_EQ(edit->text(), "1234,50");
    edit->setShowSeparator(true);
    EXPECT_EQ(edit->text(), "1.234,50");

    showWithFocusOn(*edit);
    edit->selectAll();
    QTest::keyClicks(edit, "12,5");
    leave();
    EXPECT_DOUBLE_EQ(query.fieldByName("VALOR").asFloat(), 12.5);

    edit->setFocus();
    edit->selectAll();
    // A comma alone is no number, so leaving is refused: the focus stays and one error box is
    // recorded.
    QTest::keyClicks(edit, ",");
    leave();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    ASSERT_EQ(dialogs().calls().size(), 1u);
    EXPECT_EQ(dialogs().calls()[0].kind, Kind::Error);
}

TEST_F(DataControlsTest, DateSpinAndMemoShowTheRecordAndWriteWhatTheUserSet)
{
    auto* date = add<ui::DataDateEdit>();
    auto* days = add<ui::DataSpinEdit>();
    auto* memo = add<ui::DataMemo>();
    days->setRange(0, 365);
    date->bind(source, "CADASTRO");
    days->bind(source, "DIAS");
    memo->bind(source, "OBS");
    EXPECT_EQ(date->text(), "15/03/2024");
    EXPECT_EQ(days->value(), 30);
    EXPECT_EQ(memo->toPlainText(), "Entrega semanal");

    days->stepUp();
    EXPECT_EQ(query.fieldByName("DIAS").asInteger(), 31) << "a spin edit posts at once";

    showWithFocusOn(*date);
    date->setDate(QDate(2025, 1, 2));
    leave();
    EXPECT_EQ(stored("CADASTRO").substr(0, 10), "02/01/2025");

    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "!");
    leave();
    EXPECT_EQ(stored("OBS"), "Entrega semanal!");

    // Row 2 has nulls in all three columns, and the spin edit shows its null as 0.
    query.next();
    EXPECT_TRUE(date->isBlank()) << "a null date shows blank";
    EXPECT_EQ(days->value(), 0);
    EXPECT_EQ(memo->toPlainText(), "");
}

TEST_F(DataControlsTest, BlankDateTakesATypedDateAndIsBlankedByDelete)
{
    query.next(); // no date
    auto* date = add<ui::DataDateEdit>();
    date->bind(source, "CADASTRO");
    ASSERT_TRUE(date->isBlank());
    for (const QString& typed : {QStringLiteral("31/12/2026"), QStringLiteral("31122026")}) {
        query.cancel();
        showWithFocusOn(*date);
        QTest::keyClicks(date, typed);
        EXPECT_EQ(date->text(), "31/12/2026") << typed.toStdString();
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), date) << "Tab leaves the date";
        EXPECT_EQ(stored("CADASTRO").substr(0, 10), "31/12/2026");
    }

    showWithFocusOn(*date);
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    EXPECT_TRUE(date->isBlank());
    leave();
    EXPECT_EQ(stored("CADASTRO"), "");
    EXPECT_TRUE(dialogs().calls().empty());
}

TEST_F(DataControlsTest, ReadOnlyInputsLookReadOnlyAndTabPassesThemBy)
{
    auto* name = add<ui::DataEdit>();
    auto* value = add<ui::DataNumEdit>();
    auto* memo = add<ui::DataMemo>();
    auto* date = add<ui::DataDateEdit>();
    auto* after = add<QLineEdit>();
    QWidget::setTabOrder(other, name);
    QWidget::setTabOrder(name, value);
    QWidget::setTabOrder(value, memo);
    QWidget::setTabOrder(memo, date);
    QWidget::setTabOrder(date, after);
    const QColor editable = name->palette().color(QPalette::Base);
    const auto tabFromOther = [&] {
        showWithFocusOn(*other);
        QTest::keyClick(other, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    QWidget* const inputs[] = {name, value, memo, date};
    for (QWidget* input : inputs)
        input->setProperty("readOnly", true);
    for (QWidget* input : inputs)
        EXPECT_NE(input->palette().color(QPalette::Base), editable) << input->metaObject()->className();
    EXPECT_EQ(tabFromOther(), after);

    value->setReadOnly(false);
    EXPECT_EQ(tabFromOther(), value);
    name->setReadOnly(false);
    EXPECT_EQ(tabFromOther(), name);
    EXPECT_EQ(name->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

TEST_F(DataControlsTest, MemoDropsWhatIsTypedBeyondItsMaximumLength)
{
    auto* memo = add<ui::DataMemo>();
    memo->setMaxLength(18);
    memo->bind(source, "OBS");
    showWithFocusOn(*memo);
    memo->moveCursor(QTextCursor::End);
    // The stored text has 15 characters, so a limit of 18 takes three of the five marks.
    QTest::keyClicks(memo, "!!!!!");
    EXPECT_EQ(memo->toPlainText(), "Entrega semanal!!!");
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, "X");
    leave();
    EXPECT_EQ(stored("OBS"), "Entrega semanal!!!") << "typing at the start takes nothing from the end";

    // The limit holds back typing, not loading. Moving away and back reloads the 18 characters,
    // which stay whole despite a limit of 5.
    memo->setMaxLength(5);
    query.next();
    query.prior();
    EXPECT_EQ(memo->toPlainText(), "Entrega semanal!!!") << "a longer stored text is shown whole";
}

TEST_F(DataControlsTest, BinderBindsEveryControlByItsProperties)
{
    data::Query companies;
    companies.setSqlText("SELECT CODIGO_EMPRESA, NOME FROM EMPRESA ORDER BY CODIGO_EMPRESA");
    data::DataSource companySource(&companies);
    companies.open();
    auto* name = add<ui::DataEdit>();
    // No dataSource property is set here. The companies have a NOME too, so showing Parafuso
    // proves that the edit was given DS_Item, the first source added.
    name->setProperty("dataField", "NOME");
    auto* company = add<ui::DataLookupComboBox>();
    company->setProperty("dataField", "CODIGO_EMPRESA");
    company->setProperty("dataSource", "DS_Item");
    company->setProperty("listSource", "DS_Empresa");
    company->setProperty("keyField", "CODIGO_EMPRESA");
    company->setProperty("listField", "NOME");
    {
        // The block ends the binder's life before the test does, so that its unbinding can be
        // checked.
        ui::DataBinder binder;
        binder.addSource("DS_Item", source);
        binder.addSource("DS_Empresa", companySource);
        binder.bind(window);

        EXPECT_EQ(name->text(), "Parafuso");
        EXPECT_EQ(company->currentText(), "Filial");
    }
    EXPECT_EQ(name->dataSource(), nullptr) << "the binder unbinds what it bound";

    // This name is never registered with the second binder, and the error has to say which name
    // was missing.
    company->setProperty("dataSource", "DS_Outro");
    ui::DataBinder binder;
    binder.addSource("DS_Item", source);
    try {
        binder.bind(window);
        FAIL() << "an unknown data source must be refused";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("DS_Outro"), std::string::npos);
    }
    // companySource is local to this test and would go before the window does, so the combo using
    // it is deleted first.
    delete company;
}

} // namespace

namespace {

// Forms hold their data sources as members, destroyed before Qt deletes the child
// controls: a control that outlives its source must forget it, not call it back.
TEST_F(DataControlsTest, ControlsOutliveADestroyedDataSource)
{
    // Held by pointer so that it can be destroyed while two controls still use it, one for its
    // field and one for its list.
    auto gone = std::make_unique<data::DataSource>(&query);
    auto* edit = add<ui::DataEdit>();
    edit->bind(*gone, "NOME");
    auto* combo = add<ui::DataLookupComboBox>();
    combo->setListSource(*gone, "ID", "NOME");
    EXPECT_EQ(edit->text(), "Parafuso");

    gone.reset();
    // Showing, typing and leaving give the edit its chances to use the source, so a pointer kept
    // too long would be followed here.
    showWithFocusOn(*edit);
    QTest::keyClicks(edit, "x");
    leave();
    EXPECT_EQ(stored("NOME"), "Parafuso") << "an edit without a source writes nothing";
    delete combo;
    delete edit;
}

} // namespace
