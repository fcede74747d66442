#pragma once

#include <map>
#include <string>
#include <vector>

namespace sql {
class Connection;
}

namespace load {

struct SaveRecord {
    int company = 0;
    std::string read, written, hour, outcome, message;
    double ms = 0;
};

struct SessionLogs {
    std::vector<SaveRecord> saves;
    std::vector<double> lists, lookups;
};

SessionLogs readLogs(const std::vector<std::string>& files);

// What the database holds of the companies the sessions save: each one's token.
std::map<int, std::string> storedTokens(sql::Connection& session);
std::vector<long long> jobNumbers(sql::Connection& session);

// Every fault found: a save neither landed nor refused with one of the two messages
// (changed by another user; another program is saving); two landed
// saves over the same stored row (one overwrote the other); a landed save whose
// token is not where the chain of saves leads; a row holding one save's token with
// another's hour; a job missing, at the wrong hour, or left behind.
std::vector<std::string> check(sql::Connection& session, const SessionLogs& logs,
                               const std::map<int, std::string>& initialTokens,
                               const std::vector<long long>& initialJobs);

// Saves a second, median and worst latency of each action.
void printFigures(const SessionLogs& logs, double seconds);

} // namespace load
