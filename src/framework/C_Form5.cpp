/*
 * Builds the toolbar frame and, on top of it, a tool window with its own close button and Esc
 * entry. The base constructor must fill baseUi first, because the derived initialiser list already
 * gives B_Sair the toolbar as its parent. Button and menu texts are set only in retranslate, which
 * the derived constructor calls itself.
 */
#include "src/framework/C_Form5.h"

#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"

#include <QAction>
#include <QToolButton>

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : ui::Form(parent)
{
    baseUi.setupUi(this);
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent)
    , B_Sair(new QToolButton(baseUi.ToolBar1))
    , Sair1(new QAction(this))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setMinimumSize(65, 26);
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // After the separator, before the spacer that keeps the buttons to the left.
    baseUi.ToolBar1Layout->insertWidget(baseUi.ToolBar1Layout->indexOf(baseUi.Panel_Separator_1) + 1, B_Sair);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    setContextMenu({Sair1});
    // During construction the virtual call stops at this class's override, so a further descendant
    // must set its own texts. B_Sair and Sair1 have to exist by now.
    retranslate();
    ui::bindMenuEntry(*Sair1, *B_Sair);
    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // The caller's screen repaints before this form's work starts.
    ui::Application::instance().processMessages();
}

void TF_Single_Form5::retranslate()
{
    TF_Global_Form5::retranslate();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}
