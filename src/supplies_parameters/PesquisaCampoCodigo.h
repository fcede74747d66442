#pragma once

#include "platform/data/Variant.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace data {
class Query;
}
namespace ui {
class DataEdit;
}

// The code fields of the parameter editor: a code edit bound to a code column of the
// record, a lookup button beside it and a description shown next to it. F3 in the edit
// runs the button's action; the action opens the lookup dialog and writes the pick into
// the code column, then runs the exit check; the exit check keeps the description right
// and refuses codes that do not exist or do not fit. Each tab declares its fields as
// rows of TCampoCodigo and hands them to one PesquisaCampoCodigo.

enum class TVerificacao {
    Simples,               // description by BuscaValor; nothing for an empty code
    SimplesIncondicional,  // BuscaValor also for an empty code; Null written as is
    Obrigatorio,           // no match: warning, description (and code if LimpaCodigo) cleared, abort
    ObrigatorioEmEdicao,   // as Obrigatorio, only while the record is being edited
    ObrigatorioComChave,   // as Obrigatorio through BuscaRegistro: key column and description
    TextoRotulo,           // as Obrigatorio, into the text of the label Rotulo only
    TipoMovimentoAtributos, // the movement type's attributes must equal Atributos
    TipoMovimentoFiltro,   // the movement type must be found under the statement's filter
    Especial,              // only the callback Especial runs
};

// A statement or condition built when it is needed (it may name the chosen company).
using TTexto = std::function<std::string()>;
inline TTexto Texto(std::string fixo)
{
    return [texto = std::move(fixo)] { return texto; };
}

struct TCampoCodigo {
    const char* Edit = nullptr;  // objectName of the code edit (a ui::DataEdit)
    const char* Botao = nullptr; // objectName of the lookup button (a QAbstractButton)
    TTexto Lista;                // the lookup dialog's statement
    TVerificacao Verificacao = TVerificacao::Simples;

    // What the exit check looks up: Coluna of Tabela where ColunaBusca = code and Condicao.
    // For ObrigatorioComChave, Coluna names two columns (internal key, description).
    std::string Tabela;
    std::string Coluna;
    std::string ColunaBusca;
    TTexto Condicao;

    std::string ColunaCodigo;    // the record's code column
    std::string ColunaDescricao; // the record's description column
    // A second saved column filled from the lookup: the record's ColunaChave receives
    // ColunaChaveOrigem of Tabela (SimplesIncondicional), or the first column found
    // (ObrigatorioComChave).
    std::string ColunaChave;
    std::string ColunaChaveOrigem;
    const char* Rotulo = nullptr; // TextoRotulo: objectName of the label written

    std::string Mensagem;           // the refusal
    std::string MensagemSemRegistro; // TipoMovimentoAtributos: text when the code has no row
    bool LimpaCodigo = false;       // Obrigatorio: a refusal clears the code column too

    // Movement types: the statement with the bind :codigo_tipo_movimentacao and, for
    // TipoMovimentoAtributos, the column/value pairs the row must carry (compared as text).
    std::string ConsultaTipoMovimento;
    std::vector<std::pair<std::string, std::string>> Atributos;
    // TipoMovimentoFiltro: zero (a null code reads as 0) is the empty code, and the
    // record's state is not looked at.
    bool ZeroEhVazio = false;
    bool CodigoNumerico = false; // a pick is written as a number

    // F3 in the edit runs the button's action; with SoHabilitado the action stops at once
    // while ControleHabilitado (the button unless named) is disabled.
    bool TeclaF3 = true;
    bool SoHabilitado = false;
    const char* ControleHabilitado = nullptr;

    // Lookup dialog: result column, search column and operator selected at open.
    int CampoResultado = 1;
    int CampoPadrao = 2;
    int OperadorPadrao = 3;

    // Runs before the check of its kind (or alone for Especial); throws to refuse.
    std::function<void(const data::Variant& codigo)> Especial;
    // Obrigatorio kinds: runs once the code was found and its description written;
    // throws to refuse (the description stays).
    std::function<void(const data::Variant& codigo)> AposEncontrar;

    // The lookup focuses the code edit before the dialog opens.
    bool FocaAntesDaPesquisa = true;
    // Runs the check that follows a pick, for a field whose list already applied
    // conditions its check would apply again.
    std::function<void(const std::function<void()>& verifica)> VerificaEscolha;
};

// The movement-type statements of the exit checks.
extern const char* const ConsultaTipoMovClassificacaoOperacao;
extern const char* const ConsultaTipoMovEspecieCusto;
extern const char* const ConsultaTipoMovEspecieCustoValorZero;
std::string ConsultaTipoMovEmFiltro(char operacao, const std::string& linhaExtra = {});
// The lists of movement types, the second joined to their species; `filtro` is put
// after WHERE as is.
std::string ListaTipoMovimentacao(const std::string& filtro = {});
std::string ListaTipoMovimentacaoEspecie(const std::string& filtro = {});

// A warehouse of the company chosen in the editor (`empresa` gives its code when the
// list opens or the check runs); a code not found is cleared with its description.
TCampoCodigo AlmoxarifadoDaEmpresa(const char* edit, const char* botao, std::string colunaCodigo,
                                   std::string colunaDescricao, std::function<std::string()> empresa);

// Wires the rows to the controls found under `tela` and runs their handlers against
// the record `registro()` gives (the editor's MainTable, which changes between uses).
class PesquisaCampoCodigo : public QObject {
public:
    PesquisaCampoCodigo(QWidget& tela, std::function<data::Query&()> registro, std::vector<TCampoCodigo> campos);

    // The button's action of the field whose code edit is `edit`.
    void Pesquisa(const char* edit);
    // The exit check of the field whose code edit is `edit`.
    void VerificaSaida(const char* edit);
    // What the field of the record's column `colunaCodigo` shows beside `codigo`, looked up
    // as its exit check looks it up (null when no row); none when no field here shows
    // one from a table of its own.
    std::optional<data::Variant> Descricao(const std::string& colunaCodigo, const data::Variant& codigo) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TCampoCodigo& Campo(const char* edit) const;
    void Liga(const TCampoCodigo& campo);
    void AcaoBotao(const TCampoCodigo& campo);
    void Verifica(const TCampoCodigo& campo);
    void VerificaObrigatorio(const TCampoCodigo& campo, const data::Variant& codigo, ui::DataEdit& edit);
    void VerificaTipoMovimentoAtributos(const TCampoCodigo& campo, const data::Variant& codigo, ui::DataEdit& edit);
    void VerificaTipoMovimentoFiltro(const TCampoCodigo& campo, const data::Variant& codigo, ui::DataEdit& edit);

    QWidget& tela_;
    std::function<data::Query&()> registro_;
    std::vector<TCampoCodigo> campos_;
};
