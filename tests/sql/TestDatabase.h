#pragma once

#include "platform/sql/Connection.h"
#include "tests/common/TestEngines.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A database of its own with the schemas the statements name: on SQLite a folder in
// a temporary directory (MAIN.db with DUAL plus a file per schema), on the test
// server a copy of its test database (orafce's DUAL) with those schemas.
class EngineDatabase {
protected:
    void openOn(sql::Engine engine)
    {
        engine_ = engine;
        if (engine == sql::Engine::Postgresql) {
            server_.emplace();
            db = sql::Connection::connect(server_->uri(), "");
            db->execute("CREATE SCHEMA zelta; CREATE SCHEMA zelta_mat; CREATE SCHEMA zelta_fis; CREATE SCHEMA sys");
            return;
        }
        ASSERT_TRUE(dir_.isValid());
        for (const char* schema : {"MAIN", "ZELTA", "ZELTA_MAT", "ZELTA_FIS"}) touch(schema);
        db = sql::Connection::openFolder(dir_.path().toStdString(), "ANA");
        db->execute("CREATE TABLE DUAL (DUMMY TEXT); INSERT INTO DUAL VALUES ('X')");
    }

    sql::Engine engine() const { return engine_; }
    bool onServer() const { return engine_ == sql::Engine::Postgresql; }
    std::string folder() const { return dir_.path().toStdString(); }
    std::string serverUri() const { return server_ ? server_->uri() : ""; }
    // A script in the server's own language (its functions, as the suite's PL/pgSQL files
    // hold them); nothing on the embedded engine, where routines are native.
    void serverScript(const std::string& script)
    {
        if (server_) server_->runScript(script);
    }

    // Every row of a query as values, binding NAME=value pairs first.
    std::vector<std::vector<sql::Value>> rows(const std::string& text,
                                              const std::vector<std::pair<std::string, sql::Value>>& binds = {})
    {
        sql::Statement st = db->prepare(text);
        for (const auto& [name, value] : binds) st.bind(name, value);
        std::vector<std::vector<sql::Value>> out;
        while (st.step()) {
            std::vector<sql::Value> row;
            for (int i = 0; i < st.columnCount(); ++i) row.push_back(st.column(i));
            out.push_back(std::move(row));
        }
        return out;
    }

    sql::Value scalar(const std::string& text, const std::vector<std::pair<std::string, sql::Value>>& binds = {})
    {
        const auto r = rows(text, binds);
        return r.empty() || r.front().empty() ? sql::Value{} : r.front().front();
    }

    std::shared_ptr<sql::Connection> db;

private:
    void touch(const char* schema)
    {
        sql::Connection::open(dir_.filePath(QString(schema) + ".db").toStdString(), {}, "");
    }

    sql::Engine engine_ = sql::Engine::Sqlite;
    QTemporaryDir dir_;
    std::optional<test_engines::ServerDatabase> server_;
};

// The embedded engine only: for what exists there alone (native routines, attached files).
class TestDatabase : public EngineDatabase, public ::testing::Test {
protected:
    void SetUp() override { openOn(sql::Engine::Sqlite); }
};

// Every engine: the case runs once on each.
class EngineTest : public EngineDatabase, public ::testing::TestWithParam<sql::Engine> {
protected:
    void SetUp() override
    {
        ZELTA_SKIP_WITHOUT_SERVER(GetParam());
        openOn(GetParam());
    }
};

inline std::string textOf(const sql::Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return sql::isNull(v) ? "<null>" : "<blob>";
}
