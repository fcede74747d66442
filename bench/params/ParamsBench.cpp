// The parameter list over 3, 1,000, 10,000 and 50,000 companies with records, on the
// embedded files and on a PostgreSQL server: opening and showing the form, and saving
// one record through the editor's save path (post, apply, commit); the ratios to 3
// companies are printed after the table. The embedded save at 1,000 is set against raw
// sqlite3 running the same UPDATE of every column in a transaction.
#include "bench/common/BenchDatabase.h"
#include "bench/common/QtBenchRun.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"
#include "suite/Suite.h"

namespace {

// Runs SQL that returns no rows and turns a failure into an exception, so a broken setup stops the
// program instead of being timed.
void exec(sqlite3* db, const std::string& statement)
{
    char* message = nullptr;
    if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free below, because the message belongs to sqlite3's allocator. It may
        // be null, hence the fallback text.
        const std::string text = message ? message : "sqlite3_exec failed";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

// One demo database per engine and scale, grown once and kept for the benchmarks after.
bench::DemoDatabase& demoDatabase(bench::Engine engine, int companies)
{
    static std::unique_ptr<bench::DemoDatabase> current;
    static std::pair<bench::Engine, int> shape{bench::Engine::Embedded, -1};
    if (!current || shape != std::make_pair(engine, companies)) {
        current.reset();
        current = std::make_unique<bench::DemoDatabase>(engine, 1, "ZELTA");
        current->growCompanies(companies);
        shape = {engine, companies};
    }
    return *current;
}

void BM_OpenAndShowList(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    demoDatabase(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TF_Parametros_Materiais form;
        form.resize(800, 600);
        form.show();
        benchmark::DoNotOptimize(form.grab());
    }
}

// The save of a record in the middle of the list through the editor's save path.
void BM_SaveOneRecord(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    const int companies = static_cast<int>(state.range(0));
    demoDatabase(engine, companies);
    TF_Parametros_Materiais form;
    form.show();
    data::Query& record = form.Q_Parametros;
    record.recordCount(); // the first save reads the whole list once (apply reads every row): not timed here
    record.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{(companies + 1) / 2})});
    TF_Parametros_Materiais_Detalhe& editor = form.Detalhe();
    editor.MainTable = &record;
    std::int64_t days = 0;
    for (auto _ : state) {
        record.edit();
        record.fieldByName("DIAS_FUTUROS_ESTOQUE").setAsInteger(++days % 90);
        editor.Grava();
    }
}

BENCHMARK_CAPTURE(BM_OpenAndShowList, embedded, bench::Engine::Embedded)->Apply(bench::atCompanyScales);
BENCHMARK_CAPTURE(BM_SaveOneRecord, embedded, bench::Engine::Embedded)->Apply(bench::atCompanyScales);
BENCHMARK_CAPTURE(BM_OpenAndShowList, server, bench::Engine::Server)->Apply(bench::atCompanyScales);
BENCHMARK_CAPTURE(BM_SaveOneRecord, server, bench::Engine::Server)->Apply(bench::atCompanyScales);

// The save's work on raw sqlite3, over the embedded database of 1,000 companies.
void BM_SaveOneRecordRawSqlite(benchmark::State& state)
{
    constexpr int kRecords = 1000;
    sqlite3* db = demoDatabase(bench::Engine::Embedded, kRecords).session().handle();
    // Every column of the record set to itself but one, as the modify statement does.
    std::string update = "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_FUTUROS_ESTOQUE = ?1";
    sqlite3_stmt* columns = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS LIMIT 0", -1, &columns, nullptr);
    for (int i = 0; i < sqlite3_column_count(columns); ++i) {
        const std::string name = sqlite3_column_name(columns, i);
        if (name != "DIAS_FUTUROS_ESTOQUE")
            update += ", " + name + " = " + name;
    }
    sqlite3_finalize(columns);
    update += " WHERE ID_PARAMETRO_MATERIAIS = ?2";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, update.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    std::int64_t days = 0;
    for (auto _ : state) {
        exec(db, "BEGIN");
        sqlite3_bind_int64(statement, 1, ++days % 90);
        sqlite3_bind_int64(statement, 2, kRecords / 2);
        sqlite3_step(statement);
        sqlite3_reset(statement);
        exec(db, "COMMIT");
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_SaveOneRecordRawSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRealTimeRatio("BM_SaveOneRecord/embedded/1000/real_time", "BM_SaveOneRecordRawSqlite/real_time", "");
        for (const char* name : {"BM_OpenAndShowList/embedded", "BM_SaveOneRecord/embedded", "BM_OpenAndShowList/server",
                                 "BM_SaveOneRecord/server"})
            reporter.printScaleRatios(name, bench::kCompanyScales);
    });
}
