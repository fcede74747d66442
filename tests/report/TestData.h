#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/QueryRows.h"
#include "platform/report/Report.h"
#include "platform/sql/Connection.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// A database folder of its own, removed afterwards, with Data_Base attached and a
// table ITEM (CODIGO, TEXTO) whose rows the reports print through an open query.
// Queries find their database by name: one TestData at a time.
class TestData {
public:
    TestData()
        : connection_(sql::Connection::openFolder(folder_.path().toStdString(), "TESTE"))
    {
        database_.attach(connection_);
        connection_->execute("CREATE TABLE ITEM (CODIGO NUMBER(10) PRIMARY KEY, TEXTO VARCHAR2(4000))");
    }
    ~TestData()
    {
        query_.close();
        database_.close();
    }

    void execute(const std::string& statement) { connection_->execute(statement); }

    // Rows numbered from 1, with the texts given (cycled), none when count is 0.
    void insert(int count, const std::vector<std::string>& texts = {"texto"})
    {
        database_.startTransaction();
        for (int i = 0; i < count; ++i) {
            connection_->execute("INSERT INTO ITEM (CODIGO, TEXTO) VALUES (" + std::to_string(i + 1) + ", '"
                                 + texts[i % texts.size()] + "')");
        }
        database_.commit();
    }

    // The items in code order, as the rows of a report.
    std::unique_ptr<report::RowSource> rows()
    {
        query_.close();
        query_.setSql({"SELECT CODIGO, TEXTO", "FROM ITEM", "ORDER BY CODIGO"});
        query_.open();
        return std::make_unique<report::QueryRows>(query_);
    }

    data::Query& query() { return query_; }

private:
    QTemporaryDir folder_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};
    data::Query query_;
};
