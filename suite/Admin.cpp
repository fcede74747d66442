// Folder administration for the command line: the job list and the server clock.
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/Clock.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/ServerAdmin.h"
#include "suite/Suite.h"

namespace suite {

// The same text on both engines: the outcome is the logged run that LAST_DATE names.
const char* const jobListQuery =
    "SELECT J.JOB, J.WHAT, J.NEXT_DATE, J.LAST_DATE, J.INTERVAL, "
    "(SELECT L.SITUACAO || CASE WHEN L.MENSAGEM_ERRO IS NULL THEN '' ELSE ': ' || L.MENSAGEM_ERRO END "
    "FROM LOG_EXECUCAO_JOB L WHERE L.JOB = J.JOB AND L.INICIO = J.LAST_DATE ORDER BY L.ID_EXECUCAO DESC LIMIT 1) "
    "FROM DBA_JOBS J ORDER BY J.JOB";

std::vector<Job> listJobs(const std::string& dir)
{
    if (sql::Connection::namesServer(dir))
        return listServerJobs(dir);
    checkDatabaseFolder(dir);
    RawDb db(schemaFilePath(dir, "MAIN"), RawDb::Mode::ReadWrite);
    RawStatement jobs(db.handle(), jobListQuery);
    std::vector<Job> result;
    while (jobs.step())
        result.push_back({jobs.integer(0), jobs.text(1), jobs.text(2), jobs.text(3), jobs.text(4), jobs.text(5)});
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
