#pragma once

#include <functional>
#include <string>
#include <vector>

class QAction;
class QEvent;
class QObject;
class QWidget;

namespace data {
class Query;
}

namespace ui {
class DataGrid;
}

// What the shared lookups have in common: the caller's statement is wrapped, never
// edited inside, and searches and orderings go after the marker comments.

// How a lookup shows itself: browse and pick only, or with its search panel.
enum pgStyle { pgSingle, pgWordSearch };

inline constexpr const char* ClausulaWhere = "/* Clausula WHERE */";
inline constexpr const char* ClausulaOrderBy = "/* Clausula ORDER BY */";

// Case modes of a search: the column and the value are compared without regard to
// case and accents (Maiusculas and Minusculas alike), or as they are.
enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// `expressao` as lookups compare it on both engines: upper case without accents, by the
// suite's routine that the server's trigram index of material names also holds.
std::string TextoPesquisa(const std::string& expressao);

// The caller's "column LIKE :WordSearch" of a plain lookup, compared as TextoPesquisa
// does; a statement already compared so is left as it is.
std::string ComparaSemCaixaNemAcentos(const std::string& sql);

// The comparison that follows the column expression. The typed value is bound to the
// parameter ParametroPesquisa, so it never becomes part of the statement's text.
struct Comparacao {
    std::string texto;
    std::string valor;
};
inline constexpr const char* ParametroPesquisa = "VALOR_PESQUISA";
Comparacao Predicado(const std::string& operador, const std::string& valor);

// The line "WHERE <column by case mode> <comparison>" with the value to bind.
struct CondicaoPesquisa {
    std::string linha;
    std::string valor;
};
CondicaoPesquisa MontaCondicao(const std::string& campo, ModoCaixa modo, const std::string& operador,
                               const std::string& texto);

// Puts `condicao` after the last WHERE marker, replacing what a previous search put
// there; what follows the ORDER BY marker stays.
void TrocaCondicao(std::vector<std::string>& linhas, const std::vector<std::string>& condicao);

// Orders by `campo`, ascending, after the last ORDER BY marker; the search stays.
void TrocaOrdem(std::vector<std::string>& linhas, const std::string& campo);

// Exactly one row, read without counting the rest.
bool TemUmaLinha(data::Query& query);

// The grid shows every field of its query in order, titled by the field; ROWID
// columns are hidden when asked. Columns the user sized stay when the fields did not change.
void MostraCampos(ui::DataGrid& grade, bool ocultaRowid);

// The field names of the query, in order.
std::vector<std::string> NomesDosCampos(data::Query& query);

bool MesmoNome(const std::string& a, const std::string& b);

// Title ordering of lookups whose statement the caller wrote whole: each click on the
// same title flips between ascending and descending. A statement it cannot reopen is
// put back after "Erro no filtro!".
void OrdenaPorTitulo(ui::DataGrid& grade, int coluna);

// Enter in a lookup's search box runs its search entry instead of OK (the other
// controls' Enter is the OK shortcut). True when the event was taken.
bool EnterNaCaixaDePesquisa(QObject* watched, QEvent* event, const QWidget* caixa, QAction& pesquisa);

// Runs `porLinha` on every row from the first with the query's controls disabled, and
// goes back to the row that was current, also when a row fails.
void PercorreLinhas(data::Query& query, const std::function<void()>& porLinha);

// Closes a lookup's query on every way out of a call.
class FechaAoSair {
public:
    explicit FechaAoSair(data::Query& query) : query_(query) {}
    ~FechaAoSair();
    FechaAoSair(const FechaAoSair&) = delete;
    FechaAoSair& operator=(const FechaAoSair&) = delete;

private:
    data::Query& query_;
};
