#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "tests/common/DemoDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

// A fresh copy of the demo database, on the run's engine, with the library's
// Data_Base attached to a session of `user` on it.
class ParamsDatabase : public ::testing::Test {
protected:
    void SetUp() override { database_.emplace(); }
    void TearDown() override
    {
        Data_Base.close();
        Data_Base.detach();
        session.reset();
        database_.reset();
    }

    void login(const std::string& user = "DEMO")
    {
        session = database_->openSession(user);
        Data_Base.attach(session);
    }

    // Another user's session on the same database.
    std::shared_ptr<sql::Connection> otherSession() const { return database_->openSession("ZELTA"); }

    // The database's folder or server URI.
    std::string dir() const { return database_->location(); }

    // The first column of the first row as the engine holds it; null without rows.
    static sql::Value scalar(sql::Connection& connection, const std::string& statement)
    {
        sql::Statement query = connection.prepare(statement);
        return query.step() ? query.column(0) : sql::Value{};
    }
    sql::Value scalar(const std::string& statement) { return scalar(*session, statement); }

    // Every row's first column as text, joined by commas.
    static std::string joined(sql::Connection& connection, const std::string& statement)
    {
        std::string out;
        sql::Statement rows = connection.prepare(statement);
        while (rows.step())
            out += (out.empty() ? "" : ",") + asText(rows.column(0));
        return out;
    }

    // A statement in the engine's own language, past the session's rights (demo_database::runAsOwner).
    void asOwner(const std::string& script) { demo_database::runAsOwner(dir(), *session, script); }

    // Writes that fail from now on (demo_database::FailingWrites).
    std::unique_ptr<demo_database::FailingWrites> failingWrites(const std::string& event, const std::string& table,
                                                                const std::string& message,
                                                                const std::string& condition = "")
    {
        return std::make_unique<demo_database::FailingWrites>(dir(), *session, event, table, message, condition);
    }

    // Equal before and after an action: it wrote nothing (demo_database::writesSoFar).
    std::string writesSoFar() { return demo_database::writesSoFar(dir(), *session); }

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
        sql::Statement rows = session->prepare("SELECT * FROM " + table + " ORDER BY 1, 2");
        while (rows.step()) {
            for (int i = 0; i < rows.columnCount(); ++i)
                out += asText(rows.column(i)) + "|";
            out += "\n";
        }
        return out;
    }

    std::shared_ptr<sql::Connection> session;
    data::Database Data_Base{"Data_Base"};

private:
    static std::string asText(const sql::Value& value)
    {
        if (const auto* text = std::get_if<std::string>(&value))
            return *text;
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return std::to_string(*integer);
        if (const auto* real = std::get_if<double>(&value)) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.17g", *real);
            return buffer;
        }
        if (const auto* blob = std::get_if<sql::Blob>(&value))
            return "<" + std::to_string(blob->size()) + " bytes>";
        return "<null>";
    }

    std::optional<demo_database::Copy> database_;
};
