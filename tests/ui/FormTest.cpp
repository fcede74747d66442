#include "TestForm.h"

#include "platform/ui/Properties.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WindowSize.h"
#include "platform/ui/grid/DataGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

class FormTest : public ::testing::Test {
protected:
    // Keyboard focus exists only in an active window, so this has to succeed before focus() can.
    // The helper returns void because ASSERT macros need that, and a failure leaves only the
    // helper, not the calling test.
    void show(TestForm& form)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void focus(QWidget& control)
    {
        control.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &control);
    }
};

struct EnterCase {
    ui::Form::EnterKey rule;
    const char* focused;
    const char* expectedFocus;
};

TEST_F(FormTest, EnterMovesToTheNextControlExceptWhereTheRuleKeepsIt)
{
    const EnterCase cases[] = {
        {ui::Form::EnterKey::KeepInGridAndMemo, "DBEdit1", "DBMemo1"},
        {ui::Form::EnterKey::KeepInGridAndMemo, "DBEdit2", "Grid"},
        {ui::Form::EnterKey::KeepInGridAndMemo, "DBMemo1", "DBMemo1"},
        {ui::Form::EnterKey::KeepInGridAndMemo, "Grid", "Grid"},
        {ui::Form::EnterKey::NextControl, "DBMemo1", "DBEdit2"},
        {ui::Form::EnterKey::NextControl, "Grid", "DBEdit3"},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.focused);
        // A new form for each case, because the rule is given at construction and focus must not
        // carry over from the case before.
        TestForm form(c.rule);
        show(form);
        focus(ui::component<QWidget>(form, c.focused));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.expectedFocus);
        EXPECT_TRUE(form.isVisible()) << "Enter must not close the form as a default button would";
    }
}

TEST_F(FormTest, EnterInAMemoStaysALineBreak)
{
    // Uses the default rule, KeepInGridAndMemo, under which the memo handles Return itself.
    TestForm form;
    show(form);
    focus(*form.ui.DBMemo1);

    QTest::keyClicks(form.ui.DBMemo1, "a");
    QTest::keyClick(form.ui.DBMemo1, Qt::Key_Return);
    QTest::keyClicks(form.ui.DBMemo1, "b");

    EXPECT_EQ(form.ui.DBMemo1->toPlainText(), "a\nb");
}

TEST_F(FormTest, MenuShortcutReachesTheHandlerOfADisabledButton)
{
    TestForm form;
    show(form);
    focus(*form.ui.DBEdit1);
    ASSERT_FALSE(form.ui.B_Novo->isEnabled());

    QTest::keyClick(form.ui.DBEdit1, Qt::Key_Insert);
    // The second route to the same handler: Insert has counted one click and triggering the action
    // counts another, which makes the two expected below.
    form.ui.Novo1->trigger();

    EXPECT_EQ(form.novoClicks, 2);
}

TEST_F(FormTest, EscapeAnywhereRunsTheCloseCommand)
{
    TestForm form;
    show(form);
    focus(*form.ui.DBMemo1);

    QTest::keyClick(form.ui.DBMemo1, Qt::Key_Escape);

    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTest, ContextMenuListsTheEntriesInOrder)
{
    TestForm form;
    const QList<QAction*> entries = form.contextMenu()->actions();

    // The null entry that TestForm passes between its two actions comes out as the separator at
    // index 1.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], form.ui.Novo1);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2], form.ui.Sair1);
}

// What a descendant's key preview saw: calls before its constructor had finished
// building the members a filter reads are the fault.
struct FilterProbe {
    bool built = false;
    int callsBeforeBuilt = 0;
    int calls = 0;
};

class FilteringForm : public ui::Form {
public:
    explicit FilteringForm(FilterProbe& probe) : probe_(probe)
    {
        search_ = new QLineEdit(this);
        new QLineEdit(this);
        // Set last on purpose. Adding a child sends the form a ChildAdded event, so a filter
        // installed too early would be called while this is still false and be counted in
        // callsBeforeBuilt.
        probe_.built = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++(probe_.built ? probe_.calls : probe_.callsBeforeBuilt);
        // Only the search editor's events go on to the base filter; for other objects the result
        // is false, which lets the event continue to its target. The null test covers calls that
        // come before search_ is assigned.
        return search_ && watched == search_ && ui::Form::eventFilter(watched, event);
    }

private:
    FilterProbe& probe_;
    QLineEdit* search_ = nullptr;
};

TEST_F(FormTest, KeyPreviewStartsOnlyOnceTheFormIsWholeAndShown)
{
    FilterProbe probe;
    FilteringForm form(probe);
    QApplication::processEvents();
    EXPECT_EQ(probe.callsBeforeBuilt, 0);
    EXPECT_EQ(probe.calls, 0) << "a hidden form previews no keys";

    form.show();
    QApplication::processEvents();
    EXPECT_GT(probe.calls, 0);

    form.hide();
    // Read after hide(), since hiding sends events of its own that may still pass the filter; only
    // calls from here on count as a failure.
    const int whileShown = probe.calls;
    QApplication::processEvents();
    EXPECT_EQ(probe.calls, whileShown);
}

