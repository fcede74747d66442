#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sql {
class Connection;
class Statement;
}

namespace data {

class Query;

// A named database that queries find by name (any case). It either works inside
// a session handed over by a host (attach: no log-in, no AfterConnect) or
// connects by itself from its parameters: PATH (a database folder or a server
// database's postgresql:// URI) and
// USER NAME, then runs AfterConnect. Closing it closes every query that uses it.
class Database {
public:
    explicit Database(std::string name = "Data_Base");
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& name() const { return name_; }
    // The database of that name, or nullptr.
    static Database* find(std::string_view name);

    // Lines "NAME=VALUE".
    const std::vector<std::string>& params() const { return params_; }
    void setParams(std::vector<std::string> lines) { params_ = std::move(lines); }
    void setParamsText(std::string_view text);
    // The value of NAME (compared without regard to case), empty when absent.
    std::string paramValue(std::string_view name) const;

    void attach(std::shared_ptr<sql::Connection> connection);
    void detach();
    void open();
    void close();
    bool connected() const { return connection_ != nullptr; }
    // The session; connects first when needed.
    sql::Connection& connection();

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // For writes that ran inside whatever transaction the caller had open.
    void commitIfActive();
    // Runs writes whose outcome nothing waits for (Query::execSqlWithNext) as one short
    // transaction: a server receives them with its commit, in one round trip. Inside the
    // caller's transaction they simply join it. On a failure a transaction of their own
    // is rolled back, and the error thrown.
    void writeTogether(const std::function<void()>& writes);

    std::function<void(Database&)> afterConnect;

    // Every connected database's sessions let go of what their part-read statements
    // hold (see IdleReads.h).
    static void releaseIdleReadsOfAll();

    // Queries holding statements of this database register while they do.
    void registerQuery(Query& query);
    void unregisterQuery(Query& query);

    // Reads ahead (see ReadsAhead.h), by the scope that owns them.
    void addReadAhead(const void* owner, std::unique_ptr<Query> query);
    void dropReadsAhead(const void* owner);
    // The statement `query` reads its rows from, `own` ready to start: that of a read
    // ahead with the same statement and values, or `own` started; reads waiting go out
    // with it.
    sql::Statement& startRead(Query& query, sql::Statement& own);
    // After a write: the reads ahead that went out before it are dropped.
    void wrote();

private:
    struct ReadAhead {
        const void* owner;
        std::unique_ptr<Query> query;
        std::string key; // the statement and its values
        bool sent = false;
    };

    sql::Connection& requireConnection() const;
    void releaseQueries();

    std::string name_;
    std::vector<std::string> params_;
    std::shared_ptr<sql::Connection> connection_;
    std::vector<Query*> queries_;
    std::vector<ReadAhead> readsAhead_;
};

} // namespace data
