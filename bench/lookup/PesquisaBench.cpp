// Time from a lookup search over 1,000,000 materials until its first row is painted, on
// the embedded files and on a PostgreSQL server.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/common/BenchDatabase.h"
#include "platform/data/Database.h"
#include "platform/ui/TestDialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/lookup/PesquisasGlobais.h"
#include "suite/Schema.h"
#include "suite/Suite.h"

namespace {

// 200 materials per unit of scale.
constexpr int kScale = 5000;

// Kept between runs: creating 1,000,000 materials takes far longer than the searches. A
// folder of another schema version is another folder.
std::string benchDatabase()
{
    const auto dir = std::filesystem::temp_directory_path()
                     / ("zelta_lookup_bench_" + std::to_string(kScale) + "_v" + std::to_string(suite::kSchemaVersion)
                        + "_role");
    if (!std::filesystem::exists(dir / "MAIN.db"))
        suite::createDatabase(dir.string(), {.demo = true, .scale = kScale, .rolePassword = bench::kRolePassword});
    return dir.string();
}

// Made once per run on the server, dropped at its end.
std::string serverDatabase()
{
    static test_engines::ServerDatabase server;
    static const bool created = [] {
        suite::createDatabase(server.uri(), {.demo = true, .scale = kScale, .rolePassword = bench::kRolePassword});
        return true;
    }();
    (void)created;
    return server.uri();
}

// Runs a search typed in the open dialog and paints the grid until its first row shows.
void searchUntilFirstRow(benchmark::State& state, bench::Engine engine, const QString& operador, const QString& texto)
{
    if (!bench::engineAvailable(state, engine))
        return;
    auto session = suite::openSession(engine == bench::Engine::Server ? serverDatabase() : benchDatabase(), "DEMO");
    session->execute(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + bench::kRolePassword);
    data::Database database("Data_Base");
    database.attach(session);
    auto* dialogs = new ui::TestDialogs;
    auto previous = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs));
    CriaPesquisasGlobais();

    dialogs->operate([&](QDialog& dialog) {
        auto& form = static_cast<TF_PesquisaGlobal5&>(dialog);
        form.ui.ComboBox1->setCurrentText("Descrição");
        form.ui.ComboBox2->setCurrentText(operador);
        form.ui.Word_Search->setText(texto);
        for (auto _ : state) {
            form.ui.Pesquisar1->trigger();
            form.ui.DBGrid1->view()->viewport()->repaint();
            if (form.Query.isEmpty())
                state.SkipWithError("the search found nothing");
        }
    });
    F_PesquisaGlobal5->Open("SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.MATERIAL", 1, 2, 3,
                            pgWordSearch);
    LiberaPesquisasGlobais();
    ui::installDialogs(std::move(previous));
}

// Many rows match: the first screen is read, not the rest.
void BM_PesquisaContendoMuitas(benchmark::State& state, bench::Engine engine)
{
    searchUntilFirstRow(state, engine, "Contendo", "caneta");
}
BENCHMARK_CAPTURE(BM_PesquisaContendoMuitas, embedded, bench::Engine::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PesquisaContendoMuitas, server, bench::Engine::Server)->Unit(benchmark::kMillisecond);

// Few rows match: the scan goes through every material.
void BM_PesquisaContendoRara(benchmark::State& state, bench::Engine engine)
{
    searchUntilFirstRow(state, engine, "Contendo", "caneta azul 9999");
}
BENCHMARK_CAPTURE(BM_PesquisaContendoRara, embedded, bench::Engine::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PesquisaContendoRara, server, bench::Engine::Server)->Unit(benchmark::kMillisecond);

// Names that start with the text: the matches come early in the scan.
void BM_PesquisaIniciado(benchmark::State& state, bench::Engine engine)
{
    searchUntilFirstRow(state, engine, "Iniciado", "caneta azul 1");
}
BENCHMARK_CAPTURE(BM_PesquisaIniciado, embedded, bench::Engine::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PesquisaIniciado, server, bench::Engine::Server)->Unit(benchmark::kMillisecond);

// The same scan on raw sqlite3 with its own ASCII upper(), for the ratio: what a
// search cannot go below when few rows match.
void BM_SqliteBrutoRara(benchmark::State& state)
{
    sqlite3* banco = nullptr;
    const std::string arquivo = benchDatabase() + "/ZELTA_MAT.db";
    if (sqlite3_open_v2(arquivo.c_str(), &banco, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(banco));
        sqlite3_close(banco);
        return;
    }
    sqlite3_exec(banco, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* consulta = nullptr;
    sqlite3_prepare_v2(banco,
                       "SELECT * FROM (SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM MATERIAL) "
                       "WHERE upper(\"Descrição\") LIKE '%CANETA AZUL 9999%'",
                       -1, &consulta, nullptr);
    for (auto _ : state) {
        int linhas = 0;
        while (sqlite3_step(consulta) == SQLITE_ROW)
            ++linhas;
        sqlite3_reset(consulta);
        if (linhas == 0)
            state.SkipWithError("the raw scan found nothing");
    }
    sqlite3_finalize(consulta);
    sqlite3_close(banco);
}
BENCHMARK(BM_SqliteBrutoRara)->Unit(benchmark::kMillisecond);

} // namespace
