#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

// What the scheduler knows of a job, the same on both engines: the calls a job's
// body may make (recognised, never executed as text) and the intervals it reads.
namespace suite {

// The job routines, lower-case as the bodies name them: those called with a company
// code, and those that work for every company.
const std::vector<std::string>& jobRoutinesOfCompany();
const std::vector<std::string>& sharedJobRoutines();

struct JobCall {
    std::string routine;
    std::optional<long long> company;
};

// The call a body makes, or nothing when it is not one of the calls above (with an
// optional zelta.set_nls_parameters before it and COMMIT after it).
std::optional<JobCall> recognisedJobCall(const std::string& body);

// The interval in days, for SYSDATE + n and TRUNC(SYSDATE) + n [+ time of day], n a
// number or a fraction a/b, at least a minute; nothing for any other text.
std::optional<double> jobIntervalDays(const std::string& interval);
// The message for an interval jobIntervalDays does not read.
std::string unsupportedIntervalMessage(const std::string& interval);

// The job routines on the embedded engine, on a handle with the schemas attached,
// inside the caller's transaction; each returns the rows it changed. `nowIso` is the
// suite's clock.
long long runJobRoutine(sqlite3* db, const JobCall& call, const std::string& nowIso);

// Makes the job routines callable by their names in statements (embedded engine).
void registerJobRoutines();

} // namespace suite
