#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace params {

struct Options {
    std::string folder;
    std::string file;
    std::string output;
    std::string user = "DEMO";
    std::optional<std::int64_t> company;  // the first --company
    std::vector<std::int64_t> companies; // every --company, in order
    std::vector<std::string> only;       // import: the columns carried
    bool json = false;
    bool dryRun = false;
    bool yes = false;
};

// Each returns the exit code: 0 done, 1 a rule failed or nothing could be written.
int runExport(const Options& options);
int runImport(const Options& options);
int runCheck(const Options& options);
// 0 when the companies' records are the same, 1 when they differ.
int runDiff(const Options& options);

} // namespace params
