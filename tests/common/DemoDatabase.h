#pragma once

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PgConnection.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The suite's demo database a plug-in test works on, on the engine the run names:
// ctest runs every plug-in test program twice, once with ZELTA_TEST_ENGINE=sqlite
// (embedded files) and once with ZELTA_TEST_ENGINE=postgresql (the throwaway server
// whose URI scripts/pg_test_server.sh exports in ZELTA_TEST_PG). Tests never ask
// which engine they run on; what differs lives here.
namespace demo_database {

inline constexpr const char* kRolePassword = "ROLE42SENHA";

inline sql::Engine engine()
{
    const char* name = std::getenv("ZELTA_TEST_ENGINE");
    return name && std::string(name) == "postgresql" ? sql::Engine::Postgresql : sql::Engine::Sqlite;
}

// Adds to the model right after it is created, before any copy is taken.
using Preparation = void (*)(const std::string& location);

// A model demo database per program, engine and preparation, made on first use and
// removed with the program.
struct Model {
    std::unique_ptr<test_engines::ServerDatabase> server;
    std::string location;
};

// Emptied when the tests end (Environment), while the connections still work.
inline std::map<Preparation, Model>& models()
{
    static std::map<Preparation, Model> made;
    return made;
}

inline const Model& modelOf(Preparation prepare)
{
    static TempFolder folder;
    auto& models = demo_database::models();
    if (auto found = models.find(prepare); found != models.end())
        return found->second;
    Model made;
    if (engine() == sql::Engine::Postgresql) {
        made.server = std::make_unique<test_engines::ServerDatabase>();
        made.location = made.server->uri();
    } else {
        made.location = folder.sub("model" + std::to_string(models.size()));
    }
    suite::createDatabase(made.location, {.demo = true, .rolePassword = kRolePassword});
    // Copies are taken from the model, which they cannot while its job runner is connected.
    if (made.server)
        made.server->stopScheduler();
    if (prepare)
        prepare(made.location);
    return models.emplace(prepare, std::move(made)).first->second;
}

// The model's folder, or its server database's URI.
inline const std::string& model(Preparation prepare) { return modelOf(prepare).location; }

// A session of `user` as the host hands it to the plug-in: the suite's role enabled
// (a server's tables answer only to it) for every user who holds it.
inline std::shared_ptr<sql::Connection> openSession(const std::string& location, const std::string& user)
{
    auto session = suite::openSession(location, user);
    if (user != "SEM_PAPEL")
        session->execute(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kRolePassword);
    return session;
}

// The location as a user may write it with a password: a server's URI carries one
// (the test server trusts its socket and never asks for it); a folder has none.
inline std::string withPassword(const std::string& location, const std::string& password)
{
    if (engine() != sql::Engine::Postgresql)
        return location;
    return location + (location.find('?') == std::string::npos ? "?" : "&") + "password=" + password;
}

// A fresh copy of the model, removed afterwards.
class Copy {
public:
    explicit Copy(Preparation prepare = nullptr)
    {
        const Model& source = modelOf(prepare);
        if (source.server)
            server_.emplace(source.server->name());
        else
            std::filesystem::copy(source.location, folder_.sub("db"));
    }

    // The folder, or the server database's URI.
    std::string location() const { return server_ ? server_->uri() : folder_.sub("db"); }

