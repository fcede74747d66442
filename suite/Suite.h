#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sql {
class Connection;
}

// The suite database: on the embedded engine one folder holding MAIN.db and one
// SQLite file per schema, on a PostgreSQL server (a `postgresql://` URI or libpq
// keywords name it) one server schema per suite schema. Everything the plug-in
// expects of the suite's database lives here; each call below takes either.
namespace suite {

struct CreateOptions {
    bool demo = false;
    // Multiplies the bulk demo tables (companies, materials, movement types, accounts).
    int scale = 1;
    // Password of the role ZELTA_USER; only a salted hash is stored. Empty: the
    // role cannot be enabled with a password until one is set.
    std::string rolePassword = {};
};

// Creates a new database folder. Refuses, without touching anything, when the
// folder already holds a suite database file, is read-only or is being created by
// another process; starts over on the files of a creation that was cut short.
// On a server: in one transaction, in a database that holds no suite yet.
void createDatabase(const std::string& dir, const CreateOptions& options);

// Checks the folder (present, writable, this schema version, readable files) or
// the server database (a suite of this version), registers the routines and opens
// a session as the given database user.
std::shared_ptr<sql::Connection> openSession(const std::string& dir, const std::string& user);

// The suite is for the holders of its role ZELTA_USER, on either engine. On a server,
// whose tables answer only to the role, enables it with the deployment's role password
// (the environment variable ZELTA_ROLE_PASSWORD), as the suite's login does; refuses,
// with sql::Error saying why, a session whose user does not hold the role.
void requireSuiteRole(sql::Connection& session);

// Makes the suite's stored routines known to the dialect layer. Idempotent.
void registerRoutines();

// Throws sql::Error naming the folder and the problem when it is not a usable
// suite database of this version.
void checkDatabaseFolder(const std::string& dir);

struct Job {
    long long job = 0;
    std::string what;
    std::string nextDate;
    std::string lastDate;
    std::string interval;
    // Of the run at LAST_DATE: "OK", "ERRO: " and the error's text; empty before a first run.
    std::string lastOutcome;
};
std::vector<Job> listJobs(const std::string& dir);

// Runs every job due on the suite's clock once, moves its dates on and logs the run
// (on a server what its pg_cron entry does each minute). Returns the jobs run.
int runDueJobs(const std::string& dir);

// SYSDATE = machine clock + this offset, at most kMaxClockOffsetMinutes either way.
inline constexpr long long kMaxClockOffsetMinutes = 5LL * 366 * 24 * 60;
void setClockOffsetMinutes(const std::string& dir, long long minutes);
long long clockOffsetMinutes(const std::string& dir);

} // namespace suite
