#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace params {

struct Options {
    std::string folder;
    std::string file;
    std::string output;
    std::string user = "DEMO";
    std::optional<std::int64_t> company;
    bool dryRun = false;
    bool yes = false;
};

// Each returns the exit code: 0 done, 1 a rule failed or nothing could be written.
int runExport(const Options& options);
int runImport(const Options& options);
int runCheck(const Options& options);

} // namespace params
