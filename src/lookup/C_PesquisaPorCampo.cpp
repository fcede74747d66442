#include "src/lookup/C_PesquisaPorCampo.h"

#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/DataGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Where envolve puts the caller's statement among the query's lines.
constexpr std::size_t LinhaDoComando = 1;

} // namespace

TPesquisaPorCampo::TPesquisaPorCampo(QWidget* parent)
    : ui::Form(parent)
{
}

// The controls are looked up by object name among the form's children, so setupUi must have run;
// the other methods use the pointers stored here without testing them.
void TPesquisaPorCampo::liga(Controles controles)
{
    // Only the operator list is moved out; the remaining members of controles are still read
    // below.
    operadores_ = std::move(controles.operadores);
    B_OK = &ui::component<QAbstractButton>(*this, "B_OK");
    B_Cancela = &ui::component<QAbstractButton>(*this, "B_Cancela");
    BotaoPesquisa = &ui::component<QAbstractButton>(*this, controles.botaoPesquisa);
    ComboBox1 = &ui::component<QComboBox>(*this, "ComboBox1");
    ComboBox2 = &ui::component<QComboBox>(*this, "ComboBox2");
    Word_Search = &ui::component<QLineEdit>(*this, "Word_Search");
    RadioMaiuscula = &ui::component<QRadioButton>(*this, "RadioMaiuscula");
    RadioMinuscula = &ui::component<QRadioButton>(*this, "RadioMinuscula");
    Panel1 = &ui::component<QWidget>(*this, "Panel1");
    Grade = &ui::component<ui::DataGrid>(*this, controles.grade);
    Pesquisar1 = &ui::component<QAction>(*this, "Pesquisar1");
    Localizar1 = &ui::component<QAction>(*this, "Localizar1");
    auto& OK1 = ui::component<QAction>(*this, "OK1");
    auto& Cancela1 = ui::component<QAction>(*this, "Cancela1");
    ui::component<QWidget>(*this, "B_Tabela").hide();

    Grade->setDataSource(&DataSource1);
    Grade->setReadOnly(true);
    Grade->setRowSelect(true);
    if (controles.colunas != Colunas::DoFormulario) {
        const bool ocultaRowid = controles.colunas == Colunas::DosCamposSemRowid;
        // Each opening lays the grid out again from the fields, whether it comes from a search, a
        // sort or the dialog's first query. With DoFormulario no handler is set, so columns bound
        // by the form stay as they are.
        Query.afterOpen = [this, ocultaRowid](data::Query&) { MostraCampos(*Grade, ocultaRowid); };
    }

    setContextMenu({Pesquisar1, nullptr, &OK1, &Cancela1});
    Grade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grade, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { contextMenu()->popup(Grade->mapToGlobal(onde)); });
    auto* PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction(Localizar1);
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this, PopupMenu2](const QPoint& onde) { PopupMenu2->popup(Word_Search->mapToGlobal(onde)); });

    // The menu entries are tied to the buttons, so a choice from the menu and a click lead to the
    // same handler.
    ui::bindMenuEntry(*Pesquisar1, *BotaoPesquisa);
    ui::bindMenuEntry(OK1, *B_OK);
    ui::bindMenuEntry(Cancela1, *B_Cancela);
    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] { pesquisaEFocaGrade(); });
    ui::connectGuarded(B_OK, &QAbstractButton::clicked, this, [this] { accept(); });
    ui::connectGuarded(B_Cancela, &QAbstractButton::clicked, this, [this] { reject(); });
    ui::connectGuarded(BotaoPesquisa, &QAbstractButton::clicked, this, [this] { Pesquisa(); });
    ui::connectGuarded(Grade, &ui::DataGrid::rowDoubleClicked, this, [this] { linhaClicadaDuasVezes(); });
    connect(Grade, &ui::DataGrid::titleClicked, this,
            [this](int coluna) { ui::guard([&] { ordenaPorColuna(coluna); }); });
}

void TPesquisaPorCampo::mostraPainel(pgStyle estilo)
{
    const bool pesquisando = estilo == pgWordSearch;
    BotaoPesquisa->setVisible(pesquisando);
    Panel1->setVisible(pesquisando);
    Pesquisar1->setEnabled(pesquisando);
    // aoMostrar reads this to decide where the focus goes, so the panel must be set before the
    // window is shown.
    Tag = pesquisando ? 1 : 0;
}

