#include "src/lookup/C_PesquisaGlobal5Report.h"

#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QMetaObject>

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// These indexes follow the order in which declaraColunas adds the columns: the check box at 0,
// data at 1 to 9, the hidden active column at 10.
constexpr int ColunaSelecao = 0;
constexpr int UltimaColunaDeDados = 9;
constexpr int ColunaAtivo = 10;

ui::GridColumn colunaDaGrade(const char* nome)
{
    ui::GridColumn coluna;
    coluna.name = QString::fromLatin1(nome);
    coluna.readOnly = true;
    return coluna;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TPesquisaPorCampo(parent)
{
    ui.setupUi(this);
    liga({"B_Localiza", "cxGrid1", Colunas::DoFormulario,
          {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}});
    Query.setCachedUpdates(true);
    Query.setUpdateObject(&UPD_Query);
    declaraColunas();
    // liga has just made the whole grid read-only, so this must come after it; the columns' own
    // readOnly flags then leave just the check box open to editing.
    ui.cxGrid1->setReadOnly(false);
    QPalette cores = ui.cxGrid1->view()->palette();
    cores.setColor(QPalette::Highlight, QColor(10, 36, 106));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    ui.cxGrid1->view()->setPalette(cores);
    // The parameters are read whenever a row is coloured, so the rule follows the current Open:
    // with an active column named, a row whose value is not "1" is red.
    ui.cxGrid1->setRowColors([this](const ui::GridRow& linha) {
        const bool inativo = filtraAtivos() && linha.text(parametrosPesquisa.nomeCampoAtivo) != "1";
        return ui::RowColors{inativo ? QColor(Qt::red) : QColor(Qt::black), std::nullopt};
    });

    connect(ui.Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { ui.B_Localiza->setEnabled(!texto.isEmpty()); });
    // clicked is emitted for the user's clicks and not for setChecked, so the resets in aoMostrar
    // start no search of their own.
    ui::connectGuarded(ui.chkAtivos, &QCheckBox::clicked, this, [this] { Pesquisa(); });
    ui::connectGuarded(ui.chkInativos, &QCheckBox::clicked, this, [this] { Pesquisa(); });
    ui::connectGuarded(ui.b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { marca(Marca::Todos); });
    ui::connectGuarded(ui.b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { marca(Marca::Nenhum); });
    ui::connectGuarded(ui.b_InverterSelecao, &QAbstractButton::clicked, this, [this] { marca(Marca::Inverte); });
}

void TF_PesquisaGlobal5Report::declaraColunas()
{
    ui::GridColumn selecao = colunaDaGrade("grdColunSelecionado");
    selecao.kind = ui::ColumnKind::CheckBox;
    selecao.readOnly = false;
    std::vector<ui::GridColumn> colunas{selecao};
    // Names run from Column2 to Column10 while their grid indexes run from 1 to 9, because the
    // check box takes index 0.
    for (int numero = 2; numero <= 10; ++numero)
        colunas.push_back(colunaDaGrade(("cxGrid1DBTableView1Column" + std::to_string(numero)).c_str()));
    ui::GridColumn ativo = colunaDaGrade("grdAtivo");
    ativo.visible = false;
    colunas.push_back(ativo);
    ui.cxGrid1->setColumns(std::move(colunas));
}

std::optional<std::vector<std::string>> TF_PesquisaGlobal5Report::Open()
{
    std::optional<std::vector<std::string>> lista;
    try {
        preparaGrade();
        // emplace creates the list before escolhidos fills it through the reference, so values
        // added before a failure are kept, and OK with no marked row gives an empty list rather
        // than nothing.
        if (ui::showModal(*this) == QDialog::Accepted)
            escolhidos(lista.emplace());
    } catch (const std::exception&) {
        // Callers of this listing lookup get no message: nothing, or what was gathered.
    }
    // The reset comes after escolhidos, which still needs ResultField and the selection mode, and
    // it also runs when an exception was caught.
    parametrosPesquisa = TParametrosPesquisa{};
    Query.close();
    return lista;
}

std::vector<std::string> TF_PesquisaGlobal5Report::sqlInicial()
{
    return envolve("SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ");
}

void TF_PesquisaGlobal5Report::preparaGrade()
{
    ui.pnlMultiplasSelecao->setVisible(multiplaSelecao());
    ui.cxGrid1->setColumnVisible(ColunaSelecao, multiplaSelecao());
    // Without a named column, the word in the statement's text, in any case, turns the filter on.
    // This comes before the other uses of filtraAtivos below, which all depend on the name.
    if (!filtraAtivos() && QString::fromStdString(parametrosPesquisa.Sql).toUpper().contains("ATIVO"))
        parametrosPesquisa.nomeCampoAtivo = "ATIVO";
    ui.pnlAtivo->setVisible(filtraAtivos());

    Query.setSql(sqlInicial());
    Query.open();

    mostraPainel(pgWordSearch);
    preencheCampos(NomesDosCampos(Query));
    ligaColunasAosCampos();
    if (filtraAtivos())
        removeEntrada(parametrosPesquisa.nomeCampoAtivo);
    // mostraColunas counts the entries of ComboBox1, so it runs after the active column has left
    // the list and before the selection column does.
    mostraColunas();
    if (multiplaSelecao())
        removeEntrada(Query.field(0).fieldName());
    // The selection column is already gone from the list here, so DefaultField 2 gives index 1,
    // the caller's second column in either mode.
    ui.ComboBox1->setCurrentIndex(int(parametrosPesquisa.DefaultField.toInteger()) - 1);
    ui.ComboBox2->setCurrentIndex(int(parametrosPesquisa.DefaultOperator.toInteger()) - 1);
    ui.B_Localiza->setEnabled(!ui.Word_Search->text().isEmpty());
}

// Field i goes to column i with the selection column, to column i + 1 without; a
// statement with more fields than the grid has columns cannot be shown.
void TF_PesquisaGlobal5Report::ligaColunasAosCampos()
{
    std::vector<ui::GridColumn> colunas;
    for (int indice = 0; indice < ui.cxGrid1->columnCount(); ++indice)
        colunas.push_back(ui.cxGrid1->column(indice));
    if (filtraAtivos())
        colunas[ColunaAtivo].fieldName = QString::fromStdString(parametrosPesquisa.nomeCampoAtivo);
    const std::size_t deslocamento = multiplaSelecao() ? 0 : 1;
    for (std::size_t campo = 0; campo < Query.fieldCount(); ++campo) {
        // at throws when there are more fields than columns; Open catches that before the dialog
        // is shown and returns nothing.
        ui::GridColumn& coluna = colunas.at(campo + deslocamento);
        coluna.fieldName = QString::fromStdString(Query.field(campo).fieldName());
        coluna.caption = QString::fromStdString(Query.field(campo).displayLabel());
    }
    ui.cxGrid1->setColumns(std::move(colunas));
}

void TF_PesquisaGlobal5Report::mostraColunas()
{
    const int entradas = ui.ComboBox1->count();
    // With fields SEL, A, B and ATIVO the list holds 3 entries here, so columns 1 and 2 show and 3
    // onwards hide. Without SEL it holds 2, and 2 + 1 gives the same limit. The hidden columns are
    // the trailing ones, which covers the active field when it is the last.
    const int primeiraOculta = multiplaSelecao() ? entradas : entradas + 1;
    for (int coluna = 1; coluna <= UltimaColunaDeDados; ++coluna)
        ui.cxGrid1->setColumnVisible(coluna, coluna < primeiraOculta);
    if (multiplaSelecao())
        ui.cxGrid1->setColumnCaption(ColunaSelecao, QString());
    if (entradas > 3)
        ui.cxGrid1->fitColumnsToContent();
    else
        ui.cxGrid1->setAutoColumnWidth(true);
}

void TF_PesquisaGlobal5Report::aoMostrar()
{
    TPesquisaPorCampo::aoMostrar();
    // Each showing starts with active rows only, before the queued first search reads the boxes.
    ui.chkAtivos->setChecked(true);
    ui.chkInativos->setChecked(false);
    // After the window is up: a first search with a single row closes the dialog.
    QMetaObject::invokeMethod(
        this, [this] { ui::guard([this] { if (isVisible()) Pesquisa(); }); }, Qt::QueuedConnection);
}

std::string TF_PesquisaGlobal5Report::linhaSituacao() const
{
    const bool ativos = ui.chkAtivos->isChecked();
    const bool inativos = ui.chkInativos->isChecked();
    // Both boxes ticked means no restriction. With ATIVO as the column and only chkAtivos ticked,
    // the result is " AND ATIVO = 1 ", which pesquisa puts right after the WHERE line.
    if (!filtraAtivos() || ativos == inativos)
        return {};
    return " AND " + parametrosPesquisa.nomeCampoAtivo + (ativos ? " = 1 " : " = 0 ");
}

void TF_PesquisaGlobal5Report::Pesquisa()
{
    if (filtraAtivos() && !ui.chkAtivos->isChecked() && !ui.chkInativos->isChecked()) {
        ui::dialogs().information(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Informe uma das situações, \"Ativo\" ou \"Inativo\" !")));
        return;
    }
    pesquisa(sqlInicial(), linhaSituacao());
    if (TemUmaLinha(Query))
        ui::click(*ui.B_OK);
    else if (!Query.isEmpty())
        Query.first();
}

