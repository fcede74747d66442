#pragma once

#include "platform/data/Query.h"
#include "platform/data/Variant.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The box a refusal shows in the editor.
enum class CaixaValidacao { Erro, Informacao, Aviso, AvisoDifal, AvisoSistema };

// One rule the record breaks: the step of the save that refuses it, the field it is
// about, the message the user reads and where the editor puts the cursor.
struct AchadoValidacao {
    int passo = 0;
    std::string campo;
    QString mensagem;
    CaixaValidacao caixa = CaixaValidacao::Erro;
    const char* controle = nullptr;
};

// Where the rules of a save report. The editor's destination shows the message and
// stops the post at the first refusal; a collecting one keeps every refusal and lets
// the rules go on. Without an editor there are no controls to read.
class DestinoValidacao {
public:
    virtual ~DestinoValidacao() = default;

    // Returns only when the rules may go on with the next check.
    virtual void Recusa(const AchadoValidacao& achado) = 0;
    // Runs the checks of one step.
    virtual void Passo(int passo, const std::function<void()>& verificacoes);

    // The text a control of the editor shows.
    virtual std::optional<std::string> Texto(const char* controle) const;
    // The caption of a check box of the editor, in the active language.
    virtual std::optional<QString> Legenda(const char* controle) const;
    // The editor's company selector on the company's row.
    virtual const data::Query* Empresa(const data::Variant& codigo) const;
};

// Keeps every refusal. A step that fails on the database or on a value it cannot
// convert becomes a refusal of that step, and the next step runs.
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

// The rules of the parameter record, in the order the save runs them, over the current
// record of the data set; they also derive the columns the save stores.
void ValidaParametros(data::Query& DataSet, DestinoValidacao& destino, const JobsValidacao& jobs = {});
