#include "apps/zelta_params/Commands.h"

#include "apps/zelta_params/FindingsTable.h"
#include "apps/zelta_params/ParameterFile.h"
#include "apps/zelta_params/ToolSession.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "apps/zelta_params/ConsoleQuestions.h"
#include "src/supplies_parameters/model/GravacaoParametros.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include <QSaveFile>

#include <iostream>

namespace params {

namespace {

// A check answers Yes: the reservation question asks, it refuses nothing.
class AnswersYes : public PerguntasGravacao {
public:
    bool Confirma(const QString&) override { return true; }
    void Informa(const QString&) override {}
};

// Every refusal the editor's save would make, its job routines' checks included; the
// record itself is left as it was read.
std::vector<AchadoValidacao> findingsOf(data::Query& record, JobsParametros& jobs)
{
    ColetaAchados coleta;
    AnswersYes yes;
    record.edit();
    try {
        ValidaNotificacoesReprovacao(record, coleta);
        Q_ParametrosBeforePost(record, coleta, jobs.Rotinas(JobsParametros::Modo::Confere, coleta, yes));
    } catch (...) {
        record.cancel();
        throw;
    }
    record.cancel();
    return coleta.achados;
}

void write(const std::string& path, const QByteArray& bytes)
{
    // The old file stays whole until the new one is complete.
    QSaveFile file(QString::fromStdString(path));
    // A short write counts as a failure. Only commit replaces the target; without it QSaveFile
    // discards what was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ToolError(path + ": não foi possível gravar: " + file.errorString().toStdString());
}

} // namespace

int runExport(const Options& options)
{
    ToolSession session(options.folder, options.user);
    // Export needs options.company to hold a value; it has no form for all companies.
    session.useCompany(*options.company);
    const QByteArray bytes = exportCompany(*options.company).toJson(QJsonDocument::Indented);
    if (options.output.empty())
        std::cout << bytes.toStdString();
    else
        write(options.output, bytes);
    return 0;
}

int runCheck(const Options& options)
{
    ToolSession session(options.folder, options.user);
    if (options.company)
        session.useCompany(*options.company);
    RegistroParametros registro;
    data::Query& record = registro.Q_Parametros;
    record.open();
    JobsParametros jobs;
    std::vector<CompanyFinding> findings;
    int checked = 0;
    for (record.first(); !record.eof(); record.next()) {
        const std::int64_t company = registro.Valor("CODIGO_EMPRESA").toInteger();
        if (options.company && company != *options.company)
            continue;
        ++checked;
        for (AchadoValidacao& finding : findingsOf(record, jobs))
            findings.push_back({company, std::move(finding)});
    }
    if (options.company && checked == 0)
        throw ToolError("a empresa " + std::to_string(*options.company) +
                        " não tem parâmetros do módulo suprimentos");
    if (findings.empty()) {
        std::cout << "Nenhuma regra falhou em " << checked << (checked == 1 ? " registro.\n" : " registros.\n");
        return 0;
    }
    printFindings(std::cout, findings);
    std::cout << findings.size() << (findings.size() == 1 ? " regra falhou em " : " regras falharam em ") << checked
              << (checked == 1 ? " registro.\n" : " registros.\n");
    return 1;
}

} // namespace params
