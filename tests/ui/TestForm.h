/*
 * Gives the UI tests a form with two commands, each reachable by button or menu entry: one counts
 * its clicks, the other closes the form.
 */
#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Form.h"
#include "ui_TestForm.h"

// A small form in the shape every screen has: Designer layout, handlers in code.
class TestForm : public ui::Form {
public:
    explicit TestForm(EnterKey rule = EnterKey::KeepInGridAndMemo)
    {
        // Creates the widgets and actions that the calls below use, so it must come first.
        ui.setupUi(this);
        setEnterKey(rule);
        setContextMenu({ui.Novo1, nullptr, ui.Sair1});
        ui::bindMenuEntry(*ui.Novo1, *ui.B_Novo);
        ui::bindMenuEntry(*ui.Sair1, *ui.B_Sair);
        ui::connectGuarded(ui.B_Novo, &QToolButton::clicked, this, [this] { ++novoClicks; });
        ui::connectGuarded(ui.B_Sair, &QToolButton::clicked, this, [this] { close(); });
    }

    Ui::TestForm ui;
    int novoClicks = 0;

protected:
    void retranslate() override { ui.retranslateUi(this); }
};
