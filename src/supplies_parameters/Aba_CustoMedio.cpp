#include "src/supplies_parameters/Aba_CustoMedio.h"

#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Language.h"
#include "platform/ui/Properties.h"
#include "src/supplies_parameters/ContextoEditor.h"

Aba_CustoMedio::Aba_CustoMedio(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
    ui::connectGuarded(tela.DBCheckBox3, &QCheckBox::toggled, this, [this] { DBCheckBox3Click(); });
}

// Without the discount there is no percentage to keep.
void Aba_CustoMedio::DBCheckBox3Click()
{
    if (!editor_.EmEdicao())
        return;
    const bool desconta = tela.DBCheckBox3->isChecked();
    tela.DBEdit5->setEnabled(desconta);
    ui::setColour(*tela.DBEdit5, desconta ? ui::Colour::Window : ui::Colour::Menu);
    if (!desconta)
        editor_.Registro().fieldByName("PERCENTUAL_DESCONTO_CUSTO").setAsFloat(0);
}
