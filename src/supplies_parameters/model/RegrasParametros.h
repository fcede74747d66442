#pragma once

#include "platform/data/Query.h"
#include "platform/data/Variant.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data {
class ReadsAhead;
}

// The rules a parameter record must keep to be saved, in the order the save runs them.
// Each refusal is a finding that names the column it is about, its message and the kind
// of box that shows it; which control gets the cursor is the window's business.

enum class CaixaValidacao { Erro, Informacao, Aviso, AvisoDifal, AvisoSistema, Mensagem };

struct AchadoValidacao {
    int passo = 0; // 0: the save's own check before the record's rules
    std::string campo;
    QString mensagem;
    CaixaValidacao caixa = CaixaValidacao::Erro;
};

// Where the rules report, and what they read of a window when there is one. The
// editor's destination shows the message and stops the save at the first refusal; a
// collecting one keeps every refusal and lets the rules go on.
class DestinoValidacao {
public:
    virtual ~DestinoValidacao() = default;

    // Returns only when the rules may go on with the next check.
    virtual void Recusa(const AchadoValidacao& achado) = 0;
    // Runs the checks of one step.
    virtual void Passo(int passo, const std::function<void()>& verificacoes);

    // The text the window shows for a column (an edit not yet left holds more than the
    // record); none without a window.
    virtual std::optional<std::string> TextoMostrado(const char* campo) const;
    // The caption, in the active language, of the check box of a flag column.
    virtual std::optional<QString> Legenda(const char* campo) const;
    // The company's name as the window's company list shows it.
    virtual std::optional<data::Variant> NomeEmpresa(const data::Variant& codigo) const;
};

// Keeps every refusal. A step that fails on a value it cannot convert becomes a
// refusal of that step, and the next step runs; a database error stops the rules.
class ColetaAchados : public DestinoValidacao {
public:
    void Recusa(const AchadoValidacao& achado) override { achados.push_back(achado); }
    void Passo(int passo, const std::function<void()>& verificacoes) override;

    std::vector<AchadoValidacao> achados;
};

// The job routines a save runs between the steps; none when the rules only check.
struct JobsValidacao {
    std::function<void(data::Query&)> CancelamentoRequisicao;
    std::function<void(data::Query&)> PrazoEntrega;
    std::function<void(data::Query&)> Reserva;
};

// The save's own check, before anything else: a rejection notice needs its auto text.
void ValidaNotificacoesReprovacao(data::Query& DataSet, DestinoValidacao& destino);

// The rules of the parameter record over the current record of the data set; they also
// derive the columns the save stores.
void Q_ParametrosBeforePost(data::Query& DataSet, DestinoValidacao& destino, const JobsValidacao& jobs = {});

// The rules' lookups whose keys the record holds already, to be read ahead together.
void LeiturasDasRegras(data::Query& DataSet, data::ReadsAhead& leituras);

// The code columns whose codes the rules themselves look up and judge (an unknown one
// may be refused, or pass, in the rule's own way).
bool CodigoJulgadoPelasRegras(const std::string& campo);

// A rule's message in the active language.
QString TraduzRegra(const char* texto);
