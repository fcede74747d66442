// The suite on the PostgreSQL test server: what creation writes, what it refuses,
// and the rights the server enforces.
#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include "platform/sql/Error.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <thread>

namespace {

// Where the embedded engine keeps its sequences.
constexpr const char* kEmbeddedSequences = "SQL_SEQUENCE";

std::string failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const sql::Error& error) {
        return error.message();
    }
    return "(no error)";
}

// The test server's URI for a database, logged in as `user`.
std::string uriAs(const test_engines::ServerDatabase& database, const std::string& user)
{
    std::string uri = database.uri();
    return uri.replace(uri.find("user=postgres"), 13, "user=" + user);
}

bool holdsSuiteSchema(const test_engines::ServerDatabase& database)
{
    suite::ServerDb server(database.uri());
    return !server.query("SELECT 1 FROM pg_namespace WHERE nspname = 'zelta'").empty();
}

class ServerSuite : public ::testing::Test {
protected:
    void SetUp() override { ZELTA_SKIP_WITHOUT_SERVER(sql::Engine::Postgresql); }
};

// Every table of the embedded description, with its columns and its demo rows, in a
// database that held nothing before (the dialect's functions come with the suite).
TEST_F(ServerSuite, HoldsTheTablesColumnsAndDemoRowsOfTheEmbeddedDatabase)
{
    const suite::CreateOptions options{.demo = true, .scale = 2, .rolePassword = "Senha2024"};
    TempFolder folder;
    suite::createDatabase(folder.sub("banco"), options);
    test_engines::ServerDatabase database("template1");
    suite::createDatabase(database.uri(), options);

    suite::ServerDb server(database.uri());
    EXPECT_EQ(server.query("SELECT dialect.to_char(0.5)").front().front().value_or("(null)"), ".5");
    int tables = 0;
    for (const auto& file : suite::schemaFiles()) {
        suite::RawDb embedded(suite::schemaFilePath(folder.sub("banco"), file.name), suite::RawDb::Mode::ReadWrite);
        suite::RawStatement list(embedded.handle(), "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (list.step()) {
            const std::string table = list.text(0);
            // The server brings DUAL, keeps the clock as a setting and has sequences of its own.
            if ((file.name == "MAIN" && table != "DBA_JOBS") || table == kEmbeddedSequences)
                continue;
            SCOPED_TRACE(file.name + "." + table);
            ++tables;
            suite::RawStatement columns(embedded.handle(), "SELECT group_concat(lower(name), ',') FROM "
                                                           "(SELECT name FROM pragma_table_info(?) ORDER BY cid)");
            columns.bind(1, table).step();
            const auto serverColumns = server.query(
                "SELECT string_agg(column_name, ',' ORDER BY ordinal_position) FROM information_schema.columns "
                "WHERE table_schema = $1 AND table_name = lower($2)",
                {suite::serverSchemaName(file.name), table});
            EXPECT_EQ(serverColumns.front().front().value_or("(no table)"), columns.text(0));

            suite::RawStatement rows(embedded.handle(), "SELECT COUNT(*) FROM \"" + table + "\"");
            rows.step();
            const auto serverRows = server.query("SELECT COUNT(*) FROM " + suite::serverSchemaName(file.name) + "."
                                                 + suite::quotedServerName(table));
            EXPECT_EQ(std::stoll(*serverRows.front().front()), rows.integer(0));
        }
    }
    EXPECT_GT(tables, 40);
    // The role's password is stored only as a salted hash.
    const auto hash = server.query("SELECT password FROM sys.\"user$\" WHERE name = 'ZELTA_USER'");
    EXPECT_EQ(hash.front().front()->find("Senha2024"), std::string::npos);
}

TEST_F(ServerSuite, RefusesWhatItCannotUseAndLeavesNothingHalfWritten)
{
    test_engines::ServerDatabase database;
    // A login that may not create schemas: the creation fails and leaves the database as it was.
    const std::string login = "sem_direitos_" + database.name(); // logins belong to the whole server
    suite::ServerDb(database.uri()).execute("CREATE ROLE " + login + " LOGIN");
    const std::string refused = failureOf([&] { suite::createDatabase(uriAs(database, login), {}); });
    EXPECT_NE(refused.find("a criação falhou"), std::string::npos) << refused;
    EXPECT_FALSE(holdsSuiteSchema(database));

    const std::string noSuite = failureOf([&] { suite::listJobs(database.uri()); });
    EXPECT_NE(noSuite.find("este banco não contém a suíte"), std::string::npos) << noSuite;
    EXPECT_NE(failureOf([&] { suite::setClockOffsetMinutes(database.uri(), 5); }).find("não contém a suíte"),
              std::string::npos);
    EXPECT_NE(failureOf([&] { suite::openSession(database.uri(), "DEMO"); }).find("não contém a suíte"),
              std::string::npos);

    suite::createDatabase(database.uri(), {});
    EXPECT_TRUE(holdsSuiteSchema(database));
    const std::string twice = failureOf([&] { suite::createDatabase(database.uri(), {.demo = true}); });
    EXPECT_NE(twice.find("já existe uma suíte neste banco; nada foi sobrescrito"), std::string::npos) << twice;

    const std::string down = failureOf([&] {
        suite::createDatabase("postgresql:///zelta?host=/nonexistent/socket&user=postgres&password=segredo", {});
    });
    EXPECT_NE(down.find("não foi possível conectar ao servidor"), std::string::npos) << down;
    EXPECT_EQ(down.find("segredo"), std::string::npos) << down;
    const std::string bad = failureOf([&] { suite::createDatabase("postgresql://[::1", {}); });
    EXPECT_NE(bad.find("endereço do servidor inválido"), std::string::npos) << bad;
}

