#include "src/supplies_parameters/Aba_Alcada.h"

#include "platform/ui/Language.h"
#include "src/supplies_parameters/ContextoEditor.h"

Aba_Alcada::Aba_Alcada(ContextoEditor&)
    : QWidget(nullptr)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
}
