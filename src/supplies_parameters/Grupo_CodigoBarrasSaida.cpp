#include "src/supplies_parameters/Grupo_CodigoBarrasSaida.h"

#include "platform/data/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "src/lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "src/supplies_parameters/ContextoEditor.h"

#include <QEvent>

namespace {

// Column indexes of the grid, from Identificador 0 to Nome 6. They must match the order of the
// addColumn calls in MontaGrade: a column added in between would shift captions and the read-only
// switch to the wrong column.
enum ColunaMaterial { Identificador, Empresa, CodigoFamilia, CodigoGrupo, CodigoMaterial, TipoCodigoBarra, Nome };

} // namespace

Grupo_CodigoBarrasSaida::Grupo_CodigoBarrasSaida(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); TraduzTextos(); });
    MontaMateriais();
    MontaGrade();
    TraduzTextos();
    ui::connectGuarded(tela.cbUtilizaSaidaMateriaisLeituraCodBarras, &QCheckBox::toggled, this,
                       [this] { cbUtilizaSaidaMateriaisLeituraCodBarrasClick(); });
    ui::connectGuarded(tela.btnIncluiMaterialLeituraCodBarrasObrigatorio, &QToolButton::clicked, this,
                       [this] { btnIncluiMaterialLeituraCodBarrasObrigatorioClick(); });
    ui::connectGuarded(tela.btnExcluiMaterialLeituraCodBarrasObrigatorio, &QToolButton::clicked, this,
                       [this] { btnExcluiMaterialLeituraCodBarrasObrigatorioClick(); });
}

void Grupo_CodigoBarrasSaida::MontaMateriais()
{
    // The inner join drops a row whose material is not found in v_material. The family and group
    // texts join code and name, as in "12 - Name", and serve as group headings; ordering by the
    // two codes keeps the rows of one group together.
    Q_MaterialSaidaCodBarras.setSql({"select s.id_material_saida_codbarras,",
                                     "       s.codigo_empresa,",
                                     "       s.codigo_material,",
                                     "       s.tipo_codigo_barra,",
                                     "       m.nome,",
                                     "       m.codigo_familia,",
                                     "       m.codigo_familia || ' - ' || m.familia familia,",
                                     "       m.codigo_grupo,",
                                     "       m.codigo_grupo || ' - ' || m.grupo grupo",
                                     "  from zelta_mat.material_saida_codbarras s,",
                                     "       zelta_mat.v_material m",
                                     " where m.codigo_material = s.codigo_material",
                                     "   and s.codigo_empresa  = :codigo_empresa",
                                     " order by m.codigo_familia, m.codigo_grupo, s.codigo_material"});
    Q_MaterialSaidaCodBarras.paramByName("codigo_empresa").setDataType(data::FieldType::Float);
    // The where clause uses the old_ values because the set clause writes the key columns too.
    // There is no insert statement here: new rows come from InsereEscolhidos.
    UP_MaterialSaidaCodBarras.setSql(data::UpdateKind::Modify,
                                     {"update zelta_mat.material_saida_codbarras",
                                      "   set id_material_saida_codbarras = :id_material_saida_codbarras,",
                                      "       codigo_empresa = :codigo_empresa,",
                                      "       codigo_material = :codigo_material,",
                                      "       tipo_codigo_barra = :tipo_codigo_barra",
                                      " where id_material_saida_codbarras = :old_id_material_saida_codbarras",
                                      "   and codigo_empresa = :old_codigo_empresa"});
    UP_MaterialSaidaCodBarras.setSql(data::UpdateKind::Delete,
                                     {"delete from zelta_mat.material_saida_codbarras",
                                      " where id_material_saida_codbarras = :old_id_material_saida_codbarras",
                                      "   and codigo_empresa = :old_codigo_empresa"});
    // With cached updates a post or a delete stays in memory until applyUpdates, so without the
    // two events below a change in the grid would not reach the table.
    Q_MaterialSaidaCodBarras.setCachedUpdates(true);
    Q_MaterialSaidaCodBarras.setUpdateObject(&UP_MaterialSaidaCodBarras);
    Q_MaterialSaidaCodBarras.afterPost = [this](data::Query&) { Q_MaterialSaidaCodBarrasAfterPost(); };
    Q_MaterialSaidaCodBarras.afterDelete = [this](data::Query&) { Q_MaterialSaidaCodBarrasAfterDelete(); };

    // The two types are fixed in the statement and have no table behind them. New materials are
    // inserted with type 0, which the grid shows as Simples.
    Q_TipoCodBarras.setSql({"select 0 ID, 'Simples' descricao from Dual", "union all",
                            "select 1 ID, 'Prefixo 2' descricao from Dual"});
}

