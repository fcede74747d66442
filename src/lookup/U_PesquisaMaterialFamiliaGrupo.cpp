/*
 * Narrows materials by family, group and code, lists them under a check box and copies the marks
 * to a scratch list in the database. The three code boxes feed both the lookups and the parameters
 * of the list query, and a change in one of them closes the list. Each mark is a post on the
 * cached query, whose after-post hook writes it to the scratch list, whether it came from the
 * grid, from a search with a single result or from the mark-all buttons. The scratch list is
 * emptied when the form is shown and at the start of each search.
 */
#include "src/lookup/U_PesquisaMaterialFamiliaGrupo.h"

#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/C_PesquisaGlobal.h"
#include "src/lookup/C_PesquisaGlobal2.h"
#include "src/lookup/U_Pesquisa.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QRegularExpressionValidator>

namespace {

// The DELETE in registraMarca repeats this key as a literal 1, so the two must change together.
constexpr int ChaveMateriais = 1;

// The code typed in a numeric box; 0 when it is empty or not a number.
long long codigo(const QLineEdit& caixa)
{
    // A lone minus sign passes the boxes' validator but fails this conversion, so it counts as 0,
    // the same as an empty box. The callers read 0 as "nothing chosen".
    bool numero = false;
    const long long valor = caixa.text().trimmed().toLongLong(&numero);
    return numero ? valor : 0;
}

std::string texto(long long numero)
{
    return std::to_string(numero);
}

QString descricao(const data::Variant& valor)
{
    return QString::fromStdString(valor.toText());
}

ui::GridColumn coluna(const char* nome, const char* campo, const QString& titulo, int largura)
{
    ui::GridColumn coluna;
    coluna.name = QString::fromLatin1(nome);
    coluna.fieldName = QString::fromLatin1(campo);
    coluna.caption = titulo;
    coluna.width = largura;
    coluna.readOnly = true;
    return coluna;
}

} // namespace

