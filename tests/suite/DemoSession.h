#pragma once

#include "tests/common/TempFolder.h"

#include "platform/sql/Connection.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kTestRolePassword = "SENHADETESTE0123456789ABCDEFG";

// A fresh demo database with a session of the demo user on it.
class DemoSession : public ::testing::Test {
protected:
    using Binds = std::vector<std::pair<std::string, sql::Value>>;

    void SetUp() override
    {
        std::filesystem::copy(templateFolder(), dir());
        db = suite::openSession(dir(), "DEMO");
    }

    std::string dir() const { return folder_.sub("banco"); }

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

    TempFolder folder_;
};
