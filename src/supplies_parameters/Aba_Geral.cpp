#include "src/supplies_parameters/Aba_Geral.h"

#include "platform/data/EAbort.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "src/host/U_RotinasBanco.h"
#include "src/supplies_parameters/Grupo_FaixasNumericas.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/ContextoEditor.h"

#include <QCoreApplication>

#include <vector>

namespace {

// A layout that is not active (or does not exist) refuses the code.
void RecusaLayoutInativo(const data::Variant& codigo)
{
    if (codigo.isNull() || LayoutAtivo(codigo.toFloat()) != 0)
        return;
    ui::dialogs().error(QCoreApplication::translate("Dialogs", "O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                            .arg(QString::fromStdString(codigo.toText())));
    throw data::EAbort();
}

std::vector<TCampoCodigo> CamposCodigo()
{
    TCampoCodigo especie;
    especie.Edit = "DBEdit6";
    especie.Botao = "b_EspecieTitulo";
    especie.Lista = Texto("SELECT /*PRG #4773*/ codigo_especie \"Código\", descricao \"Descrição\" "
                          "FROM zelta_fin.especie_titulo");
    especie.Verificacao = TVerificacao::SimplesIncondicional;
    especie.Tabela = "zelta_fin.especie_titulo";
    especie.Coluna = "descricao";
    especie.ColunaBusca = "codigo_especie";
    especie.ColunaCodigo = "CODIGO_ESPECIE";
    especie.ColunaDescricao = "DESCRICAO";
    especie.ColunaChave = "SEQUENCIAL_ESPECIE_DEFAULT";
    especie.ColunaChaveOrigem = "sequencial_especie_titulo";

    TCampoCodigo layout;
    layout.Edit = "DBEdit18";
    layout.Botao = "b_LayoutEtiquetaMaterial";
    layout.Lista = Texto("SELECT /*PRG #4773*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" "
                         "FROM ZELTA_VEN.LAYOUT_EXP WHERE ATIVO = 1");
    layout.Verificacao = TVerificacao::SimplesIncondicional;
    layout.Especial = RecusaLayoutInativo;
    layout.Tabela = "ZELTA_VEN.LAYOUT_EXP";
    layout.Coluna = "DESCRICAO";
    layout.ColunaBusca = "ID_LAYOUT_EXP";
    layout.ColunaCodigo = "ID_LAYOUT_ETQ_MATERIAL";
    layout.ColunaDescricao = "DESCRICAO_LAYOUT_EXP";

    TCampoCodigo inclusao;
    inclusao.Edit = "edtMotivoInativarInclusao";
    inclusao.Botao = "btnMotivoInativarInclusao";
    inclusao.Lista = Texto("SELECT /*PRG #4773*/ ID_MOTIVO_BLOQUEIO_MATERIAL \"Código\", DESCRICAO \"Descrição\" "
                           "FROM ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ATIVO = 1 AND TIPO = 'B'");
    inclusao.Verificacao = TVerificacao::Obrigatorio;
    inclusao.Tabela = "ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL";
    inclusao.Coluna = "DESCRICAO";
    inclusao.ColunaBusca = "ID_MOTIVO_BLOQUEIO_MATERIAL";
    inclusao.Condicao = Texto(" ATIVO = 1 AND TIPO = 'B' ");
    inclusao.ColunaCodigo = "ID_MOTIVO_INATIVAR_INCLUSAO";
    inclusao.ColunaDescricao = "DESC_MOTIVO_INATIVAR_INCLUSAO";
    inclusao.Mensagem = QT_TRANSLATE_NOOP("Dialogs", "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!");

    TCampoCodigo alteracao = inclusao;
    alteracao.Edit = "edtMotivoInativarAlteracao";
    alteracao.Botao = "btnMotivoInativarAlteracao";
    alteracao.ColunaCodigo = "ID_MOTIVO_INATIVAR_ALTERACAO";
    alteracao.ColunaDescricao = "DESC_MOTIVO_INATIVAR_ALTERACAO";
    alteracao.Mensagem = QT_TRANSLATE_NOOP("Dialogs", "Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!");

    return {especie, layout, inclusao, alteracao};
}

} // namespace

Aba_Geral::Aba_Geral(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
    grupoFaixasNumericas = new Grupo_FaixasNumericas(editor);
    tela.layoutAba_Geral->insertWidget(tela.layoutAba_Geral->count() - 1, grupoFaixasNumericas);
    codigos = new PesquisaCampoCodigo(*this, [&editor]() -> data::Query& { return editor.Registro(); },
                                      CamposCodigo());
    ui::connectGuarded(tela.ckbUtilizaWorkflowProduto, &QCheckBox::toggled, this,
                       [this] { ckbUtilizaWorkflowProdutoClick(); });
}

// Without the workflow the motives mean nothing, so they are not kept.
void Aba_Geral::ckbUtilizaWorkflowProdutoClick()
{
    if (!editor_.Mostrado())
        return;
    HabilitaMotivos();
    if (tela.ckbUtilizaWorkflowProduto->isChecked() || !editor_.EmEdicao())
        return;
    data::Query& registro = editor_.Registro();
    for (const char* coluna : {"ID_MOTIVO_INATIVAR_INCLUSAO", "ID_MOTIVO_INATIVAR_ALTERACAO",
                               "DESC_MOTIVO_INATIVAR_INCLUSAO", "DESC_MOTIVO_INATIVAR_ALTERACAO"})
        registro.fieldByName(coluna).clear();
}

void Aba_Geral::HabilitaMotivos()
{
    // Edits become read-only rather than disabled, so their text can still be selected and copied;
    // the buttons are disabled outright.
    const bool workflow = tela.ckbUtilizaWorkflowProduto->isChecked();
    tela.edtMotivoInativarInclusao->setReadOnly(!workflow);
    tela.edtMotivoInativarAlteracao->setReadOnly(!workflow);
    tela.btnMotivoInativarInclusao->setEnabled(workflow);
    tela.btnMotivoInativarAlteracao->setEnabled(workflow);
}
