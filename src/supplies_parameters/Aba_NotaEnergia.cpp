#include "src/supplies_parameters/Aba_NotaEnergia.h"

#include "platform/ui/Language.h"
#include "src/supplies_parameters/ContextoEditor.h"
#include "src/supplies_parameters/model/ListasCombos.h"

#include <QEvent>

Aba_NotaEnergia::Aba_NotaEnergia(ContextoEditor& editor)
    : QWidget(nullptr)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
    SqlTiposLigacao(qryTipoLigacao);
    SqlGruposTensao(qryGrupoTensao);
    editor.Binder().addSource(QStringLiteral("dsTipoLigacao"), dsTipoLigacao);
    editor.Binder().addSource(QStringLiteral("dsGrupoTensao"), dsGrupoTensao);
}

std::vector<data::Query*> Aba_NotaEnergia::ListasPorAbrir()
{
    std::vector<data::Query*> fechadas;
    for (data::Query* lista : {&qryTipoLigacao, &qryGrupoTensao})
        if (!lista->active())
            fechadas.push_back(lista);
    return fechadas;
}

