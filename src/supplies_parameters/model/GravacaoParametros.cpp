#include "src/supplies_parameters/model/GravacaoParametros.h"

#include "platform/data/Database.h"
#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/data/ReadsAhead.h"

#include <map>
#include <optional>

namespace {

// A question the write transaction meets that was not answered before it: what it
// asks about changed meanwhile, so the save starts again and asks.
using PerguntaNova = RespostasLembradas::PerguntaNova;

// Counts the refusals passed on, so a collecting destination stops the save too.
class ContaRecusas : public DestinoValidacao {
public:
    explicit ContaRecusas(DestinoValidacao& alvo) : alvo_(alvo) {}

    void Recusa(const AchadoValidacao& achado) override
    {
        ++recusas;
        alvo_.Recusa(achado);
    }
    // A step that fails on a value it cannot convert refuses the record too.
    void Passo(int passo, const std::function<void()>& verificacoes) override
    {
        alvo_.Passo(passo, [&] {
            try {
                verificacoes();
            } catch (const data::Error&) {
                ++recusas;
                throw;
            }
        });
    }
    std::optional<std::string> TextoMostrado(const char* campo) const override { return alvo_.TextoMostrado(campo); }
    std::optional<QString> Legenda(const char* campo) const override { return alvo_.Legenda(campo); }
    std::optional<data::Variant> NomeEmpresa(const data::Variant& codigo) const override
    {
        return alvo_.NomeEmpresa(codigo);
    }

    int recusas = 0;

protected:
    DestinoValidacao& alvo_;
};

// Inside the transaction a refusal is kept and stops it; it is shown after the rollback.
class PrimeiraRecusa : public ContaRecusas {
public:
    using ContaRecusas::ContaRecusas;

    void Recusa(const AchadoValidacao& achado) override
    {
        achado_ = achado;
        throw data::EAbort();
    }
    void Passo(int, const std::function<void()>& verificacoes) override { verificacoes(); }
    void MostraSeHouver()
    {
        if (achado_)
            alvo_.Recusa(*achado_);
    }

private:
    std::optional<AchadoValidacao> achado_;
};

bool Editando(const data::Query& registro)
{
    return registro.state() == data::DataSetState::Edit || registro.state() == data::DataSetState::Insert;
}

} // namespace

void GravacaoParametros::Grava(data::Query& registro, const Contexto& contexto)
{
    Executa(registro, contexto, false);
}

void GravacaoParametros::Ensaia(data::Query& registro, const Contexto& contexto)
{
    Executa(registro, contexto, true);
}

void GravacaoParametros::Executa(data::Query& registro, const Contexto& contexto, bool ensaio)
{
    while (!Tenta(registro, contexto, ensaio)) {
    }
}

// False when a question changed meanwhile and the save must start again.
bool GravacaoParametros::Tenta(data::Query& registro, const Contexto& contexto, bool ensaio)
{
    RespostasLembradas respostas(contexto.perguntas);
    Confere(registro, contexto, respostas);
    respostas.SoAsDadas();
    if (!Aplica(registro, contexto, respostas, ensaio))
        return false;
    if (ensaio) {
        registro.edit();
        JobsParametros::VoltaNumerosJobGravados(registro);
        return true;
    }
    registro.commitUpdates();
    if (Jobs.ReescreveuOutrasEmpresas)
        LeOutrasEmpresas(registro);
    for (const QString& aviso : Jobs.Avisos)
        contexto.perguntas.Informa(aviso);
    return true;
}

// The rules and the questions, on what was read, with no transaction open.
void GravacaoParametros::Confere(data::Query& registro, const Contexto& contexto, PerguntasGravacao& respostas)
{
    ContaRecusas recusas(contexto.destino);
    data::ReadsAhead leituras;
    LeAntecipadamente(registro, JobsParametros::Modo::Confere, leituras);
    Q_ParametrosBeforePost(registro, recusas, Jobs.Rotinas(JobsParametros::Modo::Confere, recusas, respostas));
    if (recusas.recusas > 0)
        throw data::EAbort();
}

