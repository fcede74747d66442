#pragma once

#include "suite/Suite.h"

#include <string>
#include <vector>

namespace suite {

// listJobs, setClockOffsetMinutes and clockOffsetMinutes on a server database.
std::vector<Job> listServerJobs(const std::string& uri);
// DBA_JOBS with the outcome of each job's last run (one text for both engines).
extern const char* const jobListQuery;
void setServerClockOffsetMinutes(const std::string& uri, long long minutes);
long long serverClockOffsetMinutes(const std::string& uri);

} // namespace suite
