#pragma once

#include "platform/sql/Nls.h"
#include "platform/sql/Routines.h"
#include "platform/sql/Statement.h"
#include "platform/sql/StatementPool.h"
#include "platform/sql/Translator.h"
#include "platform/sql/Value.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace sql {

struct Schema {
    std::string name; // attached as this name: ZELTA_MAT.TABLE works unchanged
    std::string file;
};

// One session on a database: the main file plus attached schema files.
// Shared through std::shared_ptr (the host hands it to the plug-in); not copyable.
class Connection : public std::enable_shared_from_this<Connection> {
    struct Private {};

public:
    Connection(Private, const std::string& user);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // At most 9 schemas (SQLite attaches 10 databases). `user` is what USER returns.
    static std::shared_ptr<Connection> open(const std::string& mainFile, const std::vector<Schema>& schemas,
                                            const std::string& user);
    // A database folder: MAIN.db plus one <SCHEMA>.db per schema, attached by file name.
    static std::shared_ptr<Connection> openFolder(const std::string& dir, const std::string& user);

    // Translated once (cached by text), then prepared.
    Statement prepare(const std::string& oracleText);
    // Runs a script of statements and blocks separated by ';'; no parameters.
    void execute(const std::string& oracleText);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Creates `schema.name` (or `name` in the main file) so that NAME.NEXTVAL works.
    void createSequence(const std::string& qualifiedName, long long startWith = 1, long long incrementBy = 1);

    const std::string& user() const { return user_; }

    // How this session writes and reads dates and numbers as text where a statement
    // names no format.
    const Nls& nls() const { return nls_; }
    void setNls(Nls nls) { nls_ = std::move(nls); }

    // Values of session-scoped routines (e.g. the company chosen for this session).
    void setSessionValue(const std::string& key, Value v);
    Value sessionValue(const std::string& key) const;

    sqlite3* handle() const { return db_.get(); } // for the suite's internals and benchmarks only

    // Used by the SQL functions of this connection.
    long long nextSequenceValue(const std::string& qualifiedName);
    long long currentSequenceValue(const std::string& qualifiedName) const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    void attach(const Schema& schema);
    void run(const std::string& sqliteText, const std::string& shownText);
    std::shared_ptr<const Translation> translation(const std::string& oracleText);
    void installRoutines(const Translation& translation);

    // Declared before the pool, so the pool's statements are finalized before the close.
    std::unique_ptr<sqlite3, Closer> db_;
    std::unique_ptr<StatementPool> pool_;
    std::string user_;
    std::map<std::string, Value> session_;
    Nls nls_;
    Translator translator_;
    std::unordered_map<std::string, std::shared_ptr<const Translation>> cache_;
    unsigned cacheGeneration_ = 0;
    std::set<std::string> installed_; // routine names callable on this connection
    std::map<std::string, long long> currentValues_; // CURRVAL of this session
};

} // namespace sql