// The tables answer only through ZELTA_USER, whose rights apply once the role is set.
// The logins belong to the whole server: two creates in two databases at once change
// the same role rows, and both must land.
TEST_F(ServerSuite, TwoCreatesAtOnceInTwoDatabasesBothLand)
{
    test_engines::ServerDatabase first, second;
    std::exception_ptr failure;
    std::thread other([&] {
        try {
            suite::createDatabase(first.uri(), {.demo = true});
        } catch (...) {
            failure = std::current_exception();
        }
    });
    EXPECT_NO_THROW(suite::createDatabase(second.uri(), {.demo = true}));
    other.join();
    EXPECT_FALSE(failure);
    for (const auto* database : {&first, &second}) {
        suite::ServerDb server(database->uri());
        EXPECT_NO_THROW(suite::checkServerDatabase(database->uri(), server)) << database->name();
    }
}

TEST_F(ServerSuite, TablesAnswerOnlyOnceTheRoleIsSet)
{
    test_engines::ServerDatabase database;
    suite::createDatabase(database.uri(), {.demo = true, .rolePassword = "Senha2024"});
    const std::string read = "SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA";
    for (const char* user : {"DEMO", "SEM_PAPEL"}) {
        SCOPED_TRACE(user);
        auto session = suite::openSession(database.uri(), user);
        EXPECT_NE(failureOf([&] { session->execute(read); }).find("permission denied"), std::string::npos);
        EXPECT_NE(failureOf([&] { session->execute("DELETE ZELTA_FIS.EMPRESA"); }).find("permission denied"),
                  std::string::npos);
    }
    auto demo = suite::openSession(database.uri(), "DEMO");
    EXPECT_NE(failureOf([&] { demo->execute("SET ROLE ZELTA_USER IDENTIFIED BY Outra2024"); })
                  .find("Senha ausente ou inválida para o papel ZELTA_USER"),
              std::string::npos);
    demo->execute("SET ROLE ZELTA_USER IDENTIFIED BY Senha2024");
    sql::Statement count = demo->prepare(read);
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.column(0), sql::Value(std::int64_t{10}));
}

// The job routines keep DBA_JOBS and pg_cron in step, as the transaction commits.
TEST_F(ServerSuite, JobsAreCronJobsInStepWithTheirTransaction)
{
    test_engines::ServerDatabase database;
    suite::createDatabase(database.uri(), {.demo = true, .rolePassword = "Senha2024"});
    const auto cronJob = [&](int job) -> std::string {
        suite::ServerDb cron(test_engines::uriOfDatabase("postgres"));
        const auto rows = cron.query("SELECT schedule || ' ' || username || ' ' || database || ' ' || command FROM cron.job "
                                     "WHERE jobname = $1",
                                     {"zelta:" + database.name() + ":" + std::to_string(job)});
        return rows.empty() ? "(none)" : *rows.front().front();
    };
    const auto session = [&] {
        auto demo = suite::openSession(database.uri(), "DEMO");
        demo->execute("SET ROLE ZELTA_USER IDENTIFIED BY Senha2024");
        return demo;
    };
    const std::string create = "BEGIN ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job, to_date('16/12/2026 14:30:00', "
                               "'dd-mm-yyyy hh24:mi:ss'), ' sysdate + 1', ' begin zelta.set_nls_parameters; end; '); END;";
    const auto run = [](sql::Connection& connection, const std::string& text, double job) {
        sql::Statement statement = connection.prepare(text);
        statement.bind("JOB", job);
        while (statement.step()) {
        }
    };

    // The demo's jobs, at their time of day and interval, run as the login that created them.
    EXPECT_EQ(cronJob(200000), "0 * * * * zelta " + database.name() + " SELECT zelta.executar_job(200000)");
    EXPECT_EQ(cronJob(2), "0 6 * * * zelta " + database.name() + " SELECT zelta.executar_job(2)");

    auto demo = session();
    demo->begin();
    run(*demo, create, 7);
    EXPECT_EQ(cronJob(7), "(none)"); // not before the commit
    demo->rollback();
    EXPECT_EQ(cronJob(7), "(none)");
    run(*demo, create, 7);
    EXPECT_EQ(cronJob(7), "30 14 * * * demo " + database.name() + " SELECT zelta.executar_job(7)");
    run(*demo, "BEGIN ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); END;", 7);
    EXPECT_EQ(cronJob(7), "(none)");

    // Cron keeps the server's clock: a suite clock an hour ahead runs the job an hour earlier.
    suite::setClockOffsetMinutes(database.uri(), 60);
    run(*session(), create, 8);
    EXPECT_EQ(cronJob(8), "30 13 * * * demo " + database.name() + " SELECT zelta.executar_job(8)");

    // Only the routines write the queue: a job runs as the login its row names; and the
    // connection to pg_cron the session kept for them is theirs alone.
    EXPECT_NE(failureOf([&] { demo->execute("INSERT INTO DBA_JOBS (JOB, LOG_USER, WHAT) VALUES (9, 'ZELTA', 'x')"); })
                  .find("permission denied"),
              std::string::npos);
    EXPECT_NE(failureOf([&] { demo->execute("SELECT dblink_exec('zelta_cron', 'SELECT 1') FROM DUAL"); })
                  .find("permission denied"),
              std::string::npos);
    const std::string unsupported = failureOf([&] {
        demo->execute("BEGIN ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(9, SYSDATE, 'ADD_MONTHS(SYSDATE, 1)', "
                      "' begin null; end; '); END;");
    });
    EXPECT_NE(unsupported.find("Intervalo de job não suportado"), std::string::npos) << unsupported;
}

} // namespace