    std::shared_ptr<sql::Connection> openSession(const std::string& user) const
    {
        return demo_database::openSession(location(), user);
    }

private:
    TempFolder folder_;
    std::optional<test_engines::ServerDatabase> server_;
};

// Runs `script` in the engine's own language as the database's owner, past the rights
// of a session: on the server as the administrator the URI logs in as, on a connection
// of its own that gives up rather than wait long for a lock; on the embedded files, which
// know no rights, in `session`, whose open cursors would keep a second connection waiting.
inline void runAsOwner(const std::string& location, sql::Connection& session, const std::string& script)
{
    if (session.engine() == sql::Engine::Postgresql) {
        test_engines::runScript(location, "SET lock_timeout = '20s'; " + script);
        return;
    }
    char* error = nullptr;
    if (sqlite3_exec(session.handle(), script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "sqlite3_exec failed";
        sqlite3_free(error);
        throw sql::Error(message, script);
    }
}

// While it lives, every `event` (INSERT, UPDATE or DELETE) on `table` (SCHEMA.TABLE, or
// DBA_JOBS) fails with `message` for the rows where `condition` holds (a test of OLD or
// NEW that both engines read; empty: every row), in every session: a trigger of the
// database. The message is a test's own text, without quotes.
class FailingWrites {
public:
    FailingWrites(const std::string& location, sql::Connection& session, const std::string& event,
                  const std::string& table, const std::string& message, const std::string& condition = "")
        : location_(location), session_(session)
    {
        static std::atomic<int> counter{0};
        const std::string trigger = "ZELTA_FALHA_" + std::to_string(++counter);
        const std::size_t dot = table.find('.');
        const std::string schema = dot == std::string::npos ? "" : table.substr(0, dot);
        const std::string name = table.substr(dot == std::string::npos ? 0 : dot + 1);
        if (session.engine() == sql::Engine::Postgresql) {
            const std::string serverTable = lower(schema.empty() ? "public" : schema) + "." + lower(name);
            runAsOwner(location_, session_,
                       "CREATE OR REPLACE FUNCTION public.zelta_falha() RETURNS trigger LANGUAGE plpgsql AS "
                       "$$ BEGIN RAISE EXCEPTION '%', TG_ARGV[0]; END $$; CREATE TRIGGER " + trigger + " BEFORE " + event
                           + " ON " + serverTable + " FOR EACH ROW " + (condition.empty() ? "" : "WHEN (" + condition + ") ")
                           + "EXECUTE FUNCTION public.zelta_falha('" + message + "')");
            // Dropping would wait for every open cursor on the table; switched off it is as gone.
            removal_ = "ALTER TABLE " + serverTable + " DISABLE TRIGGER " + trigger;
        } else {
            const std::string qualified = (schema.empty() ? "main" : schema) + "." + trigger;
            runAsOwner(location_, session_,
                       "CREATE TRIGGER " + qualified + " BEFORE " + event + " ON " + name
                           + (condition.empty() ? "" : " WHEN " + condition) + " BEGIN SELECT RAISE(ABORT, '" + message
                           + "'); END");
            removal_ = "DROP TRIGGER " + qualified;
        }
    }
    ~FailingWrites()
    {
        try {
            remove();
        } catch (const sql::Error&) {
            // The database goes with the test.
        }
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // Writes succeed again.
    void remove()
    {
        if (!removal_.empty())
            runAsOwner(location_, session_, std::exchange(removal_, {}));
    }

private:
    static std::string lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    std::string location_;
    sql::Connection& session_;
    std::string removal_;
};

// A mark of what has been written to the database's own tables so far: two equal marks,
// nothing written in between (the sessions' private tables left out). On the embedded
// files the change counter in the header of every file, which moves at each commit that
// writes the file; on the server the rows its statistics count as inserted, updated or
// deleted, once `session` has handed its counts over (it does when it ends a statement
// outside a transaction).
inline std::string writesSoFar(const std::string& location, sql::Connection& session)
{
    if (session.engine() == sql::Engine::Postgresql) {
        dynamic_cast<sql::PgConnection&>(session).command("SELECT pg_stat_force_next_flush()");
        return test_engines::runScript(location, "SELECT COALESCE(SUM(n_tup_ins + n_tup_upd + n_tup_del), 0) "
                                                 "FROM pg_stat_user_tables s JOIN pg_class c ON c.oid = s.relid "
                                                 "WHERE c.relpersistence = 'p'");
    }
    std::string counters;
    for (const auto& entry : std::filesystem::directory_iterator(location)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::string header(28, '\0');
        file.read(header.data(), static_cast<std::streamsize>(header.size()));
        counters += entry.path().filename().string() + "=" + header.substr(24, 4) + ";";
    }
    return counters;
}

// Counts the statements `session` runs that delete from its private table `table`
// (CLAUSULA_IN) while it lives: the embedded engine's statement trace; on the server a
// statement trigger, which only the table's owner, the login, may create.
class PrivateTableDeletes {
public:
    PrivateTableDeletes(sql::Connection& session, const std::string& table)
        : session_(session), table_(sql::upperAscii(table))
    {
        if (session.engine() == sql::Engine::Postgresql)
            asLogin("CREATE TEMP TABLE zelta_exclusoes (n integer NOT NULL); "
                    "INSERT INTO pg_temp.zelta_exclusoes VALUES (0); "
                    "GRANT SELECT, UPDATE ON pg_temp.zelta_exclusoes TO PUBLIC; "
                    "CREATE FUNCTION pg_temp.zelta_conta_exclusao() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$ BEGIN UPDATE pg_temp.zelta_exclusoes SET n = n + 1; RETURN NULL; END $$; "
                    "CREATE TRIGGER zelta_conta_exclusao AFTER DELETE ON pg_temp." + serverTable()
                    + " FOR EACH STATEMENT EXECUTE FUNCTION pg_temp.zelta_conta_exclusao()");
        else
            sqlite3_trace_v2(session.handle(), SQLITE_TRACE_STMT, &PrivateTableDeletes::seen, this);
    }
    ~PrivateTableDeletes()
    {
        if (session_.engine() != sql::Engine::Postgresql) {
            sqlite3_trace_v2(session_.handle(), 0, nullptr, nullptr);
            return;
        }
        try {
            asLogin("DROP TRIGGER zelta_conta_exclusao ON pg_temp." + serverTable()
                    + "; DROP FUNCTION pg_temp.zelta_conta_exclusao(); DROP TABLE pg_temp.zelta_exclusoes");
        } catch (const sql::Error&) {
            // They go with the session.
        }
    }
    PrivateTableDeletes(const PrivateTableDeletes&) = delete;
    PrivateTableDeletes& operator=(const PrivateTableDeletes&) = delete;

    int count() const
    {
        if (session_.engine() != sql::Engine::Postgresql)
            return count_;
        sql::Statement read = session_.prepare("select n from pg_temp.zelta_exclusoes");
        return read.step() ? static_cast<int>(std::get<std::int64_t>(read.column(0))) : -1;
    }

private:
    std::string serverTable() const
    {
        std::string name = table_;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name;
    }
    // The session's own login, not the suite's role it set, owns its TEMP tables.
    void asLogin(const std::string& script) const
    {
        dynamic_cast<sql::PgConnection&>(session_).command("BEGIN; SET LOCAL ROLE NONE; " + script + "; COMMIT");
    }
    static int seen(unsigned, void* self, void*, void* text)
    {
        auto& counter = *static_cast<PrivateTableDeletes*>(self);
        const std::string statement = sql::upperAscii(static_cast<const char*>(text));
        if (statement.rfind("DELETE", 0) == 0 && statement.find(counter.table_) != std::string::npos)
            ++counter.count_;
        return 0;
    }

    sql::Connection& session_;
    std::string table_;
    int count_ = 0;
};

// Skips every test of a server run when no server is running, saying why; drops the
// models at the end.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (engine() == sql::Engine::Postgresql && test_engines::serverUri().empty())
            GTEST_SKIP() << "no PostgreSQL test server (ZELTA_TEST_PG unset): run scripts/pg_test_server.sh start, "
                            "or ./test.sh";
    }
    void TearDown() override { models().clear(); }
};

inline ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace demo_database
