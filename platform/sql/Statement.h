#pragma once

#include "platform/sql/StatementPool.h"
#include "platform/sql/Value.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace sql {

class Connection;
struct Translation;

// A prepared statement of the dialect: one SQLite statement, or the several
// statements of a BEGIN ... END block, which run as a whole on the first step()
// (all or nothing, inside the caller's transaction too). Move-only.
class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    // Upper-case, without ':', in order of first appearance, each once.
    const std::vector<std::string>& parameterNames() const;
    // Unknown name -> sql::Error. Empty text binds NULL, as the original engine reads ''.
    void bind(const std::string& name, const Value& v);
    void clearBindings();

    // True while a row is available; DML and blocks run on the first step.
    bool step();
    void reset();

    int columnCount() const;
    std::string columnName(int i) const;
    // "DATE", "NUMBER", ... or empty for expressions, except SYSDATE and TO_DATE(...), which are "DATE"
    std::string columnDeclType(int i) const;
    Value column(int i) const;               // empty text reads as NULL
    ValueView columnView(int i) const;       // the same, in place

    long long changes() const { return changes_; } // rows touched by the DML just run

    const std::string& text() const { return text_; }
    const std::string& translatedText() const;

private:
    friend class Connection;
    // Where one parameter sits in each prepared statement.
    struct Slot {
        sqlite3_stmt* step;
        int index;
    };

    Statement(std::shared_ptr<Connection> connection, std::string text, std::shared_ptr<const Translation> translation,
              StatementPool& pool);

    bool stepSingle();
    void runBlock();
    void runToEnd(sqlite3_stmt* step);
    void requireAllBound() const;
    sqlite3_stmt* resultStep() const;
    void checkColumn(int i) const;
    [[noreturn]] void fail(const std::string& message) const;

    // Declared first so it outlives the pooled steps, which return to its pool.
    std::shared_ptr<Connection> connection_;
    std::string text_;
    std::shared_ptr<const Translation> translation_;
    std::vector<PooledStatement> steps_;
    std::vector<std::vector<Slot>> slots_; // per parameter
    std::vector<bool> bound_;
    long long changes_ = 0;
};

} // namespace sql
