#pragma once

#include "platform/sql/Connection.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
inline const std::string& model(Preparation prepare)
{
    struct Model {
        std::unique_ptr<test_engines::ServerDatabase> server;
        std::string location;
    };
    static TempFolder folder;
    static std::map<Preparation, Model> models;
    if (auto found = models.find(prepare); found != models.end())
        return found->second.location;
    Model made;
    if (engine() == sql::Engine::Postgresql) {
        made.server = std::make_unique<test_engines::ServerDatabase>();
        made.location = made.server->uri();
    } else {
        made.location = folder.sub("model" + std::to_string(models.size()));
    }
    suite::createDatabase(made.location, {.demo = true, .rolePassword = kRolePassword});
    if (prepare)
        prepare(made.location);
    return models.emplace(prepare, std::move(made)).first->second.location;
}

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
        const std::string& source = model(prepare);
        if (engine() == sql::Engine::Postgresql)
            server_.emplace(databaseName(source));
        else
            std::filesystem::copy(source, folder_.sub("db"));
    }

    // The folder, or the server database's URI.
    std::string location() const { return server_ ? server_->uri() : folder_.sub("db"); }

    std::shared_ptr<sql::Connection> openSession(const std::string& user) const
    {
        return demo_database::openSession(location(), user);
    }

private:
    static std::string databaseName(const std::string& uri)
    {
        const std::size_t path = uri.find('/', uri.find("://") + 3);
        return uri.substr(path + 1, uri.find('?', path) - path - 1);
    }

    TempFolder folder_;
    std::optional<test_engines::ServerDatabase> server_;
};

// Skips every test of a server run when no server is running, saying why.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (engine() == sql::Engine::Postgresql && test_engines::serverUri().empty())
            GTEST_SKIP() << "no PostgreSQL test server (ZELTA_TEST_PG unset): run scripts/pg_test_server.sh start, "
                            "or ./test.sh";
    }
};

inline ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace demo_database
