#pragma once

#include "platform/data/Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the database's history (ZELTA_MAT.HISTORICO_PARAMETROS) holds of one company's
// parameters, read through the library's Data_Base: its change sets, newest first,
// each with the columns it changed. The shared settings (code ranges, product lines of
// groups) belong to every company's history.

struct AlteracaoHistorico {
    std::string tabela;
    std::string chave;    // the row of a list, or the group; empty for the record itself
    std::string operacao; // I, U or D
    std::string coluna;
    std::optional<std::string> anterior; // the stored value as text; none for null
    std::optional<std::string> novo;
};

struct ConjuntoHistorico {
    std::int64_t conjunto = 0;
    double dataHora = 0; // the suite's clock
    std::string usuario;
    std::string programa;
    std::vector<AlteracaoHistorico> alteracoes;
};

struct FiltroHistorico {
    std::int64_t empresa = 0;
    std::optional<double> desde; // from this moment on
    std::optional<double> ate;   // up to this moment
    std::string coluna;          // empty: every column
    std::string usuario;         // empty: every user
    std::optional<std::int64_t> conjunto;
};

std::vector<ConjuntoHistorico> LeHistorico(const FiltroHistorico& filtro);

// A stored value's text as the history holds it (ISO dates on either engine) back
// into a value of the column's type.
data::Variant ValorGuardado(const std::optional<std::string>& texto, bool data, bool numero);
