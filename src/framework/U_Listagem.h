#pragma once

#include "src/framework/U_Relatorio_Default.h"

#include <QString>

namespace data {
class Query;
}
namespace ui {
class DataGrid;
}

// One grid column as a listing prints it.
struct TColunaListagem {
    QString Titulo;
    QString Campo;
    double Largura = 0.0;
    Qt::Alignment AlinhamentoTitulo = Qt::AlignLeft;
    Qt::Alignment AlinhamentoDetalhe = Qt::AlignLeft;
};

// The steps every CriaRelatorio shares. The listing prints the rows of the grid's
// query; false when the grid has none (nothing is added then).
bool ListaDadosDaGrade(report::Report& QuickRep, const ui::DataGrid& grade);
// Puts the column's title on ColumnHeaderBand1 and its field on DetailBand1, to the
// right of the columns already there. The first column that does not fit in portrait
// turns the page to landscape and moves the emission and page fields to the new
// right side; a column too wide even then is left out, and later ones are still tried.
void AdicionaColuna(report::Report& QuickRep, const TColunaListagem& coluna);

// The checking listing of a list form's data grid: one printed column per visible
// grid column, in the grid's order, with its title, width and alignments.
class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();

    void CriaRelatorio(const ui::DataGrid& Grid);
};
