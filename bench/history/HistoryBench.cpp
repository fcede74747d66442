// Opening a company's history (target under 50 ms) over 1,000,000 rows of the history:
// 1,000 companies with 1,000 rows each (200 change sets of 5 columns) and 100 rows of
// the shared settings, which every company's history shows. The library's read
// against the same statement on the raw engine, on the embedded files and on a
// PostgreSQL server (the raw read there runs as the owner, past the row rule).
#include "bench/common/BenchDatabase.h"
#include "bench/common/RatioReporter.h"
#include "src/supplies_parameters/historico/HistoricoParametros.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/ServerDb.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr const char* kEmbeddedRows = R"sql(
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)
INSERT INTO HISTORICO_PARAMETROS (CONJUNTO, CODIGO_EMPRESA, TABELA, CHAVE, OPERACAO, COLUNA, VALOR_ANTERIOR,
                                  VALOR_NOVO, USUARIO, DATA_HORA, PROGRAMA)
SELECT i / 5 + 1, CASE WHEN i % 10000 = 0 THEN NULL ELSE (i / 5) % 1000 + 1 END, 'PARAMETRO_MATERIAIS', NULL, 'U',
       'COLUNA_' || (i % 5), '30', '45', 'DEMO', datetime('2026-01-01', '+' || (i / 5) || ' seconds'), 'bench'
  FROM n;
ANALYZE;
)sql";

constexpr const char* kServerRows = R"sql(
INSERT INTO zelta_mat.historico_parametros (conjunto, codigo_empresa, tabela, chave, operacao, coluna, valor_anterior,
                                            valor_novo, usuario, data_hora, programa)
SELECT i / 5 + 1, CASE WHEN i % 10000 = 0 THEN NULL ELSE (i / 5) % 1000 + 1 END, 'PARAMETRO_MATERIAIS', NULL, 'U',
       'COLUNA_' || (i % 5), '30', '45', 'DEMO', timestamp '2026-01-01' + (i / 5) * interval '1 second', 'bench'
  FROM generate_series(0, 999999) i;
ANALYZE zelta_mat.historico_parametros;
)sql";

constexpr const char* kRawRead =
    "SELECT conjunto, data_hora, usuario, programa, tabela, chave, operacao, coluna, valor_anterior, valor_novo "
    "FROM zelta_mat.historico_parametros WHERE (codigo_empresa = 1 OR codigo_empresa IS NULL) "
    "ORDER BY data_hora DESC, conjunto DESC, tabela, chave, coluna";

// The engine's database with its million rows, made on first use. One at a time: the
// library's reads go to the one Data_Base.
bench::DemoDatabase& database(bench::Engine engine)
{
    static std::map<bench::Engine, std::unique_ptr<bench::DemoDatabase>> made;
    std::erase_if(made, [engine](const auto& other) { return other.first != engine; });
    auto& database = made[engine];
    if (!database) {
        database = std::make_unique<bench::DemoDatabase>(engine, 1, "DEMO");
        if (engine == bench::Engine::Server) {
            test_engines::runScript(database->location(), kServerRows);
        } else {
            suite::RawDb file(suite::schemaFilePath(database->location(), "ZELTA_MAT"), suite::RawDb::Mode::ReadWrite);
            file.execute(kEmbeddedRows);
        }
    }
    return *database;
}

void OpenCompanyHistory(benchmark::State& state, bench::Engine engine)
{
    if (!bench::engineAvailable(state, engine))
        return;
    database(engine);
    std::size_t sets = 0;
    for (auto _ : state) {
        const auto history = LeHistorico({.empresa = 1});
        sets = history.size();
        benchmark::DoNotOptimize(sets);
    }
    state.counters["change_sets"] = static_cast<double>(sets);
}

void RawEmbeddedRead(benchmark::State& state)
{
    const std::string folder = database(bench::Engine::Embedded).location();
    suite::RawDb main(suite::schemaFilePath(folder, "MAIN"), suite::RawDb::Mode::ReadWrite);
    main.execute("ATTACH DATABASE '" + suite::schemaFilePath(folder, "ZELTA_MAT") + "' AS ZELTA_MAT");
    for (auto _ : state) {
        suite::RawStatement rows(main.handle(), kRawRead);
        std::size_t count = 0;
        while (rows.step()) {
            for (int c = 0; c < rows.columnCount(); ++c)
                benchmark::DoNotOptimize(rows.text(c));
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}

void RawServerRead(benchmark::State& state)
{
    if (!bench::engineAvailable(state, bench::Engine::Server))
        return;
    suite::ServerDb owner(database(bench::Engine::Server).location());
    for (auto _ : state)
        benchmark::DoNotOptimize(owner.query(kRawRead).size());
}

} // namespace

BENCHMARK_CAPTURE(OpenCompanyHistory, embedded, bench::Engine::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK(RawEmbeddedRead)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCompanyHistory, server, bench::Engine::Server)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawServerRead)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("OpenCompanyHistory/embedded", "RawEmbeddedRead", " (target: under 50 ms)");
    reporter.printRealTimeRatio("OpenCompanyHistory/server", "RawServerRead", " (target: under 50 ms)");
    return 0;
}
