// Showing the parameter editor for an existing record on the demo database at scale 10:
// the whole show sequence, every list of the editor read again.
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
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// A scale-10 demo database in a temporary folder, removed at the end of the run.
class DemoDatabase {
public:
    DemoDatabase()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "editor_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        suite::createDatabase((folder_ / "banco").string(), {.demo = true, .scale = 10});
        session_ = suite::openSession((folder_ / "banco").string(), "DEMO");
        database_.attach(session_);
    }
    ~DemoDatabase()
    {
        database_.close();
        session_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    std::shared_ptr<sql::Connection> session_;
    data::Database database_{"Data_Base"};
};

void BM_ShowExistingRecord(benchmark::State& state)
{
    DemoDatabase banco;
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
BENCHMARK(BM_ShowExistingRecord)->Unit(benchmark::kMillisecond);

} // namespace
