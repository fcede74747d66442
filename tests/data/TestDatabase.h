#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"

// A database folder of its own, removed afterwards, with the library's
// Data_Base attached to a session on it.
class TestDatabase {
public:
    TestDatabase()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "data_test_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        connection_ = sql::Connection::openFolder(folder_.string(), "TESTE");
        database_.attach(connection_);
    }
    ~TestDatabase()
    {
        database_.close();
        connection_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    data::Database& database() { return database_; }
    sql::Connection& connection() { return *connection_; }
    const std::filesystem::path& folder() const { return folder_; }

    void execute(const std::string& statement) { connection_->execute(statement); }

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
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};
};
