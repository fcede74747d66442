#pragma once

#include "platform/sql/Nls.h"
#include "platform/sql/Routines.h"
#include "platform/sql/Statement.h"
#include "platform/sql/Translator.h"
#include "platform/sql/Value.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace sql {

struct Schema {
    std::string name; // attached as this name: ZELTA_MAT.TABLE works unchanged
    std::string file;
};

enum class Engine { Sqlite, Postgresql };

// One session on a database: the driver of one engine (the embedded SQLite files
// or a PostgreSQL server) behind one interface, so nothing above this layer asks
// which engine it runs on. Statements are written in the original's dialect and
// translated for the engine. Shared through std::shared_ptr (the host hands it
// to the plug-in); not copyable.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection();

    // The database's name chooses the engine: a `postgresql://` URI or libpq keywords
    // ("host=... dbname=...") open a server session, logged in as `user` when one is
    // given; anything else is a SQLite database folder.
    static std::shared_ptr<Connection> connect(const std::string& database, const std::string& user);
    static bool namesServer(const std::string& database);

    // SQLite: at most 9 schemas (SQLite attaches 10 databases). `user` is what USER returns.
    static std::shared_ptr<Connection> open(const std::string& mainFile, const std::vector<Schema>& schemas,
                                            const std::string& user);
    // A database folder: MAIN.db plus one <SCHEMA>.db per schema, attached by file name.
    static std::shared_ptr<Connection> openFolder(const std::string& dir, const std::string& user);

    Engine engine() const { return engine_; }

    // Translated once (cached by text), then prepared.
    Statement prepare(const std::string& oracleText);
    // Runs a script of statements and blocks separated by ';'; no parameters.
    void execute(const std::string& oracleText);
    // Sends independent queries of this connection, bound, together where the engine
    // gains by it (a server: one round trip for all, each query's rows kept for it);
    // each statement's next step() reads its first row. Each runs as start() would run
    // it alone, so each reads what is stored when it goes out.
    void startTogether(const std::vector<Statement*>& statements);

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Statements stopped part-way through their rows let go of what they hold on the
    // database and carry on where they were at their next step. For whenever the
    // program waits for its user.
    virtual void releaseIdleReads() {}

    // Creates `schema.name` (or `name` in the main file) so that NAME.NEXTVAL works.
    virtual void createSequence(const std::string& qualifiedName, long long startWith = 1, long long incrementBy = 1) = 0;

    const std::string& user() const { return user_; }

    // How this session writes and reads dates and numbers as text where a statement names
    // no format: read by the embedded engine's functions, and by the server's dialect
    // functions from the session's settings.
    const Nls& nls() const { return nls_; }
    void setNls(Nls nls);

    // Values of session-scoped routines (e.g. the company chosen for this session).
    void setSessionValue(const std::string& key, Value v);
    Value sessionValue(const std::string& key) const;

    // While one of the registered routines runs on this session: what it reads and
    // writes is the routine's own business, as with a server's owner-rights function.
    bool insideRoutine() const { return routineDepth_ > 0; }
    class RoutineCall {
    public:
        explicit RoutineCall(Connection& connection) : connection_(connection) { ++connection_.routineDepth_; }
        ~RoutineCall() { --connection_.routineDepth_; }
        RoutineCall(const RoutineCall&) = delete;
        RoutineCall& operator=(const RoutineCall&) = delete;

    private:
        Connection& connection_;
    };

    // The embedded engine's handle, for the suite's internals and benchmarks only;
    // sql::Error on a server.
    virtual sqlite3* handle() const;

    // Used by the SQL functions of this connection.
    virtual long long nextSequenceValue(const std::string& qualifiedName) = 0;
    virtual long long currentSequenceValue(const std::string& qualifiedName) const = 0;

protected:
    // Lets only the drivers construct themselves (through std::make_shared).
    struct Token {
        explicit Token() = default;
    };

    Connection(Engine engine, std::string user, Translator translator);

    // The driver's own statement for a translation of `oracleText`.
    virtual std::unique_ptr<Result> newResult(const std::string& oracleText,
                                              std::shared_ptr<const Translation> translation) = 0;
    // The driver's part of startTogether: by default each result starts on its own.
    virtual void startResults(const std::vector<Result*>& results);

    void setUser(std::string user) { user_ = std::move(user); }
    // Hands new national settings to the engine, where it keeps them itself.
    virtual void applyNls(const Nls&) {}
    std::shared_ptr<const Translation> translation(const std::string& oracleText);
    const Translator& translator() const { return translator_; }

private:
    Engine engine_;
    std::string user_;
    std::map<std::string, Value> session_;
    Nls nls_;
    Translator translator_;
    std::unordered_map<std::string, std::shared_ptr<const Translation>> cache_;
    unsigned cacheGeneration_ = 0;
    int routineDepth_ = 0;
};

} // namespace sql
