#include "platform/sql/StatementPool.h"

#include "platform/sql/Error.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>

namespace sql {

namespace {
constexpr std::size_t kMaxIdle = 64;
}

StatementPool::~StatementPool()
{
    for (auto& [text, statement] : idle_) sqlite3_finalize(statement);
}

sqlite3_stmt* StatementPool::take(const std::string& sqliteText, const std::string& shownText)
{
    if (auto it = idle_.find(sqliteText); it != idle_.end()) {
        sqlite3_stmt* statement = it->second;
        idle_.erase(it);
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sqliteText.c_str(), static_cast<int>(sqliteText.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr)
        != SQLITE_OK)
        throw Error(sqlite3_errmsg(db_), shownText);
    // SQLite reports success with a null statement when the text holds only blanks or comments.
    if (!statement) throw Error("empty statement", shownText);
    return statement;
}

void StatementPool::giveBack(sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    if (idle_.size() >= kMaxIdle) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_clear_bindings(statement);
    // Several statements with the same text can be idle together, hence the multimap.
    idle_.emplace(sqlite3_sql(statement), statement);
}

ServerStatement::ServerStatement(std::string name, pg_result* description, unsigned session)
    : name(std::move(name)), description(description), session(session)
{
}

ServerStatement::~ServerStatement() { PQclear(description); }

std::shared_ptr<const ServerStatement> ServerStatementPool::find(const std::string& key)
{
    const auto it = byKey_.find(key);
    if (it == byKey_.end()) return nullptr;
    recent_.splice(recent_.begin(), recent_, it->second);
    return it->second->second;
}

std::shared_ptr<const ServerStatement> ServerStatementPool::add(const std::string& key, std::string name,
                                                                pg_result* description)
{
    auto statement = std::make_shared<const ServerStatement>(std::move(name), description, session_);
    recent_.emplace_front(key, statement);
    byKey_[key] = recent_.begin();
    while (recent_.size() > kMaxPrepared) {
        retired_.push_back(std::move(recent_.back().second));
        byKey_.erase(recent_.back().first);
        recent_.pop_back();
    }
    return statement;
}

std::string ServerStatementPool::newName() { return "zelta_" + std::to_string(++names_); }

std::vector<std::string> ServerStatementPool::takeReleases()
{
    std::vector<std::string> commands;
    const auto unused = std::partition(retired_.begin(), retired_.end(),
                                       [](const auto& statement) { return statement.use_count() > 1; });
    for (auto it = unused; it != retired_.end(); ++it)
        if ((*it)->session == session_) commands.push_back("DEALLOCATE " + (*it)->name);
    retired_.erase(unused, retired_.end());
    return commands;
}

void ServerStatementPool::startSession()
{
    ++session_;
    for (Entry& entry : recent_) retired_.push_back(std::move(entry.second));
    recent_.clear();
    byKey_.clear();
}

} // namespace sql
