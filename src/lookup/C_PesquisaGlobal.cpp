#include "src/lookup/C_PesquisaGlobal.h"

#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Dialogs.h"
#include "src/lookup/U_Pesquisa.h"

#include <QMenu>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : ui::Form(parent)
{
    ui.setupUi(this);
    ui.B_Tabela->hide();
    ui.DBGrid1->setDataSource(&DataSource1);
    ui.DBGrid1->setReadOnly(true);
    ui.DBGrid1->setRowSelect(true);
    // Runs after every opening of the query, so the first display and each later search treat the
    // columns alike.
    Query.afterOpen = [this](data::Query&) { MostraCampos(*ui.DBGrid1, false); };

    setContextMenu({ui.Pesquisar1, nullptr, ui.OK1, ui.Cancela1});
    ui.DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { contextMenu()->popup(ui.DBGrid1->mapToGlobal(onde)); });
    auto* PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction(ui.Pesquisar2);
    ui.Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.Panel1, &QWidget::customContextMenuRequested, this,
            [this, PopupMenu2](const QPoint& onde) { PopupMenu2->popup(ui.Panel1->mapToGlobal(onde)); });

    ui::bindMenuEntry(*ui.Pesquisar1, *ui.B_Pesquisa);
    ui::bindMenuEntry(*ui.OK1, *ui.B_OK);
    ui::bindMenuEntry(*ui.Cancela1, *ui.B_Cancela);
    // After the search the focus moves to the grid, so the keyboard can go straight on to choosing
    // a row.
    ui::connectGuarded(ui.Pesquisar2, &QAction::triggered, this, [this] {
        ui::click(*ui.B_Pesquisa);
        ui.DBGrid1->view()->setFocus();
    });
    ui::connectGuarded(ui.B_OK, &QAbstractButton::clicked, this, [this] { accept(); });
    ui::connectGuarded(ui.B_Cancela, &QAbstractButton::clicked, this, [this] { reject(); });
    ui::connectGuarded(ui.B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(); });
    ui::connectGuarded(ui.DBGrid1, &ui::DataGrid::rowDoubleClicked, this, [this] { ui::click(*ui.B_OK); });
    connect(ui.DBGrid1, &ui::DataGrid::titleClicked, this,
            [this](int coluna) { ui::guard([&] { OrdenaPorTitulo(*ui.DBGrid1, coluna); }); });
}

data::Variant TF_PesquisaGlobal::Open()
{
    // This object lives until Open returns, so the return value below is read from the query
    // before it is destroyed.
    FechaAoSair fecha(Query);
    if (ui::showModal(*this) != QDialog::Accepted)
        return {};
    guardaResultados();
    // ResultField counts from 1 and the query's fields from 0: 1 reads field 0.
    return Query.field(std::size_t(ResultField - 1)).value();
}

data::Variant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || std::size_t(index) > Results.size())
        return {};
    return Results[std::size_t(index - 1)];
}

void TF_PesquisaGlobal::guardaResultados()
{
    // The values are copied so that GetResults needs no open query. This runs only on OK, so after
    // a cancel the previous pick stays here.
    Results.clear();
    for (std::size_t campo = 0; campo < Query.fieldCount(); ++campo)
        Results.push_back(Query.field(campo).value());
}

void TF_PesquisaGlobal::FormShow()
{
    ui.Pesquisar1->setEnabled(WordSearch);
    ui.Word_Search->clear();
    ui.Panel1->setVisible(WordSearch);
    if (WordSearch) {
        ui.Word_Search->setFocus();
        Query.setSqlText(ComparaSemCaixaNemAcentos(Query.sqlText()));
        ligaWordSearch();
    }
    Query.close();
    Query.open();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    ui::HourglassCursor ampulheta;
    ligaWordSearch();
    Query.close();
    Query.open();
}

// The typed text as the LIKE pattern of the radio button's choice; the statement compares
// it without regard to case and accents.
void TF_PesquisaGlobal::ligaWordSearch()
{
    // For " ana " the pattern is "%ANA%" by default, "ANA%" with RadioButton2 and "%ANA" with
    // RadioButton3. An empty box leaves only wildcards. The typed text is upper-cased here; the
    // column's side of the comparison is up to the caller's statement.
    const QString texto = ui.Word_Search->text().trimmed().toUpper();
    QString padrao = "%" + texto + "%";
    if (ui.RadioButton2->isChecked())
        padrao = texto + "%";
    else if (ui.RadioButton3->isChecked())
        padrao = "%" + texto;
    Query.paramByName("WordSearch").setAsString(padrao.toStdString());
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // Opening the query can throw, and Qt does not support exceptions that leave an event handler.
    ui::guard([this] { FormShow(); });
}

bool TF_PesquisaGlobal::eventFilter(QObject* watched, QEvent* event)
{
    return EnterNaCaixaDePesquisa(watched, event, ui.Word_Search, *ui.Pesquisar2)
           || ui::Form::eventFilter(watched, event);
}