void TF_PesquisaGlobal5Report::marca(Marca marca)
{
    // The field belongs to the query and follows its current row, so one reference serves the
    // whole walk.
    data::Field& selecao = Query.field(0);
    PercorreLinhas(Query, [&] {
        const bool marcada = selecao.asString() == "1";
        // Nenhum fails both tests and writes "0" everywhere; Inverte turns "1" into "0" and any
        // other value into "1".
        const bool marcar = marca == Marca::Todos || (marca == Marca::Inverte && !marcada);
        Query.edit();
        selecao.setAsString(marcar ? "1" : "0");
        Query.post();
    });
}

void TF_PesquisaGlobal5Report::linhaClicadaDuasVezes()
{
    if (multiplaSelecao() && !Query.isEmpty()) {
        Query.edit();
        Query.field(0).setAsString("1");
        Query.post();
    }
    ui::click(*ui.B_OK);
}

void TF_PesquisaGlobal5Report::escolhidos(std::vector<std::string>& lista)
{
    const auto campo = std::size_t(parametrosPesquisa.ResultField.toInteger());
    if (!multiplaSelecao()) {
        // ResultField leaves the selection column out of its count: 1 means field 0 here, but
        // field 1 below, where the selection column holds field 0.
        lista.push_back(Query.field(campo - 1).asString());
        return;
    }
    // A lone row counts as chosen even when unmarked, because Pesquisa presses OK by itself on
    // such a result.
    if (TemUmaLinha(Query)) {
        Query.first();
        lista.push_back(Query.field(campo).asString());
        return;
    }
    PercorreLinhas(Query, [&] {
        if (Query.field(0).asString() == "1")
            lista.push_back(Query.field(campo).asString());
    });
}
