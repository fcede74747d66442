#pragma once

#include "src/framework/U_Relatorio_Default5.h"

namespace ui {
class DataGrid;
}

// The grid library's two views of a DataGrid, each listed by its own CriaRelatorio.
struct TVisaoTabela {
    const ui::DataGrid& Grade;
};
struct TVisaoBandas {
    const ui::DataGrid& Grade;
};

// The checking listing of the newer list forms. Columns are right-justified by
// the type of their field, titles and data alike.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    // Every column, visible or not; numbers to the right.
    void CriaRelatorio(const ui::DataGrid& Grid);
    // Every column of the view; numbers, texts and dates to the right.
    void CriaRelatorio(TVisaoTabela cxGridTV);
    // The visible columns of the view; numbers, texts and dates to the right.
    void CriaRelatorio(TVisaoBandas cxGridBDTV);

private:
    enum class Regra { Numeros, NumerosTextosDatas };
    void CriaColunas(const ui::DataGrid& grade, bool incluiOcultas, Regra alinhamento);
};
