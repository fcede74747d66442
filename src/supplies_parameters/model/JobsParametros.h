#pragma once

#include "src/supplies_parameters/model/RegrasParametros.h"

#include "platform/data/Query.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A time of day is 00:00 to 23:59, as text or as the fraction of a day.
bool EhHoraDoDia(const std::string& texto);
bool EhFracaoDoDia(double fracao);

// What a save asks the person saving: a box in the editor, the console in a tool.
class PerguntasGravacao {
public:
    virtual ~PerguntasGravacao() = default;
    // A question with the answers Yes and No; true for Yes.
    virtual bool Confirma(const QString& pergunta) = 0;
    // A notice shown once the save is done.
    virtual void Informa(const QString& mensagem) = 0;
};

// Asks the person each question once and gives the same answer when it comes again: a
// save's write transaction after its first run of the rules, a copy saved after its dry
// run. After SoAsDadas, a question not asked before throws PerguntaNova instead.
class RespostasLembradas : public PerguntasGravacao {
public:
    struct PerguntaNova {};

    explicit RespostasLembradas(PerguntasGravacao& pessoa) : pessoa_(pessoa) {}

    bool Confirma(const QString& pergunta) override;
    void Informa(const QString& mensagem) override { pessoa_.Informa(mensagem); }
    void SoAsDadas() { podePerguntar_ = false; }

private:
    PerguntasGravacao& pessoa_;
    std::map<QString, bool> respostas_;
    bool podePerguntar_ = true;
};

// The scheduled database jobs a parameter record drives: the delivery-deadline notices
// and the requisition cancellation of each company, the reservation job and the hour all
// reserving companies share, and the purchase-monitoring job 200000. Checking runs only
// what decides the save (the hours, the reservation question) and writes nothing;
// applying writes, inside the save's transaction.
class JobsParametros {
public:
    enum class Modo { Confere, Aplica };

    JobsParametros();
    JobsParametros(const JobsParametros&) = delete;
    JobsParametros& operator=(const JobsParametros&) = delete;

    // The routines for one run of the rules, reporting to `destino` and asking `perguntas`.
    JobsValidacao Rotinas(Modo modo, DestinoValidacao& destino, PerguntasGravacao& perguntas);

    void AtualizaJobCancelamentoRequisicao(data::Query& DataSet);
    void AtualizaJobPrazoEntrega(data::Query& DataSet);
    void AtualizaJobReserva(data::Query& DataSet);
    // Keeps job 200000 after the record is posted; its notice waits in Avisos.
    void Q_ParametrosAfterPost(data::Query& DataSet);

    // The reads of the job routines whose values the record holds already, to be read
    // ahead with the rules' own (in Aplica, the daily jobs' stored numbers too).
    void LeiturasDosJobs(Modo modo, data::Query& DataSet, data::ReadsAhead& leituras);

    // A save rolled back after its job calls leaves their numbers in the record while
    // the database keeps the jobs it had: this puts back the numbers the row holds.
    static void VoltaNumerosJobGravados(data::Query& DataSet);

    // Notices of the last run, to show once it is committed.
    std::vector<QString> Avisos;
    // The last run wrote the reservation hour into other companies' rows.
    bool ReescreveuOutrasEmpresas = false;

    data::Query Q_ValidaJob;
    data::Query Q_AtualizaParametrosReserva;

private:
    struct JobDiario;
    void AtualizaJobDiario(data::Query& DataSet, const JobDiario& job);
    // Refuses the hour when it is not a time of day; false then.
    bool HoraValida(const data::Field& hora, bool valida, int passo);

    Modo modo_ = Modo::Confere;
    DestinoValidacao* destino_ = nullptr;
    PerguntasGravacao* perguntas_ = nullptr;
};
