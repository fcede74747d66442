#pragma once

#include "platform/sql/Result.h"
#include "platform/sql/StatementPool.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace sql {

class SqliteConnection;

// One statement on SQLite: one prepared statement, or the several of a BEGIN ... END
// block, run inside a savepoint on the first step.
class SqliteResult final : public Result {
public:
    SqliteResult(std::shared_ptr<SqliteConnection> connection, std::string text,
                 std::shared_ptr<const Translation> translation, StatementPool& pool);

    void bind(std::size_t parameter, const Value& v) override;
    void clearBindings() override;
    bool step() override;
    void reset() override;

    int columnCount() const override;
    std::string columnName(int i) const override;
    std::string columnDeclType(int i) const override;
    ValueView columnView(int i) const override;
    void columnViews(std::span<ValueView> into) const override;

private:
    // Where one parameter sits in each prepared statement.
    struct Slot {
        sqlite3_stmt* step;
        int index;
    };

    bool stepSingle();
    void runBlock();
    void runToEnd(sqlite3_stmt* step);
    sqlite3_stmt* resultStep() const;

    // Declared first so it outlives the pooled steps, which return to its pool.
    std::shared_ptr<SqliteConnection> connection_;
    std::vector<PooledStatement> steps_;
    std::vector<std::vector<Slot>> slots_; // per parameter
};

} // namespace sql
