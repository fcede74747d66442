#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

// Prepared statements of finished Statements, kept by SQL text so that preparing
// the same text again skips SQLite's compiler. Owned by one connection.
class StatementPool {
public:
    explicit StatementPool(sqlite3* db) : db_(db) {}
    ~StatementPool();
    StatementPool(const StatementPool&) = delete;
    StatementPool& operator=(const StatementPool&) = delete;

    // A statement ready to bind; throws sql::Error naming `shownText` when SQLite refuses it.
    sqlite3_stmt* take(const std::string& sqliteText, const std::string& shownText);
    // Reset, unbound and kept for the next take(), or finalized when the pool is full.
    void giveBack(sqlite3_stmt* statement);

private:
    sqlite3* db_;
    std::unordered_multimap<std::string, sqlite3_stmt*> idle_;
};

struct GiveBack {
    StatementPool* pool;
    void operator()(sqlite3_stmt* statement) const { pool->giveBack(statement); }
};
using PooledStatement = std::unique_ptr<sqlite3_stmt, GiveBack>;

} // namespace sql
