/*
 * Builds the approval page from its Designer form and renews its texts when the language changes.
 */
#include "src/supplies_parameters/Aba_Alcada.h"

#include "platform/ui/Language.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

Aba_Alcada::Aba_Alcada(TF_Parametros_Materiais_Detalhe&)
    : QWidget(nullptr)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
}
