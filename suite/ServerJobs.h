#pragma once

#include <string>

namespace suite {

// The job queue on the server: DBA_JOBS kept by the job routines and, in step with
// it, one pg_cron job per row. Runs with the other routines.
std::string serverJobRoutines();

} // namespace suite
