#pragma once

#include "src/supplies_parameters/model/CamposEditor.h"

#include "platform/data/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The record's lists, each in a table of its own: the quotation participant bands (of the
// record), the purchasing users and the materials read by barcode at exit (of the
// company). The editor's tabs write them as they are edited; a copy between companies and
// an import carry them inside the record's save. No window here.

enum class ListaParametros { FaixasParticipantes, UsuariosCompras, MateriaisCodigoBarras };

// The display format of a band's values, the band grid's.
inline constexpr const char* kFormatoValorFaixa = "#,###,###,##0.00";

// One row: its stored columns and how the editor shows it.
struct LinhaLista {
    std::vector<data::Variant> valores; // the list's own columns, identity and owner aside
    QString chave;                      // what the row is: the band's range, the user, the material
    QString detalhe;                    // what the row says of it; empty for a user
    data::Variant identidade;           // the stored row's key; null for a row not yet stored
    data::Variant nome;                 // the name of the row's code (a material's)

    QString Texto() const;
    // The same stored values (numbers as numbers).
    bool MesmaLinha(const LinhaLista& outra) const;
};

using LinhasLista = std::vector<LinhaLista>;

// The editor's order of a list's rows: by their values, column after column.
bool AntesNaLista(const LinhaLista& uma, const LinhaLista& outra);
// The lists a copy carries; a list left out stays as the target has it.
using ListasCopia = std::map<ListaParametros, LinhasLista>;

// The lists in the editor's tab order.
const std::vector<ListaParametros>& TodasAsListas();
// The editor's grid of the list, with its tab and caption.
const GradeEditor& GradeDaLista(ListaParametros lista);
// "2 faixa(s)" and the like, in the active language.
QString ResumoDaLista(ListaParametros lista, std::size_t linhas);

// The list of a company as stored, in the editor's order; `registro` is the company's
// ID_PARAMETRO_MATERIAIS (null for a company without a record: no bands).
LinhasLista LeLista(ListaParametros lista, const data::Variant& registro, std::int64_t empresa);

// Rows given as values (a file's): a band, a user, a material and its barcode type. A
// material that does not exist gives none.
LinhaLista LinhaFaixa(double valorInicial, double valorFinal, std::int64_t participantes);
LinhaLista LinhaUsuarioCompras(const QString& usuario);
std::optional<LinhaLista> LinhaMaterialCodigoBarras(std::int64_t material, std::int64_t tipoCodigoBarra);

// What the list gains and loses when it becomes `nova`.
struct DiferencaLista {
    LinhasLista ganha;
    LinhasLista perde;
    bool Vazia() const { return ganha.empty() && perde.empty(); }
};
DiferencaLista ComparaLista(const LinhasLista& atual, const LinhasLista& nova);

// The stored list loses and gains those rows, in the session's transaction.
void AplicaDiferenca(ListaParametros lista, const DiferencaLista& diferenca, const data::Variant& registro,
                     std::int64_t empresa);