// The write transaction: the turn, the stored row, the rules again with the jobs applied,
// the record and its lists. On a failure it is rolled back and the record is put back
// in edit with the numbers of the jobs that stay; false when a question changed.
bool GravacaoParametros::Aplica(data::Query& registro, const Contexto& contexto, PerguntasGravacao& respostas,
                                bool ensaio)
{
    PrimeiraRecusa recusa(contexto.destino);
    data::Database& banco = registro.database();
    if (!banco.inTransaction())
        banco.startTransaction();
    data::ReadsAhead leituras; // they go out with the stored row, after the save's turn
    try {
        LeAntecipadamente(registro, JobsParametros::Modo::Aplica, leituras);
        registro.lockForSave();
        Q_ParametrosBeforePost(registro, recusa, Jobs.Rotinas(JobsParametros::Modo::Aplica, recusa, respostas));
        registro.post();
        Jobs.Q_ParametrosAfterPost(registro);
        registro.applyUpdates();
        if (contexto.gravaListas)
            contexto.gravaListas();
        if (ensaio)
            banco.rollback();
        else
            banco.commit();
        return true;
    } catch (...) {
        if (banco.inTransaction())
            banco.rollback();
        if (!Editando(registro))
            registro.edit(); // the user corrects the record and saves again
        JobsParametros::VoltaNumerosJobGravados(registro);
        try {
            throw;
        } catch (const PerguntaNova&) {
            return false;
        } catch (const data::EAbort&) {
            recusa.MostraSeHouver();
            throw;
        }
    }
}

// What the rules and the job routines will read with the values the record holds.
void GravacaoParametros::LeAntecipadamente(data::Query& registro, JobsParametros::Modo modo,
                                           data::ReadsAhead& leituras)
{
    LeiturasDasRegras(registro, leituras);
    Jobs.LeiturasDosJobs(modo, registro, leituras);
}

// The reservation hour and job this save wrote into the other reserving companies' rows.
void GravacaoParametros::LeOutrasEmpresas(data::Query& registro)
{
    data::Query gravadas(registro.databaseName());
    gravadas.setSql({"SELECT P.ID_PARAMETRO_MATERIAIS, P.HR_EXECUCAO_RESERVA, P.NUMERO_JOB_RESERVA,",
                     "       SUBSTR(ZELTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_RESERVA),1,10) DESC_HR_EXECUCAO_JOB_RESERVA,",
                     "       (SELECT J.LAST_DATE FROM DBA_JOBS J WHERE J.JOB = P.NUMERO_JOB_RESERVA) ULTIMA_EXEC_JOB_RESERVA,",
                     "       (SELECT J.NEXT_DATE FROM DBA_JOBS J WHERE J.JOB = P.NUMERO_JOB_RESERVA) PROXIMA_EXEC_JOB_RESERVA",
                     "  FROM ZELTA_MAT.PARAMETRO_MATERIAIS P",
                     " WHERE P.CODIGO_EMPRESA <> :CODIGO_EMPRESA",
                     "   AND P.GERA_RESERVA_PREVENTIVA = 1"});
    gravadas.paramByName("CODIGO_EMPRESA").setAsFloat(registro.fieldByName("CODIGO_EMPRESA").asFloat());
    gravadas.open();
    std::map<double, std::size_t> linhas; // key -> row of the record's query
    const std::size_t chave = registro.fieldByName("ID_PARAMETRO_MATERIAIS").index();
    for (std::size_t linha = 0; registro.fetchUpTo(linha); ++linha)
        linhas[registro.valueAt(linha, chave).toFloat()] = linha;
    const data::ControlsDisabled umaVezSo(registro); // the list's controls follow once, at the end
    for (; !gravadas.eof(); gravadas.next()) {
        const auto linha = linhas.find(gravadas.fieldByName("ID_PARAMETRO_MATERIAIS").asFloat());
        if (linha == linhas.end())
            continue;
        for (const char* coluna : {"HR_EXECUCAO_RESERVA", "NUMERO_JOB_RESERVA", "DESC_HR_EXECUCAO_JOB_RESERVA",
                                   "ULTIMA_EXEC_JOB_RESERVA", "PROXIMA_EXEC_JOB_RESERVA"})
            registro.takeStoredValue(linha->second, coluna, gravadas.fieldByName(coluna).value());
    }
}
