#pragma once

#include "suite/Suite.h"

#include <string>
#include <vector>

namespace suite {

// listJobs, setClockOffsetMinutes and clockOffsetMinutes on a server database.
std::vector<Job> listServerJobs(const std::string& uri);
void setServerClockOffsetMinutes(const std::string& uri, long long minutes);
long long serverClockOffsetMinutes(const std::string& uri);

} // namespace suite
