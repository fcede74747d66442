#include "apps/zelta_params/HistoryCommands.h"

#include "apps/zelta_params/ConsoleQuestions.h"
#include "apps/zelta_params/FindingsTable.h"
#include "apps/zelta_params/ToolSession.h"
#include "platform/data/EAbort.h"
#include "src/framework/RestricoesSessao.h"
#include "src/supplies_parameters/historico/RestauracaoParametros.h"
#include "src/supplies_parameters/model/RegistroParametros.h"
#include "src/supplies_parameters/model/RegrasParametros.h"

#include <iostream>

namespace params {

namespace {

std::string shown(const std::optional<std::string>& value) { return value ? *value : "(nulo)"; }

void printPlan(const PlanoRestauracao& plan)
{
    for (const PassoRestauracao& step : plan.passos) {
        std::cout << "  " << step.tabela << (step.chave.empty() ? "" : " [" + step.chave + "]");
        if (step.coluna.empty())
            std::cout << (step.existe ? ": volta a existir\n" : ": é excluído\n");
        else
            std::cout << " " << step.coluna << ": " << shown(step.atual) << " -> " << shown(step.alvo) << "\n";
    }
    for (const AlteracaoHistorico& left : plan.deixados)
        std::cout << "  " << left.tabela << (left.chave.empty() ? "" : " [" + left.chave + "]") << " " << left.coluna
                  << ": configuração comum a todas as empresas, não é restaurada\n";
}

} // namespace

int runRestore(const std::string& database, const std::string& user, std::int64_t company,
               std::optional<std::int64_t> changeSet, std::optional<double> at, bool dryRun, bool yes)
{
    ToolSession session(database, user);
    session.useCompany(company);
    if (LeRestricoesSessao().NO_Update)
        throw ToolError("o usuário " + user + " não pode alterar parâmetros do módulo suprimentos");
    RegistroParametros registro;
    if (!registro.EditaEmpresa(company))
        throw ToolError("a empresa " + std::to_string(company) + " não tem parâmetros do módulo suprimentos");
    PlanoRestauracao plan;
    try {
        plan = changeSet ? PlanejaConjunto(registro, company, *changeSet) : PlanejaMomento(registro, company, *at);
    } catch (const RestauracaoRecusada& refusal) {
        registro.Abandona();
        std::cout << "Não é possível restaurar: " << refusal.what() << ".\nNada foi gravado.\n";
        return 1;
    }
    if (plan.passos.empty()) {
        registro.Abandona();
        printPlan(plan);
        std::cout << "Nada a restaurar: os parâmetros já estão assim.\n";
        return 0;
    }
    std::cout << (dryRun ? "A restauração mudaria:\n" : "A restauração muda:\n");
    printPlan(plan);

    ConsoleQuestions console(yes);
    ColetaAchados findings;
    try {
        ValidaNotificacoesReprovacao(registro.Q_Parametros, findings);
        if (!findings.achados.empty())
            throw data::EAbort();
        AplicaRestauracao(registro, company, plan, findings, console, dryRun);
    } catch (const data::EAbort&) {
        registro.Abandona();
        if (!findings.achados.empty())
            printFindings(std::cout, inCompany(company, std::move(findings.achados)));
        else if (console.declinedQuestion())
            std::cout << "Gravação abandonada na pergunta acima.\n";
        std::cout << "Nada foi gravado.\n";
        return 1;
    } catch (...) {
        registro.Abandona(); // an error of the engine is reported as one the save could not get past
        throw;
    }
    if (dryRun) {
        registro.Abandona();
        std::cout << "Nenhuma regra falhou; nada foi gravado (--dry-run).\n";
        return 0;
    }
    std::cout << "Parâmetros da empresa " << company << " restaurados.\n";
    return 0;
}

} // namespace params
