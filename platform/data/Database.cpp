#include "platform/data/Database.h"

#include <algorithm>

#include "platform/data/Error.h"
#include "platform/data/IdleReads.h"
#include "platform/data/Lines.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Statement.h"

namespace data {

namespace {

// Built on first use, so a static Database in another file can register during start-up.
std::vector<Database*>& registry()
{
    static std::vector<Database*> databases;
    return databases;
}

} // namespace

Database::Database(std::string name) : name_(std::move(name))
{
    registry().push_back(this);
}

Database::~Database()
{
    close();
    std::erase(registry(), this);
}

Database* Database::find(std::string_view name)
{
    // Construction order decides: with equal names the oldest database wins.
    for (Database* database : registry())
        if (sameName(database->name(), name))
            return database;
    return nullptr;
}

void Database::setParamsText(std::string_view text)
{
    params_ = splitLines(text);
}

std::string Database::paramValue(std::string_view name) const
{
    for (const std::string& line : params_) {
        // Only the first '=' splits, so "X=a=b" gives "a=b". Lines without one are skipped, and
        // the first match wins.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && sameName(std::string_view(line).substr(0, equals), name))
            return line.substr(equals + 1);
    }
    return {};
}

void Database::attach(std::shared_ptr<sql::Connection> connection)
{
    close();
    connection_ = std::move(connection);
    releaseIdleReadsWhileWaiting();
}

void Database::detach()
{
    close();
}

void Database::open()
{
    if (connection_)
        return;
    const std::string path = paramValue("PATH"); // a folder, or a server database's URI
    if (path.empty())
        throw Error("O banco de dados '" + name_ + "' não tem o parâmetro PATH");
    connection_ = sql::Connection::connect(path, paramValue("USER NAME"));
    releaseIdleReadsWhileWaiting();
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close()
{
    readsAhead_.clear();
    releaseQueries();
    connection_.reset();
}

sql::Connection& Database::connection()
{
    open();
    return *connection_;
}

void Database::startTransaction()
{
    wrote();
    connection().begin();
}

void Database::commit()
{
    wrote();
    requireConnection().commit();
}

void Database::rollback()
{
    wrote();
    requireConnection().rollback();
}

bool Database::inTransaction() const
{
    // Only looks at the session; asking never connects.
    return connection_ && connection_->inTransaction();
}

void Database::commitIfActive()
{
    if (inTransaction())
        commit();
}

void Database::writeTogether(const std::function<void()>& writes)
{
    if (inTransaction()) {
        writes();
        return;
    }
    startTransaction();
    try {
        writes();
        commit();
    } catch (...) {
        if (inTransaction())
            rollback();
        throw;
    }
}

void Database::releaseIdleReadsOfAll()
{
    for (Database* database : registry())
        if (database->connection_)
            database->connection_->releaseIdleReads();
}

void Database::registerQuery(Query& query)
{
    if (std::find(queries_.begin(), queries_.end(), &query) == queries_.end())
        queries_.push_back(&query);
}

void Database::unregisterQuery(Query& query)
{
    std::erase(queries_, &query);
}

void Database::addReadAhead(const void* owner, std::unique_ptr<Query> query)
{
    try {
        query->readyToOpen();
    } catch (const Error&) {
        return;
    } catch (const sql::Error&) {
        return;
    }
    std::string key = query->readKey();
    readsAhead_.push_back({owner, std::move(query), std::move(key)});
}

void Database::dropReadsAhead(const void* owner)
{
    std::erase_if(readsAhead_, [&](const ReadAhead& read) { return read.owner == owner; });
}

void Database::wrote()
{
    std::erase_if(readsAhead_, [](const ReadAhead& read) { return read.sent; });
}

sql::Statement& Database::startRead(Query& query, sql::Statement& own)
{
    if (readsAhead_.empty()) {
        own.start();
        return own;
    }
    const std::string key = query.readKey();
    const auto match = std::find_if(readsAhead_.begin(), readsAhead_.end(),
                                    [&](const ReadAhead& read) { return read.key == key; });
    std::vector<sql::Statement*> sending;
    if (match == readsAhead_.end())
        sending.push_back(&own);
    for (ReadAhead& read : readsAhead_)
        if (!read.sent)
            sending.push_back(read.query->statement_.get());
    try {
        connection().startTogether(sending);
    } catch (...) {
        std::erase_if(readsAhead_, [](const ReadAhead& read) { return !read.sent; });
        throw;
    }
    for (ReadAhead& read : readsAhead_)
        read.sent = true;
    if (match == readsAhead_.end())
        return own;
    const std::unique_ptr<Query> ahead = std::move(match->query);
    readsAhead_.erase(match);
    return query.takeStatement(*ahead);
}

sql::Connection& Database::requireConnection() const
{
    if (!connection_)
        throw Error("O banco de dados '" + name_ + "' não está conectado");
    return *connection_;
}

// Rereads the list each round, since every release shortens it.
void Database::releaseQueries()
{
    // Each query unregisters itself while releasing.
    while (!queries_.empty())
        queries_.back()->releaseDatabase();
}

} // namespace data
