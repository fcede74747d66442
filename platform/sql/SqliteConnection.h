#pragma once

#include "platform/sql/Connection.h"
#include "platform/sql/StatementPool.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace sql {

// A session on the embedded engine: the main file plus attached schema files.
// The dialect's functions and the registered routines run natively in it.
class SqliteResult;

class SqliteConnection final : public Connection {
public:
    SqliteConnection(Token, const std::string& user);

    static std::shared_ptr<SqliteConnection> open(const std::string& mainFile, const std::vector<Schema>& schemas,
                                                  const std::string& user);
    static std::shared_ptr<SqliteConnection> openFolder(const std::string& dir, const std::string& user);

    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    // Outside a transaction only: inside one, the transaction holds the files anyway.
    void releaseIdleReads() override;

    void createSequence(const std::string& qualifiedName, long long startWith, long long incrementBy) override;

    sqlite3* handle() const override { return db_.get(); }
    // A statement of the connection's pool for a routine's own read: compiled once, and
    // reset when the holder lets it go, so it keeps no read lock past the call.
    PooledStatement pooledStatement(const std::string& sqliteText);

    long long nextSequenceValue(const std::string& qualifiedName) override;
    long long currentSequenceValue(const std::string& qualifiedName) const override;

    // Kept by the results while they stand part-way through their rows, holding the
    // files' read lock.
    void startedReading(SqliteResult& result) { reading_.insert(&result); }
    void stoppedReading(SqliteResult& result) { reading_.erase(&result); }

    // The engine's failure `rc` as an Error: a lock still held by another program after
    // the bounded wait is the Busy sentence, never the engine's text.
    [[noreturn]] static void fail(int rc, const std::string& message, const std::string& statement);
    // How long a statement waits for another program's lock before it fails as Busy.
    static int busyTimeoutMs();

private:
    std::unique_ptr<Result> newResult(const std::string& oracleText,
                                      std::shared_ptr<const Translation> translation) override;

    struct Closer {
        void operator()(sqlite3* db) const;
    };

    static int waitForLock(void* connection, int attempt);
    void attach(const Schema& schema);
    void removeStaleSuperJournals(const std::string& mainFile);
    void run(const std::string& sqliteText, const std::string& shownText);
    void installRoutines(const Translation& translation);

    // Declared before the pool, so the pool's statements are finalized before the close.
    std::unique_ptr<sqlite3, Closer> db_;
    std::unique_ptr<StatementPool> pool_;
    std::set<std::string> installed_; // routine names callable on this connection
    std::map<std::string, long long> currentValues_; // CURRVAL of this session
    std::set<SqliteResult*> reading_;
    bool committing_ = false;
};

} // namespace sql
