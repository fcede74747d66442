#include "src/framework/C_EntryGrid2.h"

#include "platform/data/DataSource.h"
#include "platform/data/Lines.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/AspasSql.h"
#include "src/framework/Extensoes.h"
#include "src/framework/NaSaida.h"
#include "src/framework/RestricoesSessao.h"

#include <QShowEvent>

#include <stdexcept>

namespace {

// The contract between title-click ordering, the filter dialog and the lookup
// dialogs: everything after it is the ordering, which each of them may replace.
const std::string kMarcaOrderBy = "/* Clausula ORDER BY */";
// The trailing SQL comment marks an ordering made by a title click, which is how the next click on
// that column knows to reverse it.
const std::string kOrdemAsc = " ASC /* ORDER ASC */";
const std::string kOrdemDesc = " DESC /* ORDER DESC */";

bool mesmoTexto(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent)
    : ui::Form(parent)
{
    baseUi.setupUi(this);
    setEnterKey(EnterKey::NextControl);
    setContextMenu({baseUi.Novo1, baseUi.Altera1, baseUi.Exclui1, nullptr, baseUi.Filtro1, baseUi.Imprime1, nullptr,
                    baseUi.Sair1, nullptr, baseUi.Permisses1});
    ui::bindMenuEntry(*baseUi.Novo1, *baseUi.B_Novo);
    ui::bindMenuEntry(*baseUi.Altera1, *baseUi.B_Altera);
    ui::bindMenuEntry(*baseUi.Exclui1, *baseUi.B_Exclui);
    ui::bindMenuEntry(*baseUi.Filtro1, *baseUi.B_Filtro);
    ui::bindMenuEntry(*baseUi.Imprime1, *baseUi.B_Print);
    ui::bindMenuEntry(*baseUi.Sair1, *baseUi.B_Sair);
    // Calling through lambdas reaches a descendant's overrides of the virtual handlers. B_Novo
    // gets no click handler here.
    ui::connectGuarded(baseUi.B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    ui::connectGuarded(baseUi.B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    ui::connectGuarded(baseUi.B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    ui::connectGuarded(baseUi.B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    ui::connectGuarded(baseUi.B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
}

void TF_EntryGrid2::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not capture the SQL or open the query again.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(); });
}

void TF_EntryGrid2::FormShow()
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    SQL_INICIAL_Filtro = MainTableFiltro ? MainTableFiltro->sqlText() : std::string();
    ui::Application::instance().processMessages();
    // The restrictions and the list are independent reads: on a server they go together.
    data::Query consulta("Data_Base");
    MontaConsultaRestricoes(consulta);
    if (MainTable && !MainTable->active() && &MainTable->database() == &consulta.database())
        data::openTogether({&consulta, MainTable});
    else
        consulta.open();
    const TRestricoesSessao restricoes = RestricoesDaConsulta(consulta);
    NO_Insert = restricoes.NO_Insert;
    NO_Update = restricoes.NO_Update;
    NO_Delete = restricoes.NO_Delete;
    AplicaRestricoes();
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::AplicaRestricoes()
{
    baseUi.B_Novo->setEnabled(!NO_Insert);
    // Without the right to update, the command stays enabled but is labelled as viewing.
    baseUi.B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    baseUi.B_Exclui->setEnabled(!NO_Delete);
    baseUi.Novo1->setEnabled(baseUi.B_Novo->isEnabled());
    baseUi.Altera1->setEnabled(baseUi.B_Altera->isEnabled());
    baseUi.Exclui1->setEnabled(baseUi.B_Exclui->isEnabled());
}

void TF_EntryGrid2::retranslate()
{
    baseUi.retranslateUi(this);
    // retranslateUi sets the button texts again, so the viewing label has to be put back after it.
    AplicaRestricoes();
}

void TF_EntryGrid2::FormDestroy()
{
    if (MainTable)
        MainTable->close();
}

void TF_EntryGrid2::B_FiltroClick()
{
    // The condition last imposed by a program goes along, so a filter made in the dialog keeps it.
    Filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao)
{
    Filtra(Condicao, true);
}

void TF_EntryGrid2::Filtra(const std::string& condicaoExtra, bool oculto)
{
    const TFiltroGlobal& filtro = FiltroGlobal();
    if (!filtro || !MainTableFiltro)
        return;
    const std::string sqlAnterior = MainTableFiltro->sqlText();
    const TResultadoFiltro resultado = filtro(
        *MainTableFiltro, {SQL_INICIAL_Filtro, condicaoExtra, ULTIMO_CRITERIO_Filtro, ULTIMO_ORDER_BY_Filtro}, oculto);
    // A cancelled dialog hands back the query's current text, so this return also leaves the
    // remembered criterion and ordering as they were.
    if (mesmoTexto(resultado.SQL, sqlAnterior))
        return;
    ULTIMO_CRITERIO_Filtro = resultado.Criterio;
    ULTIMO_ORDER_BY_Filtro = resultado.OrdemCommaText;
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = resultado.CONDICAO_EXTRA;
    ui::HourglassCursor ampulheta;
    MainTableFiltro->setSql({resultado.SQL});
    // The new statement still wraps the initial SQL with its parameters, so the captured types and
    // values are set again before the open.
    for (const TParametroFiltro& parametro : resultado.ParametersValues) {
        data::Param& param = MainTableFiltro->paramByName(parametro.Nome);
        param.setDataType(parametro.Tipo);
        param.setValue(parametro.Valor);
    }
    MainTableFiltro->open();
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DataGrid& grid, int column)
{
    ui::HourglassCursor ampulheta;
    data::Query* consulta = grid.dataSource() ? grid.dataSource()->dataSet() : nullptr;
    if (!consulta)
        return;
    const std::string campo = NomeEntreAspas(grid.column(column).fieldName.toStdString());
    std::string sql = consulta->sqlText();
    // A first click on NOME orders by it ASC, a second finds that text and gives DESC, a third no
    // longer finds it and gives ASC again. The search is case-sensitive, so the filter dialog's
    // lower-case "order by" does not count as ascending.
    const bool ascendente = sql.find("ORDER BY " + campo + kOrdemAsc) != std::string::npos;
    const std::size_t marca = sql.find(kMarcaOrderBy);
    // With the marker present, the text is cut there and the earlier ordering dropped. Otherwise
    // the statement is wrapped, so that an ORDER BY of its own stays inside the subquery.
    if (marca != std::string::npos)
        sql.resize(marca);
    else
        sql = "SELECT * FROM (" + sql + ") X";
    std::vector<std::string> linhas = data::splitLines(sql);
    linhas.push_back(kMarcaOrderBy);
    linhas.push_back("ORDER BY " + campo + (ascendente ? kOrdemDesc : kOrdemAsc));
    consulta->setSql(std::move(linhas));
    consulta->open();
    // The quoted name is valid comma text, which the filter dialog reads back as one item.
    if (consulta == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = campo;
}

void TF_EntryGrid2::LigaCliqueTitulo(ui::DataGrid& grid)
{
    connect(&grid, &ui::DataGrid::titleClicked, this,
            [this, &grid](int column) { ui::guard([&] { OnCliqueTitulo(grid, column); }); });
}

void TF_EntryGrid2::B_PrintClick()
{
    const auto& listagem = ListagemDaGrade();
    if (!listagem)
        return;
    const QString titulo = tr("Listagem ") + windowTitle();
    if (Grid)
        listagem(TGradeListagem::Grid, *Grid, titulo);
    else if (cxGridTV)
        listagem(TGradeListagem::cxGridTV, *cxGridTV, titulo);
    else if (cxGridBandTV)
        listagem(TGradeListagem::cxGridBandTV, *cxGridBandTV, titulo);
}

// Fetches the current row by key through the initial SQL and posts the values into MainTable's
// cache. pChaveUnica is both the column name put into the text and the MainTable field that
// supplies the key value.
void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica)
{
    if (!MainTable || !MainTable->cachedUpdates() || !MainTable->updateObject())
        throw std::logic_error("AtualizaValueFields needs a MainTable with cached updates and an update object");
    data::UpdateSQL& atualizacao = *MainTable->updateObject();
    data::Query consulta("Data_Base");
    consulta.setSql({"SELECT * FROM ( " + SQL_INICIAL_Filtro + " )", " WHERE " + pChaveUnica + " = :pChaveUnica"});
    const std::vector<std::string> modifySql = atualizacao.sql(data::UpdateKind::Modify);
    // Puts the descendant's own modify statement back on leaving the method, also when a later
    // step throws.
    NaSaida restaura([&] { atualizacao.setSql(data::UpdateKind::Modify, modifySql); });

    for (std::size_t i = 0; i < consulta.params().size(); ++i) {
        data::Param& param = consulta.params()[i];
        if (data::sameName(param.name(), "pChaveUnica")) {
            const data::Field& chave = MainTable->fieldByName(pChaveUnica);
            param.setDataType(chave.dataType());
            param.setValue(chave.value());
        } else {
            // The key condition follows the initial SQL, so the other parameters keep their
            // positions in MainTable: with two of them, indexes 0 and 1 are copied across and
            // index 2 is the key.
            if (i >= MainTable->params().size())
                throw std::logic_error("AtualizaValueFields: the initial SQL's parameters differ from MainTable's");
            const data::Param& origem = MainTable->params()[i];
            param.setDataType(origem.dataType());
            param.setValue(origem.value());
        }
    }
    consulta.open();
    // The initial SQL no longer yields this row; its values in MainTable are left as they are.
    if (consulta.isEmpty())
        return;
    // A no-op modify lets the cache take the values read as the row's own.
    atualizacao.setSql(data::UpdateKind::Modify, {"UPDATE DUAL SET DUMMY = DUMMY"});
    MainTable->edit();
    // Fields are matched by position. The SELECT * wrappers of filtering and title ordering keep
    // the initial SQL's column order, which this copy relies on.
    for (std::size_t i = 0; i < consulta.fieldCount(); ++i)
        MainTable->field(i).setValue(consulta.field(i).value());
    MainTable->post();
    MainTable->applyUpdates();
    MainTable->commitUpdates();
}
