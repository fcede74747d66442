/*
 * Opens the real message boxes of QtDialogs and answers them by program. Each call blocks in a
 * modal loop, so a test first schedules a press with pressWhenShown and only then opens the
 * dialog. The scheduled code runs inside that loop, records what the box shows and clicks a
 * button, which lets the blocked call return its answer.
 */
#include "platform/ui/QtDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

struct BoxSeen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QStringList buttons;
};

// Once the real box is up, reads it and presses one of its buttons.
std::shared_ptr<BoxSeen> pressWhenShown(QMessageBox::StandardButton press)
{
    // Shared between the caller and the timer's lambda, which fills it later, after this function
    // has returned.
    auto seen = std::make_shared<BoxSeen>();
    // A zero timer fires only when an event loop runs, and here that is the loop of the box
    // itself. Scheduling it after the dialog call would be too late, as that call does not return
    // until a button is pressed.
    QTimer::singleShot(0, [seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen->icon = box->icon();
        seen->caption = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            seen->buttons << button->text();
        // Comes last because the click ends the modal loop, after which the box may no longer
        // exist to be read.
        box->button(press)->click();
    });
    return seen;
}

struct BoxCase {
    const char* name;
    std::function<void(ui::QtDialogs&)> show;
    QMessageBox::Icon icon;
    const char* caption; // null: not checked
    QStringList buttons;
};

TEST(QtDialogsTest, EachKindShowsItsIconCaptionAndButtons)
{
    const BoxCase cases[] = {
        {"error", [](ui::QtDialogs& d) { d.error("x"); }, QMessageBox::Critical, nullptr, {"OK"}},
        {"information", [](ui::QtDialogs& d) { d.information("x"); }, QMessageBox::Information, nullptr, {"OK"}},
        {"warning", [](ui::QtDialogs& d) { d.warning("x"); }, QMessageBox::Warning, nullptr, {"OK"}},
        {"system warning", [](ui::QtDialogs& d) { d.systemWarning("x"); }, QMessageBox::Warning, "Atenção", {"OK"}},
        {"own caption", [](ui::QtDialogs& d) { d.information(".:: Adivertência ::.", "x"); },
         QMessageBox::Information, ".:: Adivertência ::.", {"OK"}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::QtDialogs dialogs;
        const auto seen = pressWhenShown(QMessageBox::Ok);
        c.show(dialogs);
        EXPECT_EQ(seen->icon, c.icon);
        if (c.caption)
            EXPECT_EQ(seen->caption, c.caption);
        EXPECT_EQ(seen->buttons, c.buttons);
    }
}

TEST(QtDialogsTest, QuestionsAnswerWithTheButtonPressed)
{
    ui::QtDialogs dialogs;

    auto seen = pressWhenShown(QMessageBox::Yes);
    EXPECT_TRUE(dialogs.confirmation("Deseja excluir registro?"));
    EXPECT_EQ(seen->icon, QMessageBox::Question);
    EXPECT_EQ(seen->buttons.size(), 2);
    EXPECT_TRUE(seen->buttons.contains("&Sim") && seen->buttons.contains("&Não"));

    // Each scheduled press serves one box, so every further question needs its own.
    seen = pressWhenShown(QMessageBox::No);
    EXPECT_FALSE(dialogs.confirmation("Deseja excluir registro?"));

    seen = pressWhenShown(QMessageBox::Cancel);
    // Cancel has an answer of its own here, whereas confirmation() reduces the press to true or
    // false.
    EXPECT_EQ(dialogs.yesNoCancel("Dados alterados. Deseja gravar o registro?"), ui::Answer::Cancel);
    EXPECT_EQ(seen->buttons.size(), 3);
}

} // namespace
