#pragma once

#include "src/lookup/U_Pesquisa.h"

#include <string>

// A lookup reads the caller's statement whole, so an index of the searched column can
// serve it only where the lookup knows the statement's meaning: a plain list of columns
// of one table whose column has a contained-text index (the material names). Such a
// statement, searched in that column for a contained, starting or ending text without
// regard to case, reads the table's search view instead, whose search text leads to the
// index; the lookup's own comparison stays around it, so the rows and their order are
// the same. Every other statement and search is read as the caller wrote it.

struct PesquisaDigitada {
    std::string campo; // the searched field of the lookup's query
    ModoCaixa modo;
    std::string operador;
    std::string texto;
};

// The caller's statement as this search reads it.
std::string ComandoDaPesquisa(const std::string& comando, const PesquisaDigitada& pesquisa);
