// Time of `create --demo` at scale 1 (target under 3 s) and scale 100 (target under 90 s),
// in a folder and, when scripts/pg_test_server.sh runs (ZELTA_TEST_PG), on the server.
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

namespace {

// Each call gives a new, empty folder, because mkdtemp fills in the X characters with a unique
// name.
std::string freshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zelta_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

void CreateDemo(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Making and removing the folder stay outside the timing, so only the creation of the
        // database counts.
        state.PauseTiming();
        const std::string dir = freshFolder();
        state.ResumeTiming();
        suite::createDatabase(dir, {.demo = true, .scale = scale});
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["scale"] = scale;
}

// The test server's URI with another database.
std::string serverUri(const std::string& database)
{
    const std::string uri = std::getenv("ZELTA_TEST_PG");
    const std::size_t path = uri.find('/', uri.find("://") + 3);
    return uri.substr(0, path + 1) + database + uri.substr(uri.find('?'));
}

// Wall time: the work happens in the server's process.
void CreateDemoOnServer(benchmark::State& state)
{
    // Checked before serverUri is called, which builds a string from this variable and cannot take
    // null.
    if (!std::getenv("ZELTA_TEST_PG")) {
        state.SkipWithError("no PostgreSQL test server (ZELTA_TEST_PG unset): run scripts/pg_test_server.sh start");
        return;
    }
    const int scale = static_cast<int>(state.range(0));
    // Connected to another database, because PostgreSQL refuses to drop the one a session is
    // using.
    suite::ServerDb admin(serverUri("postgres"));
    for (auto _ : state) {
        state.PauseTiming();
        // FORCE ends sessions still connected to the database, which would otherwise block the
        // drop. Each iteration thus starts from a fresh copy of the template.
        admin.execute("DROP DATABASE IF EXISTS zelta_bench WITH (FORCE)");
        admin.execute("CREATE DATABASE zelta_bench TEMPLATE zelta_template");
        state.ResumeTiming();
        suite::createDatabase(serverUri("zelta_bench"), {.demo = true, .scale = scale});
    }
    // Removes the database the last iteration left behind.
    admin.execute("DROP DATABASE IF EXISTS zelta_bench WITH (FORCE)");
    state.counters["scale"] = scale;
}

BENCHMARK(CreateDemo)->Arg(1)->Unit(benchmark::kMillisecond);
// A single iteration at scale 100, where the library would otherwise choose the count itself.
BENCHMARK(CreateDemo)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CreateDemoOnServer)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CreateDemoOnServer)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
