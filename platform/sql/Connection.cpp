#include "platform/sql/Connection.h"

#include "platform/sql/Error.h"
#include "platform/sql/PgConnection.h"
#include "platform/sql/SqliteConnection.h"

namespace sql {

Connection::Connection(Engine engine, std::string user, Translator translator)
    : engine_(engine), user_(std::move(user)), translator_(std::move(translator))
{
}

Connection::~Connection() = default;

void Connection::setNls(Nls nls)
{
    applyNls(nls);
    nls_ = std::move(nls);
}

bool Connection::namesServer(const std::string& database)
{
    // rfind with position 0 tests the prefix only. A '=' anywhere marks libpq keywords, so a
    // folder path that contains one is taken for a server.
    return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0
        || database.find('=') != std::string::npos;
}

std::shared_ptr<Connection> Connection::connect(const std::string& database, const std::string& user)
{
    if (namesServer(database)) return PgConnection::open(database, user);
    return openFolder(database, user);
}

std::shared_ptr<Connection> Connection::open(const std::string& mainFile, const std::vector<Schema>& schemas,
                                             const std::string& user)
{
    return SqliteConnection::open(mainFile, schemas, user);
}

std::shared_ptr<Connection> Connection::openFolder(const std::string& dir, const std::string& user)
{
    return SqliteConnection::openFolder(dir, user);
}

std::shared_ptr<const Translation> Connection::translation(const std::string& oracleText)
{
    if (cacheGeneration_ != routineGeneration()) {
        // A routine registered since may turn a name that read as a column into a call.
        cache_.clear();
        cacheGeneration_ = routineGeneration();
    }
    if (auto it = cache_.find(oracleText); it != cache_.end()) return it->second;
    auto translated = std::make_shared<const Translation>(translator_.translate(oracleText));
    // A translation marked hasSecret is made anew each time, so neither its text nor its result
    // stays in the cache.
    if (!translated->hasSecret) cache_.emplace(oracleText, translated);
    return translated;
}

Statement Connection::prepare(const std::string& oracleText)
{
    return Statement(newResult(oracleText, translation(oracleText)));
}

void Connection::startTogether(const std::vector<Statement*>& statements)
{
    std::vector<Result*> results;
    for (Statement* statement : statements) {
        statement->requireAllBound();
        results.push_back(statement->result_.get());
    }
    startResults(results);
}

void Connection::startResults(const std::vector<Result*>& results)
{
    for (Result* result : results) result->start();
}

void Connection::execute(const std::string& oracleText)
{
    // Each statement runs to its end before the next is prepared, so a later one can use a table
    // that an earlier one created. When one throws, those before it have already run; no
    // transaction is opened here.
    for (const std::string& statementText : translator_.splitScript(oracleText)) {
        Statement statement = prepare(statementText);
        if (!statement.parameterNames().empty())
            throw Error("parameter :" + statement.parameterNames().front() + " cannot be bound here", statementText);
        // Rows are dropped; stepping to the end makes the statement run completely.
        while (statement.step()) {
        }
    }
}

void Connection::setSessionValue(const std::string& key, Value v) { session_[key] = std::move(v); }

Value Connection::sessionValue(const std::string& key) const
{
    // An unknown key gives an empty Value and adds no entry, as operator[] would.
    auto it = session_.find(key);
    return it == session_.end() ? Value{} : it->second;
}

// The answer of a driver that does not override it.
sqlite3* Connection::handle() const { throw Error("this needs the embedded database; the session is on a server"); }

} // namespace sql
