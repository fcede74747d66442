#pragma once

#include "src/supplies_parameters/model/CamposEditor.h"
#include "src/supplies_parameters/model/JobsParametros.h"
#include "src/supplies_parameters/model/RegrasParametros.h"

#include "platform/data/Query.h"
#include "platform/data/Variant.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The parameter records of several companies side by side, and a setting carried from one
// company (or a file) to many. No window: the compare window and zelta_params share it.

// A comparison that cannot be made: a company the user does not see or without a record.
class ErroComparacao : public std::runtime_error {
public:
    explicit ErroComparacao(const QString& mensagem);
    QString mensagem;
};

struct LinhaComparacao {
    const CampoEditor* campo = nullptr; // none for a product line
    QString aba;
    QString legenda;
    // One per company, as the editor shows it; a shared setting has one value.
    std::vector<QString> valores;
    bool compartilhado = false;
    bool difere = false;
};

struct ComparacaoEmpresas {
    std::vector<std::int64_t> empresas;
    std::vector<QString> nomes;
    std::vector<LinhaComparacao> linhas;

    bool Difere() const;
};

// The records of the companies (two or more) on the session's Data_Base, field by field
// in the editor's tab order, in the active language; the shared settings (numeric code
// ranges, product lines of the material groups) once at the end of their tab.
ComparacaoEmpresas ComparaEmpresas(const std::vector<std::int64_t>& empresas);

// The field as the editor shows it on the record's current row.
QString ValorMostrado(const CampoEditor& campo, const data::Query& registro);

// A field that may be carried to another company: typed in the editor, kept in the
// company's record, not one company's own (its key, its jobs) and not shared.
bool CopiavelEntreEmpresas(const CampoEditor& campo);

// What a copy writes into each company: columns and values, with hooks for what a
// source needs besides (a file's descriptions and lists).
struct ValoresCopia {
    std::vector<std::pair<std::string, data::Variant>> valores;
    // After the values are set, before the rules.
    std::function<void(data::Query& registro)> completa;
    // Inside the company's write transaction, once its record is written.
    std::function<void(data::Query& registro, std::int64_t empresa)> gravaListas;
};

// The fields' values in the company's record: each field with the labels beside it and
// the stored columns behind them (the key behind a typed code). Throws ErroComparacao
// when the company has no record the user sees, std::invalid_argument for a field that
// is not carried between companies.
ValoresCopia ValoresDaEmpresa(std::int64_t origem, const std::vector<const CampoEditor*>& campos);

struct AlteracaoCampo {
    std::string coluna;
    QString aba;
    QString legenda;
    QString antes;
    QString depois;
};

struct ResultadoCopia {
    enum class Situacao { Gravada, SemAlteracao, Recusada };

    std::int64_t empresa = 0;
    Situacao situacao = Situacao::Recusada;
    bool novoRegistro = false;
    std::vector<AlteracaoCampo> alteracoes;
    std::vector<AchadoValidacao> recusas; // the rules' refusals
    QString erro;                         // or why nothing was tried or written
    // The database stopped the save (a lost connection, a failing statement): nothing
    // was judged, and the companies after this one were not tried.
    bool falhaDoBanco = false;
};

// Each company in turn gets the values and goes through the editor's save, with its own
// rules, questions and jobs, in a transaction of its own; a company whose save is refused
// is left as it was and the others go on; a database failure stops the run there. A dry
// run does all of it and rolls each back.
// A company without a record gets a new one.
std::vector<ResultadoCopia> AplicaEmEmpresas(const ValoresCopia& copia, const std::vector<std::int64_t>& empresas,
                                            PerguntasGravacao& perguntas, bool ensaio);

// A refusal or failure of one company as one line of text.
QString TextoRecusa(const AchadoValidacao& achado);