// A form that hears its editor finish, as the lookups' code boxes do.
class EditingForm : public TestForm {
    Q_OBJECT
public:
    explicit EditingForm(int& edits)
    {
        // The counter is held by reference, so it must outlive the form; the test declares it
        // first for that reason.
        ui::connectGuarded(ui.DBEdit1, &QLineEdit::editingFinished, this, [&edits] { ++edits; });
    }
};

TEST_F(FormTest, HandlersStayQuietWhileTheFormIsDestroyedShown)
{
    int edits = 0;
    auto form = std::make_unique<EditingForm>(edits);
    show(*form);
    focus(*form->ui.DBEdit1);
    QTest::keyClicks(form->ui.DBEdit1, "12");
    focus(*form->ui.DBEdit2);
    EXPECT_EQ(edits, 1) << "a whole form hears its editor";

    focus(*form->ui.DBEdit1);
    // Gives the editor a new unfinished edit, so that losing the focus during destruction would
    // raise the count to 2 if the handler still ran.
    QTest::keyClicks(form->ui.DBEdit1, "3");
    form.reset(); // hides itself on the way, and the editor loses the focus
    EXPECT_EQ(edits, 1);
}

// A form and its grid as the user left them, in a test configuration folder.
TEST(RememberedWindowTest, FormReopensWithTheSizeAndColumnWidthsTheUserGaveIt)
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    ui::setRemembersWindows(true);
    const auto open = [](std::unique_ptr<ui::Form>& form, ui::DataGrid*& grid) {
        form = std::make_unique<ui::Form>();
        form->setObjectName("F_Lembrada");
        auto* layout = new QVBoxLayout(form.get());
        grid = new ui::DataGrid(form.get());
        grid->setObjectName("cxGrid1");
        ui::GridColumn nome;
        nome.name = "colNome";
        nome.fieldName = "NOME";
        nome.caption = "Nome";
        nome.width = 80;
        grid->addColumn(nome);
        layout->addWidget(grid);
        form->resize(400, 300);
        form->show();
        QApplication::processEvents();
    };
    std::unique_ptr<ui::Form> form;
    ui::DataGrid* grid = nullptr;
    open(form, grid);
    form->resize(520, 340);
    grid->view()->header()->resizeSection(0, 150);
    form->hide();

    open(form, grid);
    EXPECT_EQ(form->size(), QSize(520, 340));
    EXPECT_EQ(grid->view()->header()->sectionSize(0), 150);
    EXPECT_TRUE(QFile::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("windows.ini")));

    form.reset();
    ui::setRemembersWindows(false);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

TEST(ShowAndFocusTest, BringsEveryPageHoldingTheControlForwardBeforeFocusingIt)
{
    QWidget window;
    auto* outer = new QTabWidget(&window);
    outer->addTab(new QLineEdit, "Geral");
    auto* inner = new QTabWidget;
    outer->addTab(inner, "Compras");
    inner->addTab(new QWidget, "Cotação");
    auto* page = new QWidget;
    inner->addTab(page, "Solicitação");
    auto* target = new QLineEdit(page);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_FALSE(target->isVisible());

    EXPECT_TRUE(ui::showAndFocus(*target));
    EXPECT_EQ(outer->currentWidget(), inner);
    EXPECT_EQ(inner->currentWidget(), page);
    EXPECT_EQ(QApplication::focusWidget(), target);

    target->setEnabled(false);
    outer->setCurrentIndex(0);
    EXPECT_FALSE(ui::showAndFocus(*target)) << "a disabled control takes no focus";
    EXPECT_EQ(outer->currentWidget(), inner) << "its page is shown all the same";
}

TEST_F(FormTest, MissingComponentIsReportedByName)
{
    TestForm form;
    EXPECT_EQ(&ui::component<QLineEdit>(form, "DBEdit2"), form.ui.DBEdit2);
    EXPECT_THROW(ui::component<QLineEdit>(form, "DBEdit9"), std::logic_error);
}

} // namespace

namespace {

// The share of the button's pixels drawn in navy, the enabled caption's colour.
int navyPixels(QToolButton& button)
{
    const QImage image = button.grab().toImage();
    int navy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The comparison adds 1 or 0. A pixel of (0, 0, 128) counts, while a grey of (128,
            // 128, 128) fails on red and black fails on blue.
            navy += colour.blue() > 90 && colour.red() < 60 && colour.green() < 60;
        }
    return navy;
}

TEST(ToolBarTest, DisabledCommandLooksDisabled)
{
    ui::ToolBar bar;
    auto* enabled = new QToolButton(&bar);
    auto* disabled = new QToolButton(&bar);
    for (QToolButton* button : {enabled, disabled})
        button->setText("&Novo");
    disabled->setEnabled(false);
    bar.show();
    QApplication::processEvents();

    // Guards the next check: if the enabled caption had no navy pixels either, finding none in the
    // disabled one would prove nothing.
    EXPECT_GT(navyPixels(*enabled), 0);
    EXPECT_EQ(navyPixels(*disabled), 0);
}

} // namespace

#include "FormTest.moc"
