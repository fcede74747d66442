// The job queue on the PostgreSQL test server: the one pg_cron entry of a suite, the
// rights on the queue and its log, and saves cut off as they commit.
#include "tests/suite/SuiteTestSupport.h"
#include "tests/common/TestEngines.h"

#include "platform/sql/Error.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace {

using suite_test::failureOf;
using suite_test::uriAs;

constexpr const char* kRolePassword = "Senha2024";

// A script run as a suite user under the suite's role. A member login may set the role
// itself (the server's logins are the gate); the password is never in a script's text.
std::string asSuiteUser(const test_engines::ServerDatabase& database, const std::string& script)
{
    return test_engines::runScript(uriAs(database, "demo"), "SET ROLE zelta_user; " + script);
}

std::set<std::string> column(suite::ServerDb& server, const std::string& query)
{
    std::set<std::string> values;
    for (const auto& row : server.query(query))
        values.insert(row.front().value_or("<null>"));
    return values;
}

class ServerJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZELTA_SKIP_WITHOUT_SERVER(sql::Engine::Postgresql);
        server_.emplace();
        suite::createDatabase(database().uri(), {.demo = true, .rolePassword = kRolePassword});
    }
    const test_engines::ServerDatabase& database() const { return *server_; }

private:
    std::optional<test_engines::ServerDatabase> server_;
};

TEST_F(ServerJobs, OneSchedulerEntryRunsTheSuiteAndOnlyItsOwnerWritesTheQueue)
{
    suite::ServerDb cron(test_engines::uriOfDatabase("postgres"));
    const auto entries = cron.query("SELECT jobname, schedule, command, username FROM cron.job WHERE database = $1",
                                    {database().name()});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0][0].value_or(""), "zelta:" + database().name());
    EXPECT_EQ(entries[0][1].value_or(""), "* * * * *");
    EXPECT_EQ(entries[0][2].value_or(""), "SELECT zelta.executar_jobs_pendentes()");
    EXPECT_EQ(entries[0][3].value_or(""), "postgres") << "the suite's owner, who created it";
    database().stopScheduler(); // the test runs the due jobs itself

    suite::ServerDb server(database().uri());
    EXPECT_TRUE(server.query("SELECT 1 FROM pg_extension WHERE extname = 'dblink'").empty());

    // Suite users read the queue and the log; neither takes their writes, nor does
    // the runner run for them.
    EXPECT_EQ(asSuiteUser(database(), "SELECT COUNT(*) FROM public.log_execucao_job"), "0");
    for (const char* write :
         {"INSERT INTO public.log_execucao_job (job, inicio, fim, situacao) VALUES (1, now(), now(), 'OK')",
          "INSERT INTO public.dba_jobs (job, log_user, what) VALUES (9, 'ZELTA', 'x')",
          "UPDATE public.dba_jobs SET next_date = now()", "SELECT zelta.executar_jobs_pendentes()"}) {
        SCOPED_TRACE(write);
        suite::setClockOffsetMinutes(database().uri(), 3 * 24 * 60); // every job is due
        EXPECT_NE(failureOf([&] { asSuiteUser(database(), write); }).find("permission denied"), std::string::npos);
    }
    EXPECT_EQ(column(server, "SELECT COUNT(*) FROM public.log_execucao_job"), std::set<std::string>{"0"});
    EXPECT_EQ(column(server, "SELECT COUNT(*) FROM zelta_mat.notificacao_saida"), std::set<std::string>{"0"});
    EXPECT_EQ(suite::runDueJobs(database().uri()), 3) << "the owner's run";
}

