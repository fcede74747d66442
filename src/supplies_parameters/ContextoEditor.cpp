#include "src/supplies_parameters/ContextoEditor.h"

#include <QWidget>

data::Query& ContextoEditor::Registro() const
{
    return *partes_.parametros.dataSet();
}

bool ContextoEditor::EmEdicao() const
{
    const data::DataSetState estado = Registro().state();
    return estado == data::DataSetState::Edit || estado == data::DataSetState::Insert;
}

data::Variant ContextoEditor::EmpresaSelecionada() const
{
    return partes_.empresaSelecionada();
}

void ContextoEditor::GravaRegistro()
{
    partes_.grava();
}

bool ContextoEditor::Mostrado() const
{
    return partes_.janela.isVisible();
}
