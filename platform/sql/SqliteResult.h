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
//
// A query part-way through its rows holds the files' read lock, and with it every
// other program's save, for as long as it stands there. Parked, it lets go: the
// statement is reset, keeping how many rows it had read and a copy of the row it
// stood on, which stays readable. Its next step runs it again and goes on after
// that row, found again if another program's save moved it; when the row was
// changed or deleted, what now stands in its place comes next. Statements that write, or draw sequence values,
// are never run again, so they are never parked.
class SqliteResult final : public Result {
public:
    SqliteResult(std::shared_ptr<SqliteConnection> connection, std::string text,
                 std::shared_ptr<const Translation> translation, StatementPool& pool);
    ~SqliteResult() override;

    void park();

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
    void letGoUntilRetry();
    // One step of the result statement: true on a row; the error, reset, on failure.
    bool advance(sqlite3_stmt* step);
    bool resume(sqlite3_stmt* step);
    bool skip(sqlite3_stmt* step, long long rows);
    bool findParkedRow(sqlite3_stmt* step);
    bool onParkedRow(sqlite3_stmt* step) const;
    void stopReading();
    void runBlock();
    void runToEnd(sqlite3_stmt* step);
    sqlite3_stmt* resultStep() const;

    // Declared first so it outlives the pooled steps, which return to its pool.
    std::shared_ptr<SqliteConnection> connection_;
    std::vector<PooledStatement> steps_;
    std::vector<std::vector<Slot>> slots_; // per parameter

    bool mayRunAgain_ = false;  // reads only, draws nothing
    long long rowsRead_ = 0;    // of the current run, the row it stands on included
    bool reading_ = false;      // stands on a row, holding the read lock
    bool parked_ = false;
    std::vector<Value> parkedRow_;
};

} // namespace sql
