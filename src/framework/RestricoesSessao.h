#pragma once

// What the session may not do, as the suite's restriction package says for the
// current database user. Only the value 1 restricts; NULL and any other value allow.
struct TRestricoesSessao {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

namespace data {
class Query;
}

// Reads the restrictions on a temporary query of Data_Base; a failure propagates.
TRestricoesSessao LeRestricoesSessao();

// The same in two steps, for a form that opens the query with its other reads.
void MontaConsultaRestricoes(data::Query& consulta);
TRestricoesSessao RestricoesDaConsulta(const data::Query& consulta);
