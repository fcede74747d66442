#include "apps/zelta_params/Commands.h"

#include "apps/zelta_params/ConsoleQuestions.h"
#include "apps/zelta_params/FindingsTable.h"
#include "apps/zelta_params/ParameterFile.h"
#include "apps/zelta_params/RecordColumns.h"
#include "apps/zelta_params/ToolSession.h"
#include "platform/data/Query.h"
#include "src/supplies_parameters/model/ComparacaoParametros.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include <algorithm>
#include <iostream>

namespace params {

namespace {

// The file's columns, or only those named; a name the file does not carry is refused.
std::vector<std::pair<std::string, data::Variant>> chosenColumns(const ParameterSet& set,
                                                                 const std::vector<std::string>& only)
{
    if (only.empty())
        return set.columns;
    std::vector<std::pair<std::string, data::Variant>> chosen;
    for (const std::string& column : only) {
        const auto found = std::find_if(set.columns.begin(), set.columns.end(),
                                        [&](const auto& entry) { return entry.first == column; });
        if (found == set.columns.end())
            throw ToolError("--only: o arquivo não traz a coluna " + column + "\nNada foi gravado.");
        chosen.push_back(*found);
    }
    return chosen;
}

void printChanges(const ResultadoCopia& result)
{
    for (const AlteracaoCampo& change : result.alteracoes)
        std::cout << "  " << change.legenda.toStdString() << ": " << change.antes.toStdString() << " -> "
                  << change.depois.toStdString() << "\n";
    for (const AlteracaoLista& change : result.listas) {
        for (const LinhaLista& row : change.diferenca.ganha)
            std::cout << "  " << change.legenda.toStdString() << ": + " << row.Texto().toStdString() << "\n";
        for (const LinhaLista& row : change.diferenca.perde)
            std::cout << "  " << change.legenda.toStdString() << ": - " << row.Texto().toStdString() << "\n";
    }
}

// One company's outcome; false when nothing was written there.
bool report(const ResultadoCopia& result, const ConsoleQuestions& console, bool dryRun, bool oneCompany)
{
    const std::string company = std::to_string(result.empresa);
    switch (result.situacao) {
    case ResultadoCopia::Situacao::Gravada:
        if (dryRun) {
            std::cout << "Empresa " << company << ": nenhuma regra falhou; nada foi gravado (--dry-run).\n";
            printChanges(result);
        } else
            std::cout << "Parâmetros da empresa " << company << (result.novoRegistro ? " incluídos.\n" : " atualizados.\n");
        return true;
    case ResultadoCopia::Situacao::SemAlteracao:
        std::cout << "Empresa " << company << ": nada a alterar.\n";
        return true;
    case ResultadoCopia::Situacao::Recusada: break;
    }
    const std::string nothing = oneCompany ? "Nada foi gravado.\n" : "Nada foi gravado na empresa " + company + ".\n";
    if (!result.recusas.empty())
        printFindings(std::cout, inCompany(result.empresa, result.recusas));
    else if (console.declinedQuestion())
        std::cout << "Gravação abandonada na pergunta acima.\n";
    else {
        std::cerr << "zelta_params: " << (result.falhaDoBanco ? "não foi possível terminar import: " : "")
                  << "empresa " << company << ": " << result.erro.toStdString() << "\n" << nothing;
        return false;
    }
    std::cout << nothing;
    return false;
}

} // namespace

// The file goes into each company in turn through the editor's own save, with the console
// for its boxes, in a transaction of its own: every refusal is listed, and only a record
// no rule refuses is written (or, with --dry-run, written and rolled back, jobs included).
// With --only, only the named columns are carried and the file's lists are left out.
int runImport(const Options& options)
{
    ToolSession session(options.folder, options.user);
    for (const std::int64_t company : options.companies)
        session.useCompany(company); // each must exist and be visible before anything is tried
    session.useCompany(options.companies.front());
    const ParameterSet set = readParameterFile(options.file);

    ValoresCopia copy;
    copy.valores = chosenColumns(set, options.only);
    copy.completa = [](data::Query& record) {
        refreshDescriptions(record);
        CopiaToleranciaPrazoPagto(record);
    };
    if (options.only.empty())
        copy.listas = set.lists;
    ConsoleQuestions console(options.yes);
    bool allWritten = true;
    bool stopped = false; // the database stopped a save: the companies after it were not tried
    for (const ResultadoCopia& result : AplicaEmEmpresas(copy, options.companies, console, options.dryRun)) {
        allWritten = report(result, console, options.dryRun, options.companies.size() == 1) && allWritten;
        stopped = stopped || result.falhaDoBanco;
    }
    return stopped ? 3 : allWritten ? 0 : 1;
}

} // namespace params
