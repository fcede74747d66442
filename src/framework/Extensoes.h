#pragma once

#include "platform/data/FieldType.h"
#include "platform/data/Variant.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace data {
class Query;
}
namespace ui {
class DataGrid;
}

// The list forms reach the filter dialog and the listing reports through these two
// registrations, so the framework's bases do not depend on the modules that build
// them. Each module registers itself when the library loads; until one is
// registered, its command does nothing.

// One parameter of the filtered query, as the filter dialog captured it.
struct TParametroFiltro {
    std::string Nome;
    data::FieldType Tipo = data::FieldType::Unknown;
    data::Variant Valor;
};

// What a list form hands the filter dialog.
struct TPedidoFiltro {
    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;
    std::string Criterio;       // the criterion memo text
    std::string OrdemCommaText; // the selected-order list as comma text
};

// What it takes back once the dialog is done.
struct TResultadoFiltro {
    std::string SQL; // the composed statement, or the query's own SQL when cancelled
    std::vector<TParametroFiltro> ParametersValues;
    std::string Criterio;
    std::string OrdemCommaText;
    std::string CONDICAO_EXTRA;
};

// Runs the filter dialog over the query; hidden (Oculto) it composes and checks the
// statement without showing itself. A rejected criterion has shown its message and
// ends in data::EAbort.
using TFiltroGlobal = std::function<TResultadoFiltro(data::Query&, const TPedidoFiltro&, bool Oculto)>;
void RegistraFiltroGlobal(TFiltroGlobal filtro);
const TFiltroGlobal& FiltroGlobal();

// Which of a list form's grid references is printed: each has its own listing.
enum class TGradeListagem { Grid, cxGridTV, cxGridBandTV };

// Builds the listing report of the grid, titles it and shows its preview.
using TListagemDaGrade = std::function<void(TGradeListagem, ui::DataGrid&, const QString& Titulo)>;
void RegistraListagemDaGrade(TListagemDaGrade listagem);
const TListagemDaGrade& ListagemDaGrade();
