/*
 * Lists a grid with alignment decided by field type, and registers the function that picks a
 * listing for each kind of grid. The CriaRelatorio overloads all go through CriaColunas and differ
 * in whether hidden columns print and which types go to the right. Placing the columns and turning
 * the page is left to AdicionaColuna, shared with TF_Listagem.
 */
#include "src/framework/U_Listagem5.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/Extensoes.h"
#include "src/framework/U_Listagem.h"

using report::BandKind;

namespace {

// A column with no matching field stays on the left, as do types not named here. A String goes
// right only when textosEDatas is true, an Integer in both cases.
bool AlinhaADireita(const data::Field* campo, bool textosEDatas)
{
    if (!campo)
        return false;
    switch (campo->dataType()) {
    case data::FieldType::Integer:
    case data::FieldType::Float:
        return true;
    case data::FieldType::String:
    case data::FieldType::DateTime:
        return textosEDatas;
    default:
        return false;
    }
}

} // namespace

TF_Listagem5::TF_Listagem5()
{
    QuickRep.band(BandKind::PageHeader).setHeight(66);
    // Both names come from the base constructor, which has already run; Elemento throws if either
    // is missing.
    Elemento(QStringLiteral("QRShape2")).enabled = false;
    Elemento(QStringLiteral("ShapeRodape")).enabled = false;
    QuickRep.band(BandKind::PageFooter).setTopRule(true);

    report::Band& ColumnHeaderBand1 = QuickRep.band(BandKind::ColumnHeader);
    ColumnHeaderBand1.setHeight(20);
    ColumnHeaderBand1.setBackground(Qt::lightGray);
    report::Band& DetailBand1 = QuickRep.band(BandKind::Detail);
    DetailBand1.setHeight(17);
    DetailBand1.setBackground(Qt::white);
}

void TF_Listagem5::CriaRelatorio(const ui::DataGrid& Grid)
{
    CriaColunas(Grid, true, Regra::Numeros);
}

// The wrapper struct serves only to choose this overload; it holds a reference to the same
// DataGrid.
void TF_Listagem5::CriaRelatorio(TVisaoTabela cxGridTV)
{
    CriaColunas(cxGridTV.Grade, true, Regra::NumerosTextosDatas);
}

void TF_Listagem5::CriaRelatorio(TVisaoBandas cxGridBDTV)
{
    CriaColunas(cxGridBDTV.Grade, false, Regra::NumerosTextosDatas);
}

void TF_Listagem5::CriaColunas(const ui::DataGrid& grade, bool incluiOcultas, Regra alinhamento)
{
    if (!ListaDadosDaGrade(QuickRep, grade))
        return;
    // Neither pointer is null here: ListaDadosDaGrade returned true only after finding a data
    // source with a query.
    const data::Query& dados = *grade.dataSource()->dataSet();
    for (const ui::ColumnLayout& coluna : grade.columnLayout()) {
        if (!coluna.visible && !incluiOcultas)
            continue;
        const data::Field* campo = dados.findField(coluna.fieldName.toStdString());
        const Qt::Alignment lado =
            AlinhaADireita(campo, alinhamento == Regra::NumerosTextosDatas) ? Qt::AlignRight : Qt::AlignLeft;
        AdicionaColuna(QuickRep, {coluna.title, coluna.fieldName, double(coluna.width), lado, lado});
    }
}

namespace {

// The type of grade selects the CriaRelatorio overload at compile time. The plain grid is passed
// as well because the preview needs its window as parent.
template <class Listagem, class Grade>
void MostraListagem(const Grade& grade, const ui::DataGrid& grid, const QString& titulo)
{
    // A new report for each call, so columns of an earlier listing never pile up. Title and
    // columns must be in place before Preview, which lays the report out at once.
    Listagem listagem;
    listagem.CriaRelatorio(grade);
    listagem.Elemento(QStringLiteral("QRLabel1")).text = titulo;
    listagem.Preview(grid.window());
}

// The list forms print the grid they name through its own listing.
void ListaGrade(TGradeListagem tipo, ui::DataGrid& grade, const QString& titulo)
{
    switch (tipo) {
    case TGradeListagem::Grid:
        MostraListagem<TF_Listagem>(grade, grade, titulo);
        break;
    case TGradeListagem::cxGridTV:
        MostraListagem<TF_Listagem5>(TVisaoTabela{grade}, grade, titulo);
        break;
    case TGradeListagem::cxGridBandTV:
        MostraListagem<TF_Listagem5>(TVisaoBandas{grade}, grade, titulo);
        break;
    }
}

// Initialising this constant performs the registration; the comma operator drops the void result
// and yields true.
const bool listagemRegistrada = (RegistraListagemDaGrade(ListaGrade), true);

} // namespace
