#pragma once

#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include "platform/sql/Connection.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kTestRolePassword = "SENHADETESTE0123456789ABCDEFG";

// A fresh demo database with a session of the demo user on it, its role set as the
// plug-in sets it. DemoSession is the embedded engine; EngineDemoSession takes the
// engine as the test's parameter.
class DemoSession : public ::testing::Test {
protected:
    using Binds = std::vector<std::pair<std::string, sql::Value>>;

    virtual sql::Engine engine() const { return sql::Engine::Sqlite; }

    void SetUp() override
    {
        ZELTA_SKIP_WITHOUT_SERVER(engine());
        if (engine() == sql::Engine::Sqlite) {
            std::filesystem::copy(templateFolder(), folder_.sub("banco"));
            database_ = folder_.sub("banco");
        } else {
            server_ = std::make_unique<test_engines::ServerDatabase>(serverTemplate());
            database_ = server_->uri();
        }
        db = suite::openSession(database_, "DEMO");
        run(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kTestRolePassword);
    }

    // Before the server's database is dropped.
    void TearDown() override { db.reset(); }

    // The folder or the server URI.
    const std::string& database() const { return database_; }
    std::string dir() const { return database_; }

    static std::vector<std::vector<sql::Value>> rows(sql::Connection& connection, const std::string& text,
                                                     const Binds& binds = {})
    {
        sql::Statement statement = connection.prepare(text);
        for (const auto& [name, value] : binds)
            statement.bind(name, value);
        std::vector<std::vector<sql::Value>> result;
        while (statement.step()) {
            std::vector<sql::Value> row;
            for (int i = 0; i < statement.columnCount(); ++i)
                row.push_back(statement.column(i));
            result.push_back(std::move(row));
        }
        return result;
    }

    static sql::Value scalar(sql::Connection& connection, const std::string& text, const Binds& binds = {})
    {
        const auto result = rows(connection, text, binds);
        return result.empty() || result.front().empty() ? sql::Value{} : result.front().front();
    }

    sql::Value scalar(const std::string& text, const Binds& binds = {}) { return scalar(*db, text, binds); }

    static void run(sql::Connection& connection, const std::string& text, const Binds& binds = {})
    {
        sql::Statement statement = connection.prepare(text);
        for (const auto& [name, value] : binds)
            statement.bind(name, value);
        while (statement.step()) {
        }
    }

    void run(const std::string& text, const Binds& binds = {}) { run(*db, text, binds); }

    // A session of another user, with its role set when it holds it.
    std::shared_ptr<sql::Connection> sessionOf(const std::string& user, bool withRole = true) const
    {
        auto session = suite::openSession(database_, user);
        if (withRole)
            run(*session, std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kTestRolePassword);
        return session;
    }

    std::shared_ptr<sql::Connection> db;

private:

    // Created once per test binary; each test works on its own copy.
    static std::string templateFolder()
    {
        static TempFolder folder;
        static const std::string dir = [] {
            const std::string path = folder.sub("modelo");
            suite::createDatabase(path, {.demo = true, .scale = 1, .rolePassword = kTestRolePassword});
            return path;
        }();
        return dir;
    }

    // The demo suite once on the server; each test's database is a copy of it.
    static std::string serverTemplate()
    {
        static test_engines::ServerDatabase model;
        static const bool created = [] {
            suite::createDatabase(model.uri(), {.demo = true, .scale = 1, .rolePassword = kTestRolePassword});
            return true;
        }();
        (void)created;
        return model.name();
    }

    TempFolder folder_;
    std::unique_ptr<test_engines::ServerDatabase> server_;
    std::string database_;
};

class EngineDemoSession : public DemoSession, public ::testing::WithParamInterface<sql::Engine> {
protected:
    sql::Engine engine() const override { return GetParam(); }
};

#define ZELTA_ON_BOTH_ENGINES(Fixture)                                                                                \
    INSTANTIATE_TEST_SUITE_P(Engines, Fixture, ::testing::ValuesIn(test_engines::all()), test_engines::name)
