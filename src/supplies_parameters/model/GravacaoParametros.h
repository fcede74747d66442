#pragma once

#include "src/supplies_parameters/model/JobsParametros.h"
#include "src/supplies_parameters/model/RegrasParametros.h"

#include "platform/data/Query.h"

#include <functional>

// The save of a parameter record, shared by the editor and the tools. It never waits on
// a person inside a transaction: the rules and the questions run first, on what was read
// and without a transaction; then one short write transaction takes the save's turn,
// checks that the stored row is still the one read (data::ChangedByAnotherUser if not:
// nothing is written and the record keeps the user's values), runs the rules again with
// the job routines applying, writes the record, its jobs and its lists, and commits.
// Rows of other companies that the save wrote are read back into the record's query,
// so they never look like another user's change.
class GravacaoParametros {
public:
    struct Contexto {
        DestinoValidacao& destino;    // the refusals (a window's boxes, a tool's list)
        PerguntasGravacao& perguntas; // the questions and the notices after the save
        // Inside the transaction, once the record is written.
        std::function<void()> gravaListas;
    };

    // The record (a query in edit or insert state with cached updates) is saved, or the
    // save stops: a refusal (through `destino`), the question answered No (data::EAbort),
    // another user's change or a database error (thrown). On every failure nothing is
    // written and the record stays in edit or insert state with the user's values.
    void Grava(data::Query& registro, const Contexto& contexto);
    // All of the save, jobs included, then rolled back: the record stays as after a
    // refused save.
    void Ensaia(data::Query& registro, const Contexto& contexto);

    JobsParametros Jobs;

private:
    void Executa(data::Query& registro, const Contexto& contexto, bool ensaio);
    bool Tenta(data::Query& registro, const Contexto& contexto, bool ensaio);
    void Confere(data::Query& registro, const Contexto& contexto, PerguntasGravacao& respostas);
    bool Aplica(data::Query& registro, const Contexto& contexto, PerguntasGravacao& respostas, bool ensaio);
    void LeOutrasEmpresas(data::Query& registro);
    void LeAntecipadamente(data::Query& registro, JobsParametros::Modo modo, data::ReadsAhead& leituras);
};
