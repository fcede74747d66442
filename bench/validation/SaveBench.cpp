// Saving a parameter record that passes every check and creates two daily jobs
// (target under 50 ms), on the demo database: the editor's own save button, with the
// editor opened from the list form as a user does. On the embedded files and on a
// PostgreSQL server.
#include "bench/common/BenchDatabase.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/TestDialogs.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "suite/Suite.h"

#include <QApplication>
#include <QDialog>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

std::string DoisDigitos(int valor)
{
    return (valor < 10 ? "0" : "") + std::to_string(valor);
}

// A new minute each time, so both jobs are dropped and created again.
void AlteraHorarios(data::Query& registro, int minuto)
{
    registro.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsInteger(1);
    registro.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsInteger(6);
    registro.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("14:" + DoisDigitos(minuto));
    registro.fieldByName("CANCELAR_REQUISICAO_AUTOMATIC").setAsInteger(1);
    registro.fieldByName("DIAS_REQUISICAO").setAsInteger(5);
    // What the time edit shows; the editor's save converts it into the hour.
    registro.fieldByName("DESC_HR_EXECUCAO_CANCELA_REQ").setAsString("12:" + DoisDigitos(minuto));
}

void SaveWithTwoJobs(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    bench::DemoDatabase banco(engine, 1, "ZELTA");
    auto* dialogs = new ui::TestDialogs;
    auto anteriores = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs));
    {
        TF_Parametros_Materiais form;
        form.show(); // opens the record query
        auto* B_Altera = form.findChild<QToolButton*>("B_Altera");
        dialogs->answer(ui::Answer::Yes); // checking automatic cancellation asks first
        int minuto = 0;
        for (auto _ : state) {
            state.PauseTiming();
            minuto = (minuto + 1) % 60;
            form.Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{2})});
            bool gravou = false;
            dialogs->operate([&](QDialog& editor) {
                AlteraHorarios(form.Q_Parametros, minuto);
                state.ResumeTiming();
                editor.findChild<QToolButton*>("B_Grava")->click();
                state.PauseTiming();
                gravou = !editor.isVisible();
            });
            B_Altera->click();
            dialogs->clearCalls();
            state.ResumeTiming();
            if (!gravou) {
                state.SkipWithError("the save was refused");
                break;
            }
        }
    }
    ui::installDialogs(std::move(anteriores));
}
BENCHMARK_CAPTURE(SaveWithTwoJobs, embedded, bench::Engine::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveWithTwoJobs, server, bench::Engine::Server)->Unit(benchmark::kMillisecond);

} // namespace
