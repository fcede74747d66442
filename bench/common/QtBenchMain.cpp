#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

// The forms need the application object a host creates; without a display the
// benchmarks run on the offscreen platform.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
