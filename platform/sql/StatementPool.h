#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_result;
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

// A statement prepared on a server session: its name there and the description of
// its parameters and columns.
struct ServerStatement {
    ServerStatement(std::string name, pg_result* description, unsigned session);
    ~ServerStatement();
    ServerStatement(const ServerStatement&) = delete;
    ServerStatement& operator=(const ServerStatement&) = delete;

    const std::string name;
    pg_result* const description; // owned
    const unsigned session;       // the connection it was prepared on
};

// The statements a server session keeps prepared, by text and parameter types. Each
// costs the server memory for as long as the session lives, so the pool keeps only
// the most recently used; one it lets go is released on the server (DEALLOCATE) as
// soon as no statement of the caller still runs it. A session's server memory so
// stays flat however many distinct texts it runs.
class ServerStatementPool {
public:
    static constexpr std::size_t kMaxPrepared = 128;

    // Null when the text is not prepared on this connection.
    std::shared_ptr<const ServerStatement> find(const std::string& key);
    std::shared_ptr<const ServerStatement> add(const std::string& key, std::string name, pg_result* description);
    // A name no statement of this session has had.
    std::string newName();
    // A DEALLOCATE command for each statement let go that nothing runs any more. They
    // count as released from here on.
    std::vector<std::string> takeReleases();
    // The connection was replaced: what was prepared went with the old one.
    void startSession();
    std::size_t prepared() const { return byKey_.size() + retired_.size(); }

private:
    using Entry = std::pair<std::string, std::shared_ptr<const ServerStatement>>;
    std::list<Entry> recent_; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
    std::vector<std::shared_ptr<const ServerStatement>> retired_;
    unsigned session_ = 1;
    unsigned long long names_ = 0;
};

} // namespace sql