void TPesquisaPorCampo::preencheCampos(const std::vector<std::string>& nomes)
{
    ComboBox1->clear();
    for (const std::string& nome : nomes)
        ComboBox1->addItem(QString::fromStdString(nome));
}

void TPesquisaPorCampo::removeEntrada(const std::string& nome)
{
    for (int entrada = ComboBox1->count() - 1; entrada >= 0; --entrada)
        if (MesmoNome(ComboBox1->itemText(entrada).toStdString(), nome)) {
            ComboBox1->removeItem(entrada);
            // Stopping at the first match from the end leaves an earlier column of the same name
            // in the list.
            return;
        }
}

std::vector<std::string> TPesquisaPorCampo::envolve(const std::string& abertura, const std::string& comando,
                                                    const std::string& fecho)
{
    comando_ = comando;
    return {abertura, comando, fecho, ClausulaWhere, ClausulaOrderBy};
}

PesquisaDigitada TPesquisaPorCampo::pesquisaDigitada() const
{
    const ModoCaixa modo = RadioMaiuscula->isChecked()   ? ModoCaixa::Maiusculas
                           : RadioMinuscula->isChecked() ? ModoCaixa::Minusculas
                                                         : ModoCaixa::Identico;
    const int operador = ComboBox2->currentIndex();
    return {ComboBox1->currentText().toStdString(), modo,
            operador >= 0 ? operadores_.at(operador) : operadores_.front(), Word_Search->text().toStdString()};
}

void TPesquisaPorCampo::pesquisa(std::vector<std::string> linhas, const std::string& linhaSeguinte)
{
    ui::HourglassCursor ampulheta;
    const PesquisaDigitada digitada = pesquisaDigitada();
    const CondicaoPesquisa condicao = MontaCondicao(digitada.campo, digitada.modo, digitada.operador, digitada.texto);
    std::vector<std::string> clausula{condicao.linha};
    if (!linhaSeguinte.empty())
        clausula.push_back(linhaSeguinte);
    linhas.at(LinhaDoComando) = ComandoDaPesquisa(comando_, digitada);
    TrocaCondicao(linhas, clausula);
    Query.setSql(std::move(linhas));
    Query.paramByName(ParametroPesquisa).setAsString(condicao.valor);
    Query.open();
}

data::Variant TPesquisaPorCampo::executa(int ResultField)
{
    // The field is read after the dialog closes, so Query has to stay open and on the confirmed
    // row until this method returns.
    if (ui::showModal(*this) != QDialog::Accepted)
        return {};
    return Query.field(std::size_t(ResultField)).value();
}

void TPesquisaPorCampo::ordenaPorColuna(int coluna)
{
    // Guards the column lookup below against an index outside the grid.
    if (coluna < 0 || coluna >= Grade->columnCount())
        return;
    ui::HourglassCursor ampulheta;
    // Starting from the current lines keeps the search condition in the statement while TrocaOrdem
    // replaces the ordering at its end.
    std::vector<std::string> linhas = Query.sql();
    TrocaOrdem(linhas, Grade->column(coluna).fieldName.toStdString());
    Query.setSql(std::move(linhas));
    Query.open();
}

void TPesquisaPorCampo::pesquisaEFocaGrade()
{
    ui::click(*BotaoPesquisa);
    // The click may have found a single row and closed the dialog, in which case there is no grid
    // to focus.
    if (isVisible())
        Grade->view()->setFocus();
}

void TPesquisaPorCampo::linhaClicadaDuasVezes()
{
    ui::click(*B_OK);
}

void TPesquisaPorCampo::aoMostrar()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        // Selecting the old text lets the user type a new search straight over it.
        Word_Search->selectAll();
    } else {
        Grade->view()->setFocus();
    }
}

void TPesquisaPorCampo::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // Runs under guard because an exception must not escape from a Qt event handler.
    ui::guard([this] { aoMostrar(); });
}

bool TPesquisaPorCampo::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the search box is consumed here and starts Localizar1, which searches and then
    // focuses the grid; other events go on to the form.
    return EnterNaCaixaDePesquisa(watched, event, Word_Search, *Localizar1) || ui::Form::eventFilter(watched, event);
}
