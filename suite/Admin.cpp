// Folder administration for the command line: the job list and the server clock.
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/Clock.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/ServerAdmin.h"
#include "suite/Suite.h"

namespace suite {

// A name that refers to a server is passed on to listServerJobs. Anything else is treated as a
// folder, whose MAIN schema file is opened and read directly, with the jobs returned in ascending
// JOB order.
std::vector<Job> listJobs(const std::string& dir)
{
    if (sql::Connection::namesServer(dir))
        return listServerJobs(dir);
    checkDatabaseFolder(dir);
    RawDb db(schemaFilePath(dir, "MAIN"), RawDb::Mode::ReadWrite);
    RawStatement jobs(db.handle(), "SELECT JOB, WHAT, NEXT_DATE, LAST_DATE, INTERVAL FROM DBA_JOBS ORDER BY JOB");
    std::vector<Job> result;
    // Result columns count from 0 here, so the order of the SELECT list must match the order of
    // the fields in Job.
    while (jobs.step())
        result.push_back({jobs.integer(0), jobs.text(1), jobs.text(2), jobs.text(3), jobs.text(4)});
    return result;
}

// The range check comes before the choice between server and folder, so both are held to the same
// limit, and the two end values are accepted.
void setClockOffsetMinutes(const std::string& dir, long long minutes)
{
    // Beyond a few years it is a typing error, and every date of the session would break.
    if (minutes < -kMaxClockOffsetMinutes || minutes > kMaxClockOffsetMinutes)
        throw sql::Error("O deslocamento do relógio deve ficar entre -" + std::to_string(kMaxClockOffsetMinutes)
                         + " e " + std::to_string(kMaxClockOffsetMinutes) + " minutos (cinco anos).");
    if (sql::Connection::namesServer(dir))
        return setServerClockOffsetMinutes(dir, minutes);
    checkDatabaseFolder(dir);
    RawDb db(schemaFilePath(dir, "MAIN"), RawDb::Mode::ReadWrite);
    // Replaces the stored offset instead of adding to it. Parameters count from 1, unlike result
    // columns.
    RawStatement(db.handle(), "UPDATE RELOGIO_SERVIDOR SET DESLOCAMENTO_MINUTOS = ? WHERE ID = 1")
        .bind(1, static_cast<std::int64_t>(minutes))
        .run();
}

long long clockOffsetMinutes(const std::string& dir)
{
    if (sql::Connection::namesServer(dir))
        return serverClockOffsetMinutes(dir);
    checkDatabaseFolder(dir);
    RawDb db(schemaFilePath(dir, "MAIN"), RawDb::Mode::ReadWrite);
    // Calls the overload that takes an open handle, which yields 0 when the row does not exist.
    return clockOffsetMinutes(db.handle());
}

} // namespace suite
