#pragma once

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The engines every engine-neutral test runs on: the embedded files always, and the
// throwaway PostgreSQL server that scripts/pg_test_server.sh starts, whose URI it
// exports in ZELTA_TEST_PG. Without it the server's cases skip, saying why.
namespace test_engines {

inline std::vector<sql::Engine> all() { return {sql::Engine::Sqlite, sql::Engine::Postgresql}; }

inline std::string name(const ::testing::TestParamInfo<sql::Engine>& info)
{
    return info.param == sql::Engine::Sqlite ? "SQLite" : "PostgreSQL";
}

inline std::string serverUri()
{
    const char* uri = std::getenv("ZELTA_TEST_PG");
    return uri ? uri : "";
}

// Call first in a fixture's SetUp: skips a server case when no server is running.
#define ZELTA_SKIP_WITHOUT_SERVER(engine)                                                                             \
    if ((engine) == sql::Engine::Postgresql && test_engines::serverUri().empty())                                    \
    GTEST_SKIP() << "no PostgreSQL test server (ZELTA_TEST_PG unset): run scripts/pg_test_server.sh start, or ./test.sh"

// The server's URI with another database name.
inline std::string uriOfDatabase(const std::string& database)
{
    const std::string uri = serverUri();
    const std::size_t scheme = uri.find("://");
    const std::size_t path = uri.find('/', scheme + 3);
    const std::size_t query = uri.find('?', path);
    return uri.substr(0, path + 1) + database + (query == std::string::npos ? "" : uri.substr(query));
}

// Runs a script in the server's own language on the database `uri` names, as the
// login the URI names, on a connection of its own. Returns the first column of the
// first row of the last statement's result as text (empty without rows).
inline std::string runScript(const std::string& uri, const std::string& script)
{
    PGconn* conn = PQconnectdb(uri.c_str());
    PGresult* result = PQexec(conn, script.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    const std::string message = PQerrorMessage(conn);
    const std::string firstValue = ok && PQntuples(result) > 0 && PQnfields(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    PQfinish(conn);
    if (!ok) throw sql::Error(message, script);
    return firstValue;
}

// A database of its own on the test server, a copy of the server's template
// database (orafce installed) or of another database nobody is connected to,
// dropped afterwards.
class ServerDatabase {
public:
    explicit ServerDatabase(const std::string& templateName = "zelta_template") // see scripts/pg_test_server.sh
    {
        static std::atomic<int> counter{0};
        name_ = "zelta_t" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        admin_ = sql::Connection::connect(uriOfDatabase("postgres"), "");
        // A scheduler's run that had just started in the template may still hold it a moment.
        for (int attempt = 1;; ++attempt) {
            try {
                admin_->execute("CREATE DATABASE " + name_ + " TEMPLATE " + templateName);
                break;
            } catch (const sql::Error& error) {
                if (attempt == 5 || error.message().find("is being accessed by other users") == std::string::npos)
                    throw;
                usleep(200000);
            }
        }
    }
    ~ServerDatabase()
    {
        try {
            admin_->execute("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
            stopScheduler();
        } catch (const sql::Error&) {
            // A database left behind goes with the throwaway cluster.
        }
    }
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    std::string uri() const { return uriOfDatabase(name_); }

    // Removes the pg_cron entry of a suite created in it (pg_cron lives in the
    // postgres database): nothing connects to it each minute any more.
    void stopScheduler() const { admin_->execute("DELETE FROM cron.job WHERE database = '" + name_ + "'"); }
    const std::string& name() const { return name_; }

    // Runs a script in the server's own language, as the suite's PL/pgSQL files are.
    void runScript(const std::string& script) const { test_engines::runScript(uri(), script); }

private:
    std::string name_;
    std::shared_ptr<sql::Connection> admin_;
};

} // namespace test_engines
