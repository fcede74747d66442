// Showing the parameter editor for an existing record on the demo database at scale 10:
// the whole show sequence, every list of the editor read again; and opening the list
// form. On the embedded files and on a PostgreSQL server.
#include "bench/common/BenchDatabase.h"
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

#include <memory>
#include <stdexcept>

namespace {

void BM_ShowExistingRecord(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    bench::DemoDatabase banco(engine, 10, "DEMO");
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
BENCHMARK_CAPTURE(BM_ShowExistingRecord, embedded, bench::Engine::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowExistingRecord, server, bench::Engine::Server)->Unit(benchmark::kMillisecond);

// Opening the list form: its query read and its grid shown.
void BM_OpenList(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    bench::DemoDatabase banco(engine, 10, "ZELTA");
    auto previous = ui::installDialogs(std::make_unique<ui::TestDialogs>());
    for (auto _ : state) {
        TF_Parametros_Materiais form;
        form.show();
        if (form.Q_Parametros.isEmpty())
            state.SkipWithError("the list is empty");
    }
    ui::installDialogs(std::move(previous));
}
BENCHMARK_CAPTURE(BM_OpenList, embedded, bench::Engine::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenList, server, bench::Engine::Server)->Unit(benchmark::kMillisecond);

} // namespace
