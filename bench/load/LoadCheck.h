#pragma once

#include <map>
#include <string>
#include <vector>

namespace sql {
class Connection;
}

namespace load {

struct SaveRecord {
    long long at = 0; // wall clock, ms
    int company = 0;
    std::string read, written, hour, outcome, message;
    double ms = 0;
};

struct Span {
    double start = 0, end = 0; // ms since the epoch
};

struct SessionMemory {
    long long startKb = -1, endKb = -1; // -1: not known (the server is on another machine)
};

struct SessionLogs {
    std::vector<SaveRecord> saves;
    std::vector<double> lists, lookups;
    std::vector<Span> saveSpans; // every save's start and end
    std::vector<Span> holds;     // a box held open by the holding session
    std::vector<std::string> failedReads;   // reads the server's going away cut short
    std::vector<SessionMemory> memory;      // one per session, in the order of the files
    std::vector<long long> completed;       // when each action that went through ended, sorted
};

SessionLogs readLogs(const std::vector<std::string>& files);

// What the database holds of the companies the sessions save: each one's token.
std::map<int, std::string> storedTokens(sql::Connection& session);
std::vector<long long> jobNumbers(sql::Connection& session);

// Every fault found: a save neither landed nor refused with one of the two messages
// (changed by another user; another program is saving); two landed
// saves over the same stored row (one overwrote the other); a landed save whose
// token is not where the chain of saves leads; a row holding one save's token with
// another's hour; a job missing, at the wrong hour, or left behind; a save that waited
// for a box another session held open.
// another's hour; a job missing, at the wrong hour, or left behind. A save reported as
// not completed (the server went away inside it), or stopped by a server that was away,
// may or may not be there. With
// `serverWentAway`, reads cut short are expected; otherwise each is a fault too.
std::vector<std::string> check(sql::Connection& session, const SessionLogs& logs,
                               const std::map<int, std::string>& initialTokens,
                               const std::vector<long long>& initialJobs, bool serverWentAway);

// Saves a second, median and worst latency of each action, and the worst save while a
// box was held open.
// Saves a second, median and worst latency of each action, each session's server memory.
void printFigures(const SessionLogs& logs, double seconds);

// Around the moment the server went away (wall clock, ms): saves before and after,
// reported saved against found, and the longest time no action went through.
void printFailoverFigures(sql::Connection& session, const SessionLogs& logs, long long serverLostAt);

} // namespace load
