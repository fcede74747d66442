/*
 * Checks how exceptions, questions, modal forms and adopted forms are handled at the edge of the
 * user interface. The tests run with scripted dialogs in place of real ones: they queue answers or
 * actions, call into ui, then read the recorded calls or the result. The exception handler and the
 * dialogs are shared by the whole process, so the fixture clears the one and puts back the other
 * after each test.
 */
#include "platform/data/EAbort.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <stdexcept>

namespace {

using Kind = ui::TestDialogs::Kind;

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest()
        : previous_(ui::installDialogs(std::make_unique<ui::TestDialogs>()))
    {
    }

    ~ApplicationTest() override
    {
        // The handler may capture a test's local variables, so it must not outlive the test.
        ui::Application::instance().setExceptionHandler({});
        ui::installDialogs(std::move(previous_));
    }

    // The cast holds only while the TestDialogs installed by the constructor are in place.
    ui::TestDialogs& dialogs() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }

private:
    std::unique_ptr<ui::Dialogs> previous_;
};

TEST_F(ApplicationTest, ExceptionsOfHandlersReachTheInstalledHandlerButTheSilentAbortDoesNot)
{
    std::vector<std::string> reported;
    ui::Application::instance().setExceptionHandler([&](const std::exception& e) { reported.push_back(e.what()); });

    ui::guard([] { throw std::runtime_error("ORA-00001: unique constraint violated"); });
    ui::guard([] { throw data::EAbort(); });

    EXPECT_EQ(reported, std::vector<std::string>{"ORA-00001: unique constraint violated"});
    EXPECT_TRUE(dialogs().calls().empty());
}

TEST_F(ApplicationTest, WithoutAHandlerTheMessageIsShownInAnErrorBox)
{
    ui::guard([] { throw std::runtime_error("Falha ao gravar"); });

    ASSERT_EQ(dialogs().calls().size(), 1u);
    EXPECT_EQ(dialogs().calls()[0].kind, Kind::Error);
    EXPECT_EQ(dialogs().calls()[0].text, "Falha ao gravar");
}

TEST_F(ApplicationTest, HourglassIsRestoredWhenTheStepFails)
{
    ui::guard([] {
        ui::HourglassCursor hourglass;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("falhou");
    });

    // Unwinding destroys the hourglass before guard returns, so no override cursor is left on the
    // stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ApplicationTest, ConfirmationIsAnsweredFromTheScript)
{
    for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
        // Each round starts with an empty record, so the count of 1 below belongs to this answer
        // alone.
        dialogs().clearCalls();
        dialogs().answer(answer);
        bool deleted = false;

        ui::guard([&] {
            if (ui::dialogs().confirmation("Deseja excluir registro?"))
                deleted = true;
        });

        EXPECT_EQ(deleted, answer == ui::Answer::Yes);
        ASSERT_EQ(dialogs().calls().size(), 1u);
        EXPECT_EQ(dialogs().calls()[0].kind, Kind::Confirmation);
        EXPECT_EQ(dialogs().calls()[0].text, "Deseja excluir registro?");
    }
}

TEST_F(ApplicationTest, AnUnscriptedQuestionFailsInsteadOfBlocking)
{
    // No answer was queued, so a test that forgot one gets an exception at once and does not wait
    // for a user.
    EXPECT_THROW(ui::dialogs().yesNoCancel("Dados alterados. Deseja gravar o registro?"), std::logic_error);
    EXPECT_THROW(ui::dialogs().inputBox("Contendo", "", ""), std::logic_error);
}

TEST_F(ApplicationTest, ModalFormIsOperatedByTheScriptAndClosedWithItsResult)
{
    QDialog form;
    form.setObjectName("F_Pesquisa");
    auto* ok = new QPushButton("OK", &form);
    QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
    bool wasShown = false;
    // One script is used for each showModal: the first clicks OK and gives Accepted, the second
    // does nothing, and the form is closed with Rejected.
    dialogs().operate([&](QDialog& shown) {
        wasShown = shown.isVisible();
        ok->click();
    });
    dialogs().operate([](QDialog&) {}); // leaves the form open

    EXPECT_EQ(ui::showModal(form), QDialog::Accepted);
    EXPECT_TRUE(wasShown);
    EXPECT_EQ(ui::showModal(form), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ApplicationTest, AdoptedFormsGoWithTheApplicationAlsoWhenOneWentBefore)
{
    QPointer<QWidget> list = new QWidget;
    QPointer<QWidget> editor = new QWidget;
    ui::Application::instance().adopt(list);
    ui::Application::instance().adopt(editor);
    // Deleted without telling the application: destroyForms must notice and not delete it a second
    // time.
    delete editor.data();

    ui::Application::instance().destroyForms();

    EXPECT_TRUE(list.isNull());
}

} // namespace
