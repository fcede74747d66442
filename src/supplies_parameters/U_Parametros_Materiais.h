#pragma once

namespace data {
class Query;
class UpdateSQL;
}

// The parameter record as the screens see it: the stored columns with their
// descriptions, for the companies the user may see, written back through the
// update object's insert, modify and delete statements from the query's cache.
void MontaQ_Parametros(data::Query& Q_Parametros, data::UpdateSQL& Upd_Parametros);
