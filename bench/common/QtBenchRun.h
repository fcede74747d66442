#pragma once

#include "bench/common/RatioReporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

// The main of a benchmark program whose forms need an application object (offscreen
// without a display) and that prints its ratios after the table.
inline int runQtBenchmarks(int argc, char** argv, const std::function<void(const RatioReporter&)>& printRatios)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