// Rows are added and removed only by the two buttons; a changed type posts at once.
void Grupo_CodigoBarrasSaida::MontaGrade()
{
    ui::DataGrid& grade = *tela.grd_MateriaisLeituraCodBarrasObrigatorio;
    // These four columns carry keys the user need not see, yet they still take up indexes 0 to 3.
    auto oculta = [&grade](const char* nome, const char* campo) {
        grade.addColumn({.name = nome, .fieldName = campo, .visible = false, .readOnly = true});
    };
    oculta("view_MateriaisLeituraCodBarrasObrigatorioId", "ID_MATERIAL_SAIDA_CODBARRAS");
    oculta("view_MateriaisLeituraCodBarrasObrigatorioEmpresa", "CODIGO_EMPRESA");
    oculta("view_MateriaisLeituraCodBarrasObrigatorioFamilia", "CODIGO_FAMILIA");
    oculta("view_MateriaisLeituraCodBarrasObrigatorioGrupo", "CODIGO_GRUPO");
    grade.addColumn({.name = "view_MateriaisLeituraCodBarrasObrigatorioCodigo", .fieldName = "CODIGO_MATERIAL",
                     .width = 80, .readOnly = true});
    // The one column created without readOnly. It stores the ID and shows the description from
    // Q_TipoCodBarras; HabilitaLeituraCodBarras later locks or unlocks it.
    grade.addColumn({.name = "view_MateriaisLeituraCodBarrasObrigatorioTipo", .fieldName = "TIPO_CODIGO_BARRA",
                     .width = 170, .kind = ui::ColumnKind::LookupDropDown,
                     .lookup = {&Q_TipoCodBarras, "ID", "DESCRICAO"}});
    grade.addColumn({.name = "view_MateriaisLeituraCodBarrasObrigatorioNome", .fieldName = "NOME", .width = 320,
                     .readOnly = true});
    grade.setLastColumnFills(true);
    grade.setDataSource(&dsMaterialSaidaCodBarras);
}

// The texts the Designer file does not hold.
void Grupo_CodigoBarrasSaida::TraduzTextos()
{
    ui::DataGrid& grade = *tela.grd_MateriaisLeituraCodBarrasObrigatorio;
    grade.setColumnCaption(CodigoMaterial, tr("Código"));
    grade.setColumnCaption(TipoCodigoBarra, tr("Tipo Código Barras"));
    grade.setColumnCaption(Nome, tr("Material"));
    // Groups by the joined code and name fields of the query, which are not columns of the grid
    // themselves.
    grade.setGrouping({{"FAMILIA", tr("Família")}, {"GRUPO", tr("Grupo")}});
}

void Grupo_CodigoBarrasSaida::ReabreMateriais()
{
    data::openTogether(MateriaisPorAbrir());
}

std::vector<data::Query*> Grupo_CodigoBarrasSaida::MateriaisPorAbrir()
{
    Q_TipoCodBarras.close();
    Q_MaterialSaidaCodBarras.close();
    Q_MaterialSaidaCodBarras.paramByName("codigo_empresa").setValue(editor_.EmpresaSelecionada());
    return {&Q_TipoCodBarras, &Q_MaterialSaidaCodBarras};
}

void Grupo_CodigoBarrasSaida::cbUtilizaSaidaMateriaisLeituraCodBarrasClick()
{
    HabilitaLeituraCodBarras(tela.cbUtilizaSaidaMateriaisLeituraCodBarras->isChecked());
}

