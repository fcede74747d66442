#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace params {

// The verbs of a company's history, with options of their own:
//   history DB --company N [--since DATE] [--column C] [--user NOME] [--json]
//   restore DB --company N (--change-set K | --at 'DD/MM/YYYY HH:MI') [--dry-run] [--yes] [--user NOME]
bool isHistoryVerb(const std::string& verb);
extern const char* const kHistoryUsage;
// The exit code: 0 done, 1 refused or failed, 2 wrong arguments.
int runHistoryVerb(const std::vector<std::string>& args);
int runRestore(const std::string& database, const std::string& user, std::int64_t company,
               std::optional<std::int64_t> changeSet, std::optional<double> at, bool dryRun, bool yes);

} // namespace params
