#pragma once

#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/data/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

// The parameter record of the supplies module, one per company, as the screens and the
// tools see it: the stored columns with their descriptions, for the companies the user
// may see, written back through the update object's insert, modify and delete statements
// from the query's cache. No window here: the editor and the tools share it.

// The record query and its update object. Before a save the update object also reads the
// stored row through the same column expressions as the record query (the defaulted
// columns through their NVL), so a row stored with NULL there is the row that was read.
void MontaQ_Parametros(data::Query& Q_Parametros, data::UpdateSQL& Upd_Parametros);

// The stored columns, in statement order.
const std::vector<std::string>& ColunasGravadas();

// The stored columns a column of the record query is read from: itself when stored, the
// key behind a description or a display column (the hour behind its text).
const std::vector<std::string>& ColunasGravadasPor(const std::string& coluna);

// A new record's key and starting values (every other column starts null).
void ValoresIniciaisParametros(data::Query& DataSet);
void SetValorDefaultEMail(data::Query& DataSet);
void SetValorDefaultWeb(data::Query& DataSet);
void SetValorDefaultEMailOC(data::Query& DataSet);
// The display formats of the numeric and date columns, once the query is open.
void FormatosExibicaoParametros(data::Query& DataSet);

// The stored tolerance into the editing column of its kind, as the editor shows it.
void CopiaToleranciaPrazoPagto(data::Query& DataSet);

// The record with its statements: load one company's, read and write it by column.
class RegistroParametros {
public:
    RegistroParametros();
    RegistroParametros(const RegistroParametros&) = delete;
    RegistroParametros& operator=(const RegistroParametros&) = delete;

    // Opens the list when it is not open and makes the company's record the current one,
    // in edit state; false when the user sees no record of it.
    bool EditaEmpresa(std::int64_t empresa);
    // A new record of the company, in insert state.
    void NovoDaEmpresa(std::int64_t empresa);
    // Edits abandoned, cached changes undone.
    void Abandona();

    data::Variant Valor(const std::string& coluna) const;
    void DefineValor(const std::string& coluna, data::Variant valor);

    data::Query Q_Parametros;
    data::UpdateSQL Upd_Parametros;
};
