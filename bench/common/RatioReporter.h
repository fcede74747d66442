#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's CPU time so ratios against the raw engine can be printed
// after the table. CPU time, not wall time: the machine is shared, and every case
// runs on one thread. With repetitions, the median stands for the benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
                // By function, and by the full name for cases with arguments.
                for (const std::string& name : {run.run_name.function_name, run.run_name.str()}) {
                    times_[name] = run.GetAdjustedCPUTime();
                    realTimes_[name] = run.GetAdjustedRealTime();
                }
            }
    }

    // Prints "ratio NAME / RAW = R" followed by `target`, when both ran.
    void printRatio(const char* name, const char* raw, const char* target) const
    {
        const auto a = times_.find(name);
        const auto b = times_.find(raw);
        if (a != times_.end() && b != times_.end() && b->second > 0)
            std::printf("ratio %s / %s = %.2f%s\n", name, raw, a->second / b->second, target);
    }

    // The same on wall time: where a server does part of the work, CPU time of this
    // process alone would hide it.
    void printRealTimeRatio(const char* name, const char* raw, const char* target) const
    {
        const auto a = realTimes_.find(name);
        const auto b = realTimes_.find(raw);
        if (a != realTimes_.end() && b != realTimes_.end() && b->second > 0)
            std::printf("ratio %s / %s = %.2f (wall)%s\n", name, raw, a->second / b->second, target);
    }

    // For each case `name` run at the scales (as /N/real_time): its ratio to the first scale.
    template <std::size_t N> void printScaleRatios(const std::string& name, const int (&scales)[N]) const
    {
        const std::string base = name + "/" + std::to_string(scales[0]) + "/real_time";
        for (std::size_t i = 1; i < N; ++i) {
            const std::string scaled = name + "/" + std::to_string(scales[i]) + "/real_time";
            printRealTimeRatio(scaled.c_str(), base.c_str(), "");
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> realTimes_;
};
