#pragma once

#include <QImage>

#include <memory>
#include <string>

#include "platform/data/Params.h"
#include "platform/data/Variant.h"

namespace data {
class Query;
}

// Small questions to the database shared by every screen. Each routine runs one
// statement on its own temporary query on Data_Base and keeps no state.
// Company codes and record identifiers travel as floating-point numbers.

// "<Todas>" for codes up to 0; the legal name in capitals; empty when unknown.
std::string NomeEmpresa(double codigo_empresa);
// The session company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();
std::string UsuarioBanco();

// Table, columns and condition are the caller's own names, never user input.
data::Variant BuscaValor(const std::string& tabela, const std::string& coluna, const std::string& coluna_chave,
                         const std::string& condicao, const data::Variant& chave);
// The query a routine runs (Leitura<Routine>), not opened: for code that reads it ahead
// with others (data::ReadsAhead), the routine then taking its rows.
std::unique_ptr<data::Query> LeituraBuscaValor(const std::string& tabela, const std::string& coluna,
                                               const std::string& coluna_chave, const std::string& condicao,
                                               const data::Variant& chave);
std::unique_ptr<data::Query> LeituraDataHoraServidor();
std::unique_ptr<data::Query> LeituraLayoutAtivo(double id_layout_exp);
std::unique_ptr<data::Query> LeituraEntidadeAtiva(double id_entidade);
// One parameter per column of the row found, each holding the column's text; null when no row.
std::unique_ptr<data::Params> BuscaRegistro(const std::string& tabela, const std::string& colunas,
                                            const std::string& coluna_chave, const std::string& condicao,
                                            const data::Variant& chave);
data::Variant ValorConfiguracao(const std::string& coluna);
// The same read on a query of the caller's, for one that opens it with other reads: the
// query closed and given the text, then the value of the opened query.
void PreparaLeituraConfiguracao(data::Query& query, const std::string& coluna);
data::Variant ValorLidoConfiguracao(data::Query& query);

int EmpresaAtual();
double ProximoSequencial(const std::string& nome_sequence);
// Day number with the time as the fraction of the day, whole seconds.
double DataHoraServidor();
bool RegistroAlterado(data::Query* query);

// The scratch list of a key. Nothing waits for these writes: inside a transaction they go
// out with the next round trip (data::Database::writeTogether).
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const data::Variant& valor);

std::string SubstituiTexto(const std::string& texto, const std::string& antigo, const std::string& novo);
double LayoutAtivo(double id_layout_exp);
int EntidadeAtiva(double id_entidade);
// "HH:MM" (or "H:MM") as the fraction of a day; 0 when either part is not a number.
double HoraParaFracaoDia(const std::string& hora);
