// Saving a parameter record that passes every check and creates two daily jobs
// (target under 50 ms), on the demo database: the editor's own save button, with the
// editor opened from the list form as a user does.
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

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The demo database in a temporary folder, with Data_Base attached; removed at the end.
class DemoDatabase {
public:
    DemoDatabase()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "save_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        suite::createDatabase((folder_ / "banco").string(), {.demo = true});
        session_ = suite::openSession((folder_ / "banco").string(), "ZELTA");
        database_.attach(session_);
    }
    ~DemoDatabase()
    {
        database_.close();
        database_.detach();
        session_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    std::shared_ptr<sql::Connection> session_;
    data::Database database_{"Data_Base"};
};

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

void SaveWithTwoJobs(benchmark::State& state)
{
    DemoDatabase banco;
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
BENCHMARK(SaveWithTwoJobs)->Unit(benchmark::kMillisecond);

} // namespace
