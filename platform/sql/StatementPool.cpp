/*
 * Keeps idle SQLite statements by SQL text. take() removes the entry it hands out, so a statement
 * in use is never given to a second caller, and giveBack() returns it to the map or finalizes it.
 */
#include "platform/sql/StatementPool.h"

#include "platform/sql/Error.h"

#include <sqlite3.h>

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

} // namespace sql
