// Time of `create --demo` at scale 1 (target under 3 s) and scale 100 (target under 90 s).
#include "suite/Suite.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace {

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

BENCHMARK(CreateDemo)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateDemo)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
