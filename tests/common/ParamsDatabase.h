#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A fresh copy of the demo database with the library's Data_Base attached to a
// session of `user` on it.
class ParamsDatabase : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::copy(templateFolder(), dir()); }
    void TearDown() override
    {
        Data_Base.close();
        Data_Base.detach();
    }

    void login(const std::string& user = "DEMO")
    {
        session = suite::openSession(dir(), user);
        Data_Base.attach(session);
    }

    // Another user's session on the same database.
    std::shared_ptr<sql::Connection> otherSession() const { return suite::openSession(dir(), "ZELTA"); }

    std::string dir() const { return folder_.sub("banco"); }

    // The first column of the first row as the engine holds it; null without rows.
    static sql::Value scalar(sql::Connection& connection, const std::string& statement)
    {
        sql::Statement query = connection.prepare(statement);
        return query.step() ? query.column(0) : sql::Value{};
    }
    sql::Value scalar(const std::string& statement) { return scalar(*session, statement); }

    std::shared_ptr<sql::Connection> session;
    data::Database Data_Base{"Data_Base"};

private:
    // Created once per test binary; each test works on its own copy.
    static std::string templateFolder()
    {
        static TempFolder folder;
        static const std::string path = [] {
            const std::string modelo = folder.sub("modelo");
            suite::createDatabase(modelo, {.demo = true});
            return modelo;
        }();
        return path;
    }

    TempFolder folder_;
};
