// Showing the parameter editor for an existing record, the whole show sequence with
// every list of the editor read again, and opening the list form, on the demo database
// grown to 3, 1,000, 10,000 and 50,000 companies with records. On the embedded files
// and on a PostgreSQL server; the ratios to 3 companies are printed after the table
// (flat is the aim: the list shows more rows, each company costs no more).
#include "bench/common/BenchDatabase.h"
#include "bench/common/QtBenchRun.h"
#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/sql/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TestDialogs.h"
#include "src/lookup/PesquisasGlobais.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"
#include "suite/Suite.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

void BM_ShowExistingRecord(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    bench::DemoDatabase banco(engine, 1, "DEMO");
    banco.growCompanies(static_cast<int>(state.range(0)));
    auto* dialogs = new ui::TestDialogs;
    auto previous = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs));
    CriaPesquisasGlobais();
    {
        data::Query Q_Parametros;
        data::UpdateSQL Upd_Parametros;
        data::DataSource DS_Parametros;
        MontaQ_Parametros(Q_Parametros, Upd_Parametros);
        DS_Parametros.setDataSet(&Q_Parametros);
        Q_Parametros.open();
        Q_Parametros.recordCount(); // on a server the rest of the list is read by the next statement: not timed here
        if (!Q_Parametros.locate("ID_PARAMETRO_MATERIAIS", {data::Variant(3)}))
            throw std::runtime_error("record 3 of the demo data is missing");
        TF_Parametros_Materiais_Detalhe editor(DS_Parametros);
        for (auto _ : state) {
            bool shown = false;
            dialogs->operate([&shown](QDialog& dialog) { shown = dialog.isVisible(); });
            editor.AlteraRegistro(Q_Parametros);
            // The editor itself is the one call expected; anything else is a message of a failed step.
            if (!shown || dialogs->calls().size() != 1)
                state.SkipWithError("the editor did not show cleanly");
            dialogs->clearCalls();
        }
    }
    LiberaPesquisasGlobais();
    ui::installDialogs(std::move(previous));
}
BENCHMARK_CAPTURE(BM_ShowExistingRecord, embedded, bench::Engine::Embedded)->Apply(bench::atCompanyScales);
BENCHMARK_CAPTURE(BM_ShowExistingRecord, server, bench::Engine::Server)->Apply(bench::atCompanyScales);

// Opening the list form: its query read and its grid shown.
void BM_OpenList(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    bench::DemoDatabase banco(engine, 1, "ZELTA");
    banco.growCompanies(static_cast<int>(state.range(0)));
    auto previous = ui::installDialogs(std::make_unique<ui::TestDialogs>());
    for (auto _ : state) {
        TF_Parametros_Materiais form;
        form.show();
        if (form.Q_Parametros.isEmpty())
            state.SkipWithError("the list is empty");
    }
    ui::installDialogs(std::move(previous));
}
BENCHMARK_CAPTURE(BM_OpenList, embedded, bench::Engine::Embedded)->Apply(bench::atCompanyScales);
BENCHMARK_CAPTURE(BM_OpenList, server, bench::Engine::Server)->Apply(bench::atCompanyScales);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        for (const char* name : {"BM_ShowExistingRecord/embedded", "BM_ShowExistingRecord/server", "BM_OpenList/embedded",
                                 "BM_OpenList/server"})
            reporter.printScaleRatios(name, bench::kCompanyScales);
    });
}
