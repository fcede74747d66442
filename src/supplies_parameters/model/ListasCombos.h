#pragma once

#include <QString>

namespace data {
class Query;
}

// The rows the editor's lookup combos offer (columns CODIGO and DESCRICAO), for the tabs
// that fill the combos and for a comparison that shows a code as the combo shows it.
void SqlTiposLigacao(data::Query& lista);
void SqlGruposTensao(data::Query& lista);
// Every financial-return kind; the editor offers only those its options allow.
void SqlDevolucoesFinanceiras(data::Query& lista);

// The statement of a combo's list by the list source its form declaration names; false
// for a list no comparison needs (the company's).
bool SqlListaDoCombo(const QString& fonte, data::Query& lista);
