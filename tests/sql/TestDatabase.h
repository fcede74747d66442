#pragma once

#include "platform/sql/Connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A database folder in a temporary directory: MAIN.db with DUAL plus the schema
// files the statements name, opened through Connection::openFolder.
class TestDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* schema : {"MAIN", "ZELTA", "ZELTA_MAT", "ZELTA_FIS"}) touch(schema);
        db = sql::Connection::openFolder(dir_.path().toStdString(), "ANA");
        db->execute("CREATE TABLE DUAL (DUMMY TEXT); INSERT INTO DUAL VALUES ('X')");
    }

    std::string folder() const { return dir_.path().toStdString(); }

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

    QTemporaryDir dir_;
};

inline std::string textOf(const sql::Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return sql::isNull(v) ? "<null>" : "<blob>";
}
