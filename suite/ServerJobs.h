#pragma once

#include <string>

namespace suite {

class ServerDb;

// The job queue on the server: DBA_JOBS kept by the job routines, the routines the
// jobs call and the runner that executes the due jobs. Runs with the other routines.
std::string serverJobRoutines();

// The pg_cron entry that calls the runner of the suite database `suite` is connected
// to each minute, as its login; throws sql::Error when pg_cron cannot take it.
// unscheduleJobRunner removes it, quietly.
void scheduleJobRunner(const std::string& uri, ServerDb& suite);
void unscheduleJobRunner(const std::string& uri, ServerDb& suite);

} // namespace suite
