/*
 * Turns the visible columns of a data grid into a printed listing. CriaRelatorio first ties the
 * report to the grid's query, then hands the columns one by one to AdicionaColuna, which places
 * title and field and turns the page when portrait runs out of room. The bands themselves hold the
 * running position, so columns must be added in print order.
 */
#include "src/framework/U_Listagem.h"

#include "platform/data/DataSource.h"
#include "platform/report/QueryRows.h"
#include "platform/ui/grid/DataGrid.h"

#include <memory>

using report::BandKind;

namespace {

// The growth of an A4 band's width, in report units, when the page turns landscape.
constexpr double kDeslocamentoPaisagem = 328.0;
constexpr double kTopoTitulo = 2.0;

// The four foot fields must already be on the report, as MontaRodape leaves them. AdicionaColuna
// calls this only in portrait, so they shift once: QRLabel5 goes from 330 to 658.
void PassaParaPaisagem(report::Report& QuickRep)
{
    QuickRep.setOrientation(report::Orientation::Landscape);
    for (const char* nome : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        QuickRep.find(QString::fromLatin1(nome))->geometry.translate(kDeslocamentoPaisagem, 0);
}

// Numbers by what the band already holds: with two elements in it, the next name ends in 3.
QString NomeDoPar(const char* prefixo, const report::Band& banda)
{
    return QString::fromLatin1(prefixo) + QString::number(banda.elements().size() + 1);
}

} // namespace

bool ListaDadosDaGrade(report::Report& QuickRep, const ui::DataGrid& grade)
{
    data::Query* dados = grade.dataSource() ? grade.dataSource()->dataSet() : nullptr;
    if (!dados)
        return false;
    QuickRep.setRows(std::make_unique<report::QueryRows>(*dados));
    return true;
}

void AdicionaColuna(report::Report& QuickRep, const TColunaListagem& coluna)
{
    report::Band& ColumnHeaderBand1 = QuickRep.band(BandKind::ColumnHeader);
    report::Band& DetailBand1 = QuickRep.band(BandKind::Detail);
    // Read once and used for both elements, so the field prints exactly under its title.
    const double esquerda = ColumnHeaderBand1.nextLeft();

    report::Element titulo =
        report::label(NomeDoPar("QRLabelColuna", ColumnHeaderBand1), coluna.Titulo,
                      QRectF(esquerda, kTopoTitulo, coluna.Largura, 0));
    titulo.font = QuickRep.font();
    titulo.font->setBold(true);
    titulo.alignment = coluna.AlinhamentoTitulo;
    report::Element campo = report::dataText(NomeDoPar("QRDBTextColuna", DetailBand1), coluna.Campo,
                                             QRectF(esquerda, 0, coluna.Largura, 0));
    campo.alignment = coluna.AlinhamentoDetalhe;

    if (campo.right() > QuickRep.bandWidth() && QuickRep.orientation() == report::Orientation::Portrait)
        PassaParaPaisagem(QuickRep);
    // Tested again because the turn widens the band. If portrait were 700 wide, a column from 650
    // to 750 would turn the page and fit within 1028. Returning before either add leaves nextLeft
    // unchanged and keeps titles and fields in pairs.
    if (campo.right() > QuickRep.bandWidth())
        return;
    ColumnHeaderBand1.add(titulo);
    DetailBand1.add(campo);
}

TF_Listagem::TF_Listagem()
{
    QuickRep.band(BandKind::PageHeader).setHeight(49);
    // The rule spans 48 to 52 and would cross the new header edge at 49.
    Elemento(QStringLiteral("QRShape1")).enabled = false;
    QuickRep.band(BandKind::PageFooter).setTopRule(true);

    report::Band& ColumnHeaderBand1 = QuickRep.band(BandKind::ColumnHeader);
    ColumnHeaderBand1.setHeight(18);
    ColumnHeaderBand1.setBackground(Qt::lightGray);
    report::Band& DetailBand1 = QuickRep.band(BandKind::Detail);
    DetailBand1.setHeight(14);
    DetailBand1.setBackground(Qt::white);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    DetailBand1.setFont(arial);
}

void TF_Listagem::CriaRelatorio(const ui::DataGrid& Grid)
{
    if (!ListaDadosDaGrade(QuickRep, Grid))
        return;
    for (const ui::ColumnLayout& coluna : Grid.columnLayout()) {
        // The mask drops vertical flags: AlignRight with AlignVCenter becomes plain AlignRight.
        if (coluna.visible)
            AdicionaColuna(QuickRep, {coluna.title, coluna.fieldName, double(coluna.width),
                                      coluna.titleAlignment & Qt::AlignHorizontal_Mask,
                                      coluna.alignment & Qt::AlignHorizontal_Mask});
    }
}
