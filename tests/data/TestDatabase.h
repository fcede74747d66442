#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "tests/common/TestEngines.h"

// A database of its own on the engine asked for (a folder, or a database on the
// test server), removed afterwards, with the library's Data_Base attached to a
// session on it. Without a test server the server's database stays closed: the
// fixture skips first (ZELTA_SKIP_WITHOUT_SERVER).
class TestDatabase {
public:
    explicit TestDatabase(sql::Engine engine = sql::Engine::Sqlite)
    {
        if (engine == sql::Engine::Postgresql) {
            if (test_engines::serverUri().empty())
                return;
            server_.emplace();
            connection_ = sql::Connection::connect(server_->uri(), "");
        } else {
            std::string pattern = (std::filesystem::temp_directory_path() / "data_test_XXXXXX").string();
            folder_ = mkdtemp(pattern.data());
            connection_ = sql::Connection::openFolder(folder_.string(), "TESTE");
        }
        database_.attach(connection_);
    }
    ~TestDatabase()
    {
        database_.close();
        connection_.reset();
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }

    data::Database& database() { return database_; }
    sql::Connection& connection() { return *connection_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::string uri() const { return server_ ? server_->uri() : folder_.string(); }

    void execute(const std::string& statement) { connection_->execute(statement); }
    // A script in the server's own language; nothing on the embedded engine.
    void serverScript(const std::string& script)
    {
        if (server_)
            server_->runScript(script);
    }

    // The first column of the first row of a statement, as text.
    std::string scalar(const std::string& statement)
    {
        data::Query query;
        query.setSqlText(statement);
        query.open();
        return query.isEmpty() ? "<none>" : query.field(0).asString();
    }

private:
    std::filesystem::path folder_;
    std::optional<test_engines::ServerDatabase> server_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};
};
