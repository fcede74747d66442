#pragma once

#include "platform/data/Database.h"
#include "platform/sql/Connection.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

// The demo database a benchmark works on, on either engine: embedded files in a
// temporary folder, or a database of its own on the PostgreSQL server whose URI
// ZELTA_TEST_PG names (eval "$(scripts/pg_test_server.sh start)"), dropped at the end.
// Data_Base is attached to a session of the user, with the suite's role enabled.
namespace bench {

enum class Engine { Embedded, Server };

inline constexpr const char* kRolePassword = "BENCH42ROLE";

class DemoDatabase {
public:
    DemoDatabase(Engine engine, int scale, const std::string& user)
    {
        if (engine == Engine::Server) {
            server_.emplace();
            location_ = server_->uri();
        } else {
            location_ = folder_.sub("banco");
        }
        suite::createDatabase(location_, {.demo = true, .scale = scale, .rolePassword = kRolePassword});
        session_ = suite::openSession(location_, user);
        session_->execute(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kRolePassword);
        database_.attach(session_);
    }
    ~DemoDatabase()
    {
        database_.close();
        database_.detach();
        session_.reset();
    }
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;

    sql::Connection& session() { return *session_; }
    // The folder, or the server database's URI.
    const std::string& location() const { return location_; }

private:
    TempFolder folder_;
    std::optional<test_engines::ServerDatabase> server_;
    std::string location_;
    std::shared_ptr<sql::Connection> session_;
    data::Database database_{"Data_Base"};
};

// False, with the reason in the report, when the benchmark's engine is not there.
inline bool engineAvailable(benchmark::State& state, Engine engine)
{
    if (engine == Engine::Server && test_engines::serverUri().empty()) {
        state.SkipWithError("no PostgreSQL server: run eval \"$(scripts/pg_test_server.sh start)\" first");
        return false;
    }
    return true;
}

} // namespace bench
