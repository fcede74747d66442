// The scheduler's run: every job due on the suite's clock runs once, its dates move
// on by its interval and the run is logged. On the embedded files this is the work of
// `zelta_suite_db jobs run`; on a server the same routine the pg_cron entry calls.
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/Clock.h"
#include "suite/Jobs.h"
#include "suite/RawDb.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <algorithm>
#include <cmath>

namespace suite {
namespace {

struct DueJob {
    long long job = 0;
    std::string what;
    std::string interval;
    double nextDate = 0;
};

// The first job due now, if any.
std::optional<DueJob> nextDueJob(sqlite3* db, const std::string& now)
{
    RawStatement due(db, "SELECT JOB, WHAT, INTERVAL, NEXT_DATE FROM main.DBA_JOBS "
                         "WHERE BROKEN = 'N' AND NEXT_DATE <= ? ORDER BY NEXT_DATE, JOB LIMIT 1");
    due.bind(1, now);
    if (!due.step())
        return std::nullopt;
    return DueJob{due.integer(0), due.text(1), due.text(2), dayNumberFromIso(due.text(3))};
}

struct Outcome {
    std::optional<long long> company;
    long long rows = 0;
    std::string error; // empty: the run succeeded
};

// The job's work in a savepoint of its own, undone when it fails.
Outcome runBody(sqlite3* db, const DueJob& job, const std::string& now)
{
    Outcome outcome;
    const auto call = recognisedJobCall(job.what);
    if (!call) {
        outcome.error = "Corpo de job não reconhecido pelo agendador: " + job.what.substr(0, 200);
        return outcome;
    }
    outcome.company = call->company;
    executeScript(db, "SAVEPOINT job");
    try {
        outcome.rows = runJobRoutine(db, *call, now);
        executeScript(db, "RELEASE job");
    } catch (const sql::Error& error) {
        executeScript(db, "ROLLBACK TO job; RELEASE job");
        outcome.rows = 0;
        outcome.error = error.message();
    }
    return outcome;
}

// The next run after `end`: the previous one moved on by whole intervals, so the
// job keeps its time of day and an overdue one runs once.
// Counted in whole seconds, as the dates are stored.
double nextRunAfter(double nextDate, double days, double end)
{
    const auto seconds = [](double dayNumber) { return std::llround(dayNumber * 86400); };
    const long long next = seconds(nextDate);
    const long long last = seconds(end);
    const long long step = std::max(seconds(days), 1LL);
    if (next > last)
        return nextDate;
    return static_cast<double>(next + ((last - next) / step + 1) * step) / 86400;
}

void runJob(sqlite3* db, const DueJob& job)
{
    const std::string start = isoDate(serverNowDays(db));
    const auto days = jobIntervalDays(job.interval);
    Outcome outcome = days ? runBody(db, job, start) : Outcome{{}, 0, unsupportedIntervalMessage(job.interval)};
    const double endDays = serverNowDays(db);
    // An interval the scheduler cannot read would bring the job back at every run.
    RawStatement update(db, "UPDATE main.DBA_JOBS SET LAST_DATE = ?, NEXT_DATE = ?, BROKEN = ? WHERE JOB = ?");
    update.bind(1, start)
        .bind(2, isoDate(days ? nextRunAfter(job.nextDate, *days, endDays) : job.nextDate))
        .bind(3, std::string(days ? "N" : "Y"))
        .bind(4, static_cast<std::int64_t>(job.job))
        .run();
    RawStatement log(db, "INSERT INTO main.LOG_EXECUCAO_JOB (ID_EXECUCAO, JOB, CODIGO_EMPRESA, INICIO, FIM, SITUACAO, "
                         "LINHAS_AFETADAS, MENSAGEM_ERRO) SELECT COALESCE(MAX(ID_EXECUCAO), 0) + 1, ?, ?, ?, ?, ?, ?, ? "
                         "FROM main.LOG_EXECUCAO_JOB");
    log.bind(1, static_cast<std::int64_t>(job.job));
    if (outcome.company)
        log.bind(2, static_cast<std::int64_t>(*outcome.company));
    else
        log.bindNull(2);
    log.bind(3, start).bind(4, isoDate(endDays)).bind(5, std::string(outcome.error.empty() ? "OK" : "ERRO"));
    log.bind(6, static_cast<std::int64_t>(outcome.rows));
    if (outcome.error.empty())
        log.bindNull(7);
    else
        log.bind(7, outcome.error.substr(0, 4000));
    log.run();
}

// One transaction per job: a run that stops half way loses no other job's work, and
// two runs at once take turns, each job running once.
int runDueJobsInFolder(const std::string& dir)
{
    checkDatabaseFolder(dir);
    registerRoutines();
    const auto connection = sql::Connection::openFolder(dir, "ZELTA");
    sqlite3* db = connection->handle();
    int ran = 0;
    for (;;) {
        executeScript(db, "BEGIN IMMEDIATE");
        try {
            const auto job = nextDueJob(db, isoDate(serverNowDays(db)));
            if (!job) {
                executeScript(db, "COMMIT");
                return ran;
            }
            runJob(db, *job);
            executeScript(db, "COMMIT");
            ++ran;
        } catch (...) {
            executeScript(db, "ROLLBACK");
            throw;
        }
    }
}

} // namespace

int runDueJobs(const std::string& dir)
{
    if (!sql::Connection::namesServer(dir))
        return runDueJobsInFolder(dir);
    ServerDb server(dir);
    checkServerDatabase(dir, server);
    const auto rows = server.query("SELECT zelta.executar_jobs_pendentes()");
    return std::stoi(rows.front().front().value_or("0"));
}

} // namespace suite
