#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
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

    // Every row of the tables as text, to compare the database before and after an action.
    std::string snapshotOf(std::initializer_list<const char*> tables)
    {
        std::string out;
        for (const char* table : tables)
            out += dump(table);
        return out;
    }
    // One table's rows under its name, in the order of its first columns.
    std::string dump(const std::string& table)
    {
        std::string out = table + "\n";
        sqlite3_exec(
            session->handle(), ("SELECT * FROM " + table + " ORDER BY 1, 2").c_str(),
            [](void* sink, int count, char** values, char**) {
                auto& text = *static_cast<std::string*>(sink);
                for (int i = 0; i < count; ++i)
                    text += (values[i] ? values[i] : "<null>") + std::string("|");
                text += "\n";
                return 0;
            },
            &out, nullptr);
        return out;
    }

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
