#pragma once

#include "src/supplies_parameters/historico/HistoricoParametros.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class DestinoValidacao;
class PerguntasGravacao;
class RegistroParametros;

// Going back in a company's history: one change set undone, or the record and its lists
// brought back to what they were at a moment (every change from then on undone). The
// plan is read from the history; it is applied through the record's own save, so every
// rule, question and job applies and the restore is itself a change set of the history.
// The settings every company shares (code ranges, product lines) are listed but left
// as they are: they are not the company's record.

struct PassoRestauracao {
    std::string tabela;
    std::string chave;  // the list's row; empty for the record
    std::string coluna; // empty for a list row that goes or comes back whole
    std::optional<std::string> atual;
    std::optional<std::string> alvo;
    bool existe = true; // a list row: whether it exists afterwards
};

struct PlanoRestauracao {
    std::vector<PassoRestauracao> passos;      // what moves
    std::vector<AlteracaoHistorico> deixados; // the shared settings, left as they are
};

// A plan that cannot be applied (the record itself was added or removed).
class RestauracaoRecusada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Need the company's record in edit state (RegistroParametros::EditaEmpresa), and put the
// record's values it goes back to into it.
PlanoRestauracao PlanejaConjunto(RegistroParametros& registro, std::int64_t empresa, std::int64_t conjunto);
PlanoRestauracao PlanejaMomento(RegistroParametros& registro, std::int64_t empresa, double momento);

// Saves the record through GravacaoParametros (Ensaia when `ensaio`),
// the lists written inside the save's transaction. Throws as the save throws.
void AplicaRestauracao(RegistroParametros& registro, std::int64_t empresa, const PlanoRestauracao& plano,
                       DestinoValidacao& destino, PerguntasGravacao& perguntas, bool ensaio);
