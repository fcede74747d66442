#pragma once

#include "src/supplies_parameters/model/CamposEditor.h"
#include "src/supplies_parameters/model/JobsParametros.h"
#include "src/supplies_parameters/model/ListasParametros.h"
#include "src/supplies_parameters/model/RegrasParametros.h"

#include "platform/data/Query.h"
#include "platform/data/Variant.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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
    const CampoEditor* campo = nullptr; // none for a product line or a list
    QString aba;
    QString legenda;
    // One per company, as the editor shows it; a shared setting has one value.
    std::vector<QString> valores;
    bool compartilhado = false;
    bool difere = false;
    // A list of the record: its size per company in `valores`, and one row per row any
    // company has (what the row is as `legenda`, what it says per company, empty where
    // a company lacks it).
    std::optional<ListaParametros> lista;
    std::vector<LinhaComparacao> linhasDaLista;
};

struct ComparacaoEmpresas {
    std::vector<std::int64_t> empresas;
    std::vector<QString> nomes;
    std::vector<LinhaComparacao> linhas;

    bool Difere() const;
};

// The records of the companies (two or more) on the session's Data_Base, field by field
// in the editor's tab order, in the active language; each list of the record after the
// fields of its tab; the shared settings (numeric code ranges, product lines of the
// material groups) once at the end of their tab.
ComparacaoEmpresas ComparaEmpresas(const std::vector<std::int64_t>& empresas);

// The texts the editor's lookup combos show for their keys, each list read once.
class ListasDosCombos {
public:
    QString Texto(const CampoEditor& campo, const data::Field& chave);

private:
    std::map<QString, std::map<QString, QString>> lidas_; // list source -> key -> text
};

// The field as the editor shows it on the record's current row.
QString ValorMostrado(const CampoEditor& campo, const data::Query& registro, ListasDosCombos& combos);

// A field that may be carried to another company: typed in the editor, kept in the
// company's record, not one company's own (its key, its jobs) and not shared.
bool CopiavelEntreEmpresas(const CampoEditor& campo);

// What a copy writes into each company: columns and values, the lists each company's
// list becomes (inside its save's transaction), and a hook for what a source needs
// besides (a file's descriptions).
struct ValoresCopia {
    std::vector<std::pair<std::string, data::Variant>> valores;
    ListasCopia listas;
    // After the values are set, before the rules.
    std::function<void(data::Query& registro)> completa;
};

// The fields' values in the company's record: each field with the labels beside it and
// the stored columns behind them (the key behind a typed code); and the company's lists
// named. Throws ErroComparacao when the company has no record the user sees,
// std::invalid_argument for a field that is not carried between companies.
ValoresCopia ValoresDaEmpresa(std::int64_t origem, const std::vector<const CampoEditor*>& campos,
                              const std::vector<ListaParametros>& listas = {});

struct AlteracaoCampo {
    std::string coluna;
    QString aba;
    QString legenda;
    QString antes;
    QString depois;
};

// What a company's list gains and loses with the copy.
struct AlteracaoLista {
    ListaParametros lista;
    QString aba;
    QString legenda;
    DiferencaLista diferenca;
};

struct ResultadoCopia {
    enum class Situacao { Gravada, SemAlteracao, Recusada };

    std::int64_t empresa = 0;
    Situacao situacao = Situacao::Recusada;
    bool novoRegistro = false;
    std::vector<AlteracaoCampo> alteracoes;
    std::vector<AlteracaoLista> listas;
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
