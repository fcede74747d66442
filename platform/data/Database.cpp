#include "platform/data/Database.h"

#include <algorithm>

#include "platform/data/Error.h"
#include "platform/data/IdleReads.h"
#include "platform/data/Lines.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"

namespace data {

namespace {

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
    connection().begin();
}

void Database::commit()
{
    requireConnection().commit();
}

void Database::rollback()
{
    requireConnection().rollback();
}

bool Database::inTransaction() const
{
    return connection_ && connection_->inTransaction();
}

void Database::commitIfActive()
{
    if (inTransaction())
        commit();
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

sql::Connection& Database::requireConnection() const
{
    if (!connection_)
        throw Error("O banco de dados '" + name_ + "' não está conectado");
    return *connection_;
}

void Database::releaseQueries()
{
    // Each query unregisters itself while releasing.
    while (!queries_.empty())
        queries_.back()->releaseDatabase();
}

} // namespace data