void Grupo_CodigoBarrasSaida::HabilitaLeituraCodBarras(bool ligado)
{
    tela.cbBloquearRequisicaoCodBarras->setEnabled(ligado);
    tela.grd_MateriaisLeituraCodBarrasObrigatorio->setColumnReadOnly(TipoCodigoBarra, !ligado);
    tela.btnIncluiMaterialLeituraCodBarrasObrigatorio->setEnabled(ligado);
    tela.btnExcluiMaterialLeituraCodBarrasObrigatorio->setEnabled(ligado);
    // Blocking on a wrong reading means nothing without the reading. Scrolling the list
    // with the editor closed runs this too, on a record nobody is editing.
    if (!ligado && tela.cbBloquearRequisicaoCodBarras->isChecked() && editor_.EmEdicao())
        editor_.Registro().fieldByName("BLOQUEAR_REQUISI_ERRO_LEITURA").setAsString("0");
    QPalette paleta = tela.gbMateriaisLeituraCodBarrasObrigatorio->palette();
    paleta.setColor(QPalette::WindowText, ligado ? palette().color(QPalette::WindowText) : QColor(Qt::gray));
    tela.gbMateriaisLeituraCodBarrasObrigatorio->setPalette(paleta);
}

void Grupo_CodigoBarrasSaida::ExpandeGrupos()
{
    ui::DataGrid& grade = *tela.grd_MateriaisLeituraCodBarrasObrigatorio;
    ui::GridUpdate atualizacao(grade);
    grade.expandAll();
}

// The picker offers only materials no company lists yet and leaves the chosen ones
// under key 1 of ZELTA.CLAUSULA_IN.
void Grupo_CodigoBarrasSaida::btnIncluiMaterialLeituraCodBarrasObrigatorioClick()
{
    // Rows for a company nobody chose would be written out of sight.
    if (editor_.EmpresaSelecionada().toFloat() <= 0) {
        ui::dialogs().warning(tr("Selecione a empresa antes de incluir materiais."));
        return;
    }
    {
        // The inner block destroys the picker before the groups are expanded, while the insert
        // still runs with the picker alive. Cancelling inserts nothing.
        TF_PesquisaMaterialFamiliaGrupo pesquisa(this);
        if (ui::showModal(pesquisa) == QDialog::Accepted)
            InsereEscolhidos();
    }
    ExpandeGrupos();
}

// The list is read again also when the insert fails, before the error is shown.
void Grupo_CodigoBarrasSaida::InsereEscolhidos()
{
    data::Query insere;
    insere.setSql({"insert into zelta_mat.material_saida_codbarras(id_material_saida_codbarras,",
                   "codigo_empresa,",
                   "codigo_material,",
                   "tipo_codigo_barra)",
                   "select zelta_mat.sq_material_saida_codbarras.nextval id_material_saida_codbarras, tmp.*",
                   "from (",
                   "select distinct",
                   ":codigo_empresa codigo_empresa,",
                   "m.codigo_material,",
                   "0 tipo_codigo_barra",
                   "from zelta_mat.material m",
                   "where exists (select 1 from zelta.clausula_in where chave = 1 and numero = m.codigo_material)",
                   ") tmp"});
    insere.paramByName("codigo_empresa").setValue(editor_.EmpresaSelecionada());
    try {
        insere.execSql();
    } catch (...) {
        ReabreMateriais();
        throw;
    }
    ReabreMateriais();
}

void Grupo_CodigoBarrasSaida::btnExcluiMaterialLeituraCodBarrasObrigatorioClick()
{
    if (Q_MaterialSaidaCodBarras.isEmpty()
        || !ui::dialogs().confirmation(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Deseja excluir o registro?"))))
        return;
    Q_MaterialSaidaCodBarras.deleteRecord();
    ExpandeGrupos();
}

void Grupo_CodigoBarrasSaida::Q_MaterialSaidaCodBarrasAfterPost()
{
    GravaMateriais();
}

void Grupo_CodigoBarrasSaida::Q_MaterialSaidaCodBarrasAfterDelete()
{
    GravaMateriais();
}

// Written at once, outside the parameter record's save.
void Grupo_CodigoBarrasSaida::GravaMateriais()
{
    // applyUpdates sends the cached changes, commitUpdates then empties the cache, and the last
    // call ends the transaction. If applyUpdates throws, the other two are not reached and the
    // change stays in the cache.
    Q_MaterialSaidaCodBarras.applyUpdates();
    Q_MaterialSaidaCodBarras.commitUpdates();
    Q_MaterialSaidaCodBarras.database().commitIfActive();
}
