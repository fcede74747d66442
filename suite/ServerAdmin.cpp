// Server database administration for the command line: the job list and the clock.
#include "suite/ServerAdmin.h"

#include "platform/sql/Error.h"
#include "suite/ServerDb.h"

namespace suite {

std::vector<Job> listServerJobs(const std::string& uri)
{
    ServerDb server(uri);
    checkServerDatabase(uri, server);
    server.execute("SET search_path TO public");
    const auto rows = server.query(jobListQuery);
    std::vector<Job> jobs;
    for (const auto& row : rows)
        jobs.push_back({std::stoll(row[0].value_or("0")), row[1].value_or(""), row[2].value_or(""), row[3].value_or(""),
                        row[4].value_or(""), row[5].value_or("")});
    return jobs;
}

// A setting of the database: sessions that open afterwards take it.
void setServerClockOffsetMinutes(const std::string& uri, long long minutes)
{
    ServerDb server(uri);
    checkServerDatabase(uri, server);
    try {
        server.execute("DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET zelta.clock_offset_minutes = %L', "
                       "current_database(), '" + std::to_string(minutes) + "'); END $$");
    } catch (const sql::Error& error) {
        throwServerError(uri, "não foi possível acertar o relógio (" + error.message() + ").");
    }
}

long long serverClockOffsetMinutes(const std::string& uri)
{
    ServerDb server(uri);
    checkServerDatabase(uri, server);
    // A setting that was never made reads as NULL and an empty one is turned into NULL, so both
    // end as '0', which stoll can read.
    const auto rows = server.query("SELECT COALESCE(NULLIF(current_setting('zelta.clock_offset_minutes', true), ''), '0')");
    return std::stoll(rows.front().front().value_or("0"));
}

} // namespace suite