TF_PesquisaMaterialFamiliaGrupo::TF_PesquisaMaterialFamiliaGrupo(QWidget* parent)
    : ui::Form(parent)
{
    ui.setupUi(this);
    Q_Material.setDatabaseName("data_base");
    Q_Material.setCachedUpdates(true);
    // A code of 0 turns its condition into the column compared with itself: family 0 keeps every
    // row whose family is not null, while family 12 keeps only family 12. FAMILIA and GRUPO join
    // code and name because the grid groups by them. The ordering converts the codes to numbers so
    // that 2 comes before 10.
    Q_Material.setSql({
        "select 0 seleciona,",
        "       m.codigo_material,",
        "       m.nome,",
        "       m.codigo_familia,",
        "       m.codigo_familia || ' - ' || m.familia familia,",
        "       m.codigo_grupo,",
        "       m.codigo_grupo || ' - ' || m.grupo grupo",
        "  from zelta_mat.v_material m",
        " where m.codigo_familia  = decode(:codigo_familia,0,m.codigo_familia,:codigo_familia)",
        "   and m.codigo_grupo    = decode(:codigo_grupo,0,m.codigo_grupo,:codigo_grupo)",
        "   and m.codigo_material = decode(:codigo_material,0,m.codigo_material,:codigo_material)",
        "   and not exists (select 1 from zelta_mat.material_saida_codbarras s where s.codigo_material = m.codigo_material)",
        "",
        " order by to_number(m.codigo_familia), to_number(m.codigo_grupo), m.codigo_material",
    });
    for (const char* nome : {"codigo_familia", "codigo_grupo", "codigo_material"})
        Q_Material.paramByName(nome).setDataType(data::FieldType::Float);
    Q_Material.afterPost = [this](data::Query&) { registraMarca(); };
    declaraGrade();

    // The pattern also accepts an empty text. A line edit reports the end of editing only for
    // acceptable input, so without this an emptied box would not run its exit handler and would
    // keep the old name beside it.
    auto* inteiros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), this);
    for (QLineEdit* caixa : {ui.Edit2, ui.Edit3, ui.Edit1}) {
        caixa->setValidator(inteiros);
        // Whatever the code becomes, the list shown no longer answers it.
        connect(caixa, &QLineEdit::textChanged, this, [this] { Q_Material.close(); });
    }
    ui::connectGuarded(ui.Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    ui::connectGuarded(ui.Edit3, &QLineEdit::editingFinished, this, [this] { Edit3Exit(); });
    ui::connectGuarded(ui.Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    ui::connectGuarded(ui.SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::connectGuarded(ui.SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::connectGuarded(ui.SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(ui.B_OK, &QToolButton::clicked, this, [this] { accept(); });
    ui::connectGuarded(ui.B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    ui::connectGuarded(ui.B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(ui.b_SelecionarTodos, &QToolButton::clicked, this, [this] { marca(Marca::Todos); });
    ui::connectGuarded(ui.b_DesmarcarTodos, &QToolButton::clicked, this, [this] { marca(Marca::Nenhum); });
    ui::connectGuarded(ui.b_InverterSelecao, &QToolButton::clicked, this, [this] { marca(Marca::Inverte); });
    ui::connectGuarded(ui.b_Expandir, &QToolButton::clicked, this, [this] { ui.grd_Materiais->expandAll(); });
    ui::connectGuarded(ui.b_Retrair, &QToolButton::clicked, this, [this] { ui.grd_Materiais->collapseAll(); });
}

void TF_PesquisaMaterialFamiliaGrupo::declaraGrade()
{
    ui::DataGrid& grade = *ui.grd_Materiais;
    // Captions stay empty here because tituloDasColunas sets them, and it runs again when the
    // language changes.
    ui::GridColumn seleciona = coluna("view_MateriaisSELECIONA", "SELECIONA", QString(), 24);
    seleciona.kind = ui::ColumnKind::CheckBox;
    seleciona.readOnly = false;
    ui::GridColumn familia = coluna("view_MateriaisCODIGO_FAMILIA", "CODIGO_FAMILIA", QString(), 64);
    ui::GridColumn grupo = coluna("view_MateriaisCODIGO_GRUPO", "CODIGO_GRUPO", QString(), 64);
    // The two codes need no column on screen: the group rows already show them with their names.
    familia.visible = false;
    grupo.visible = false;
    grade.setColumns({seleciona, coluna("view_MateriaisCODIGO_MATERIAL", "CODIGO_MATERIAL", QString(), 80),
                      coluna("view_MateriaisNOME", "NOME", QString(), 420), familia, grupo});
    // This must come after setColumns, since it finds the columns by name.
    tituloDasColunas();
    grade.setBandHeadersVisible(false);
    grade.setNavigatorInfoVisible(true);
    grade.setLastColumnFills(true);
    grade.setDataSource(&DS_Material);
}

// The column and group titles are the grid's own, outside the Designer file.
void TF_PesquisaMaterialFamiliaGrupo::tituloDasColunas()
{
    ui::DataGrid& grade = *ui.grd_Materiais;
    grade.setColumnCaption(grade.columnIndex("view_MateriaisCODIGO_MATERIAL"), tr("Código"));
    grade.setColumnCaption(grade.columnIndex("view_MateriaisNOME"), tr("Material"));
    grade.setGrouping({{"FAMILIA", tr("Família")}, {"GRUPO", tr("Grupo")}});
    grade.setLoadingText(tr("Carregando dados, aguarde..."));
}

void TF_PesquisaMaterialFamiliaGrupo::retranslate()
{
    ui.retranslateUi(this);
    tituloDasColunas();
}

void TF_PesquisaMaterialFamiliaGrupo::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // Qt does not support exceptions leaving an event handler, so the database call runs inside
    // the guard.
    ui::guard([] { LimpaClausulaIn(ChaveMateriais); });
}

// F3 in a code box opens its lookup.
bool TF_PesquisaMaterialFamiliaGrupo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        const std::pair<QObject*, QToolButton*> botoes[] = {
            {ui.Edit2, ui.SpeedButton2}, {ui.Edit3, ui.SpeedButton3}, {ui.Edit1, ui.SpeedButton1}};
        for (const auto& [caixa, botao] : botoes)
            if (watched == caixa) {
                ui::click(*botao);
                // The key is taken here, so the box does not receive it too.
                return true;
            }
    }
    return ui::Form::eventFilter(watched, event);
}

void TF_PesquisaMaterialFamiliaGrupo::Edit2Exit()
{
    // A group is looked up inside one family, both by Edit3Exit and by its lookup button, so the
    // group box and button are usable only with a family chosen. With a family the group's name is
    // cleared, because it may belong to the family chosen before.
    const long long familia = codigo(*ui.Edit2);
    const bool escolhida = familia != 0;
    if (escolhida) {
        ui.Label11->setText(descricao(BuscaValor("ZELTA_MAT.Familia", "Nome", "Codigo_Familia", "", texto(familia))));
        ui.Label12->clear();
    } else {
        ui.Label11->setText(tr("< Todas >"));
        ui.Label12->setText(tr("< Todos >"));
    }
    ui.Edit3->setEnabled(escolhida);
    ui.SpeedButton3->setEnabled(escolhida);
    // The box had to be enabled first, because a disabled widget cannot take the focus.
    if (escolhida && ui.Edit3->isVisible())
        ui.Edit3->setFocus();
}

void TF_PesquisaMaterialFamiliaGrupo::Edit3Exit()
{
    const long long grupo = codigo(*ui.Edit3);
    if (grupo == 0) {
        ui.Label12->setText(tr("< Todos >"));
        return;
    }
    // The family is part of the condition: family 12 and group 3 search for group 3 with
    // "codigo_familia = 12". Both codes have passed through codigo, so only numbers are joined to
    // the text.
    ui.Label12->setText(descricao(BuscaValor("ZELTA_MAT.Grupo", "Nome", "Codigo_Grupo",
                                             "codigo_familia = " + texto(codigo(*ui.Edit2)), texto(grupo))));
}

void TF_PesquisaMaterialFamiliaGrupo::Edit1Exit()
{
    const long long material = codigo(*ui.Edit1);
    if (material == 0) {
        ui.Label15->setText(tr("< Todos >"));
        return;
    }
    const long long familia = codigo(*ui.Edit2);
    const long long grupo = codigo(*ui.Edit3);
    // Family 12 with group 3 gives " CODIGO_FAMILIA = 12 AND CODIGO_GRUPO = 3". A group without a
    // family adds nothing, and with neither the condition stays empty and the code alone decides.
    std::string condicao;
    if (familia != 0) {
        condicao = " CODIGO_FAMILIA = " + texto(familia);
        if (grupo != 0)
            condicao += " AND CODIGO_GRUPO = " + texto(grupo);
    }
    ui.Label15->setText(
        descricao(BuscaValor("ZELTA_MAT.Material", "Nome", "Codigo_Material", condicao, texto(material))));
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton2Click()
{
    ui.Edit2->setFocus();
    // Other screens use this same lookup object, so the statement, the result column and the word
    // search are all set again before Open. Result field 2 is the code, the second column
    // selected.
    F_PesquisaGlobal->Query.setSql({"SELECT Nome \"Descrição\", CODIGO_Familia \"Código\"", "  FROM ZELTA_MAT.Familia",
                                    " WHERE nome like :wordsearch "});
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const data::Variant escolhida = F_PesquisaGlobal->Open();
    // Null means that nothing was chosen, and the box keeps its code.
    if (escolhida.isNull())
        return;
    // Setting the text closes the current list through textChanged but does not count as the end
    // of editing, so the exit handler is called by hand to fill the name.
    ui.Edit2->setText(descricao(escolhida));
    Edit2Exit();
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton3Click()
{
    ui.Edit3->setFocus();
    F_PesquisaGlobal->Query.setSql({"SELECT Nome \"Descrição\", CODIGO_grupo \"Código\"", "  FROM ZELTA_MAT.grupo",
                                    " WHERE nome like :wordsearch ",
                                    " and codigo_familia = " + texto(codigo(*ui.Edit2))});
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const data::Variant escolhido = F_PesquisaGlobal->Open();
    if (escolhido.isNull())
        return;
    ui.Edit3->setText(descricao(escolhido));
    Edit3Exit();
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton1Click()
{
    ui.Edit1->setFocus();
    // The filter follows the rule of Edit1Exit: a group counts only together with its family.
    // Unlike the other two statements, this one holds no :wordsearch.
    std::string sql = "SELECT CODIGO_MATERIAL \"Código\", NOME \"Material\" FROM ZELTA_MAT.MATERIAL";
    const long long familia = codigo(*ui.Edit2);
    const long long grupo = codigo(*ui.Edit3);
    if (familia != 0) {
        sql += " WHERE CODIGO_FAMILIA = " + texto(familia);
        if (grupo != 0)
            sql += " AND CODIGO_GRUPO = " + texto(grupo);
    }
    const data::Variant escolhido = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    ui.Edit1->setText(descricao(escolhido));
    Edit1Exit();
}

void TF_PesquisaMaterialFamiliaGrupo::B_LocalizaClick()
{
    ui::HourglassCursor ampulheta;
    // The marks of the previous list go before the new one is read, so the two never mix in the
    // scratch list.
    LimpaClausulaIn(ChaveMateriais);
    Q_Material.close();
    // Each name stands twice in the statement but is set once. Empty boxes give 0, which the
    // statement takes as no filter.
    Q_Material.paramByName("codigo_familia").setAsFloat(double(codigo(*ui.Edit2)));
    Q_Material.paramByName("codigo_grupo").setAsFloat(double(codigo(*ui.Edit3)));
    Q_Material.paramByName("codigo_material").setAsFloat(double(codigo(*ui.Edit1)));
    {
        // The block limits the loading notice to the opening of the query.
        ui::GridLoading carregando(*ui.grd_Materiais);
        Q_Material.open();
    }
    // A single result is marked for the user. The post runs registraMarca, so the scratch list
    // gets it as if the user had ticked it. With no row or with several, nothing is marked.
    if (TemUmaLinha(Q_Material)) {
        Q_Material.edit();
        Q_Material.fieldByName("SELECIONA").setAsInteger(1);
        Q_Material.post();
    }
    ui::GridUpdate atualizacao(*ui.grd_Materiais);
    ui.grd_Materiais->expandAll();
}

// After every post of a row: the scratch list follows its mark.
void TF_PesquisaMaterialFamiliaGrupo::registraMarca()
{
    // The flag is off only while marca unmarks every row, which would otherwise send one DELETE
    // per row.
    if (!registraCadaMarca_)
        return;
    const data::Variant material = Q_Material.fieldByName("CODIGO_MATERIAL").value();
    if (Q_Material.fieldByName("SELECIONA").asInteger() == 1) {
        InsereClausulaIn(ChaveMateriais, material);
        return;
    }
    data::Query exclui("Data_Base");
    exclui.setSqlText("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1 and NUMERO = :CODIGO_MATERIAL");
    exclui.paramByName("CODIGO_MATERIAL").setValue(material);
    exclui.execSql();
}

void TF_PesquisaMaterialFamiliaGrupo::marca(Marca marca)
{
    // Without an open list there are no rows to mark, and the scratch list is left as it is.
    if (!Q_Material.active())
        return;
    // Marking all starts from an empty scratch list, so rows already marked are not inserted a
    // second time. Inverting must keep it: with A marked and B not, A's post deletes its entry and
    // B's post inserts one.
    if (marca != Marca::Inverte)
        LimpaClausulaIn(ChaveMateriais);
    // The list was emptied once above; unmarking each row has nothing left to delete.
    const QScopedValueRollback registro(registraCadaMarca_, marca != Marca::Nenhum);
    // The reference is taken once and reads the current row each time PercorreLinhas moves on.
    data::Field& seleciona = Q_Material.fieldByName("SELECIONA");
    PercorreLinhas(Q_Material, [&] {
        const bool marcada = seleciona.asInteger() == 1;
        const bool marcar = marca == Marca::Todos || (marca == Marca::Inverte && !marcada);
        Q_Material.edit();
        seleciona.setAsInteger(marcar ? 1 : 0);
        Q_Material.post();
    });
}