// Each save replaces company 1's delivery-deadline job, as the editor's save does,
// and its session is terminated at a random moment around its commit. After each,
// the record and the queue agree; at the end the scheduler runs exactly the jobs the
// queue lists, once each.
TEST_F(ServerJobs, SavesCutOffAsTheyCommitScheduleExactlyWhatTheQueueLists)
{
    database().stopScheduler(); // the test runs the due jobs itself
    PGconn* admin = PQconnectdb(database().uri().c_str());
    ASSERT_EQ(PQstatus(admin), CONNECTION_OK);
    suite::ServerDb server(database().uri());
    const auto recordedJob = [&] {
        return server.query("SELECT numero_job_prazo_entrega FROM zelta_mat.parametro_materiais WHERE codigo_empresa = 1")
            .front()
            .front()
            .value_or("<null>");
    };
    const std::string body =
        " begin   zelta.set_nls_parameters;     zelta_mat.pkg_ordem_compra.notificar_prazo_oc(1);    COMMIT;        end;   ";
    const auto saveScript = [&](const std::string& old, int next) {
        const std::string job = std::to_string(next);
        return "BEGIN; SELECT zelta.\"pkg_notificacao.drop_job_notificacao\"(" + old + "); "
               "SELECT zelta.\"pkg_notificacao.criar_job_notificacao\"(" + job + ", (zelta.zelta_sysdate() - "
               "INTERVAL '1 minute')::timestamp, ' sysdate + 1', '" + body + "'); "
               "UPDATE zelta_mat.parametro_materiais SET numero_job_prazo_entrega = " + job + " WHERE codigo_empresa = 1; "
               "COMMIT";
    };

    // A user's session, the suite's role enabled.
    const auto login = [&] {
        PGconn* session = PQconnectdb(uriAs(database(), "zelta").c_str());
        const char* values[] = {kRolePassword};
        PQclear(PQexecParams(session, "SELECT sys.\"dbms_session.set_role\"('ZELTA_USER', $1)", 1, nullptr, values,
                             nullptr, nullptr, 0));
        return session;
    };
    // The kill lands anywhere from the save's start to a while after its commit.
    int next = 100;
    auto longest = std::chrono::microseconds(0);
    for (int calibration = 0; calibration < 3; ++calibration, ++next) {
        PGconn* session = login();
        const auto start = std::chrono::steady_clock::now();
        PGresult* result = PQexec(session, saveScript(recordedJob(), next).c_str());
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
        ASSERT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQresultErrorMessage(result);
        PQclear(result);
        PQfinish(session);
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delay(0, longest.count() * 3 / 2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    int saves = 0;
    int committed = 0;
    for (; saves < 300 && std::chrono::steady_clock::now() < deadline; ++next, ++saves) {
        const std::string old = recordedJob();
        PGconn* save = login();
        ASSERT_EQ(PQstatus(save), CONNECTION_OK) << PQerrorMessage(save);
        const std::string kill = "SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(save)) + ")";
        const std::chrono::microseconds wait(delay(random));
        ASSERT_EQ(PQsendQuery(save, saveScript(old, next).c_str()), 1);
        std::thread killer([&] {
            std::this_thread::sleep_for(wait);
            PQclear(PQexec(admin, kill.c_str()));
        });
        while (PGresult* result = PQgetResult(save))
            PQclear(result);
        killer.join();
        PQfinish(save);
        // The killed session's transaction is gone once its backend has left.
        for (int tries = 0; tries < 200 && !server.query("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() "
                                                         "AND usename = 'zelta'").empty();
             ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        const std::string recorded = recordedJob();
        committed += recorded == std::to_string(next);
        ASSERT_TRUE(recorded == old || recorded == std::to_string(next)) << recorded;
        ASSERT_EQ(column(server, "SELECT job FROM public.dba_jobs WHERE what LIKE '%notificar_prazo_oc(1)%'"),
                  std::set<std::string>{recorded})
            << "save " << saves << " after " << wait.count() << " µs";
    }
    PQfinish(admin);
    std::printf("%d saves cut off at random within %lld µs, %d of them committed\n", saves,
                static_cast<long long>(longest.count() * 3 / 2), committed);
    EXPECT_GE(saves, 100);
    EXPECT_GT(committed, 0);
    EXPECT_LT(committed, saves);

    const auto due = column(server, "SELECT job FROM public.dba_jobs WHERE next_date <= zelta.zelta_sysdate()");
    EXPECT_EQ(suite::runDueJobs(database().uri()), static_cast<int>(due.size()));
    EXPECT_EQ(column(server, "SELECT job FROM public.log_execucao_job"), due);
    EXPECT_EQ(column(server, "SELECT situacao || ' ' || COUNT(*) FROM public.log_execucao_job GROUP BY job, situacao"),
              std::set<std::string>{"OK 1"});
    EXPECT_EQ(column(server, "SELECT documento FROM zelta_mat.notificacao_saida"), std::set<std::string>{"OC 1"});
}

} // namespace
