/*
 * Runs one translated statement on pooled SQLite statements: it spreads each bound value over the
 * places that use it, steps, and reads columns back as views. A single statement yields its rows
 * one step at a time; a block runs whole inside a savepoint on one step and has no result columns.
 * Bindings outlast reset(), so a result can be run again with the same values. Text and blob views
 * point into SQLite's memory and hold only until the next step or reset.
 */
#include "platform/sql/SqliteResult.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/SqliteConnection.h"
#include "platform/sql/Translator.h"

#include <sqlite3.h>

#include <algorithm>

namespace sql {

namespace {

constexpr const char* kBlockSavepoint = "SQL_BLOCK";

void bindValue(sqlite3_stmt* step, int index, const Value& v)
{
    // Text of no length is bound as NULL, as Oracle treats it, and viewOf() reads it back the same
    // way. SQLITE_TRANSIENT makes SQLite copy the bytes, so v may go away after the call.
    if (const auto* i = std::get_if<std::int64_t>(&v)) sqlite3_bind_int64(step, index, *i);
    else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(step, index, *d);
    else if (const auto* s = std::get_if<std::string>(&v); s && !s->empty())
        sqlite3_bind_text(step, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else if (const auto* b = std::get_if<Blob>(&v))
        sqlite3_bind_blob(step, index, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(step, index);
}

// One value handle per column: the per-call column accessors each lock the connection.
ValueView viewOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        return size == 0 ? ValueView{} : ValueView{std::string_view(text, static_cast<std::size_t>(size))};
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const unsigned char*>(sqlite3_value_blob(value));
        return std::span<const unsigned char>(data, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
    default: return ValueView{};
    }
}

} // namespace

SqliteResult::SqliteResult(std::shared_ptr<SqliteConnection> connection, std::string text,
                           std::shared_ptr<const Translation> translation, StatementPool& pool)
    : Result(std::move(text), std::move(translation)), connection_(std::move(connection))
{
    for (const std::string& sqliteText : this->translation().statements)
        steps_.emplace_back(pool.take(sqliteText, this->text()), GiveBack{&pool});
    for (const std::string& name : this->translation().parameters) {
        std::vector<Slot> slots;
        for (const PooledStatement& step : steps_)
            if (const int index = sqlite3_bind_parameter_index(step.get(), (":" + name).c_str()); index > 0)
                slots.push_back({step.get(), index});
        // A parameter that no statement uses still gets an empty entry, so slots_ keeps the order
        // of the translation's list; one used in two statements of a block gets two slots.
        slots_.push_back(std::move(slots));
    }
}

void SqliteResult::bind(std::size_t parameter, const Value& v)
{
    for (const Slot& slot : slots_[parameter]) bindValue(slot.step, slot.index, v);
}

void SqliteResult::clearBindings()
{
    // Sets the parameters back to NULL, so a value left unbound for the next run does not carry
    // over.
    for (const PooledStatement& step : steps_) sqlite3_clear_bindings(step.get());
}

bool SqliteResult::step()
{
    if (!translation().block) return stepSingle();
    runBlock();
    return false;
}

bool SqliteResult::stepSingle()
{
    sqlite3_stmt* step = steps_.front().get();
    const int rc = sqlite3_step(step);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        // The message is copied before the reset, as a later SQLite call may overwrite it.
        const std::string message = sqlite3_errmsg(connection_->handle());
        sqlite3_reset(step);
        fail(message);
    }
    // After a read-only statement SQLite would still report the count of the last write, so it is
    // asked only after a writing one.
    if (!sqlite3_stmt_readonly(step)) setChanges(sqlite3_changes64(connection_->handle()));
    return false;
}

void SqliteResult::runToEnd(sqlite3_stmt* step)
{
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(step);
    if (rc != SQLITE_DONE) {
        const std::string message = sqlite3_errmsg(connection_->handle());
        sqlite3_reset(step);
        fail(message);
    }
    if (!sqlite3_stmt_readonly(step)) addChanges(sqlite3_changes64(connection_->handle()));
    sqlite3_reset(step);
}

// A savepoint makes the block all-or-nothing whether or not a transaction is open.
void SqliteResult::runBlock()
{
    sqlite3* db = connection_->handle();
    const std::string savepoint = std::string("SAVEPOINT ") + kBlockSavepoint;
    const std::string release = std::string("RELEASE ") + kBlockSavepoint;
    if (sqlite3_exec(db, savepoint.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
    // The block's statements add to this: one that touches 3 rows and one that touches 2 leave
    // changes() at 5.
    setChanges(0);
    try {
        for (const PooledStatement& step : steps_) runToEnd(step.get());
    } catch (...) {
        // ROLLBACK TO undoes the work but keeps the savepoint open, so it has to be released as
        // well.
        const std::string undo = std::string("ROLLBACK TO ") + kBlockSavepoint + "; " + release;
        sqlite3_exec(db, undo.c_str(), nullptr, nullptr, nullptr);
        throw;
    }
    // With no outer transaction this release is the commit, so it can still fail and the block
    // then has to be undone.
    if (sqlite3_exec(db, release.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        const std::string undo = std::string("ROLLBACK TO ") + kBlockSavepoint + "; " + release;
        sqlite3_exec(db, undo.c_str(), nullptr, nullptr, nullptr);
        fail(message);
    }
}

void SqliteResult::reset()
{
    for (const PooledStatement& step : steps_) sqlite3_reset(step.get());
}

sqlite3_stmt* SqliteResult::resultStep() const { return translation().block ? nullptr : steps_.front().get(); }

int SqliteResult::columnCount() const
{
    sqlite3_stmt* step = resultStep();
    return step ? sqlite3_column_count(step) : 0;
}

std::string SqliteResult::columnName(int i) const
{
    checkColumn(i);
    const char* name = sqlite3_column_name(resultStep(), i);
    return name ? name : "";
}

std::string SqliteResult::columnDeclType(int i) const
{
    checkColumn(i);
    // SQLite knows a declared type only for a plain table column; for expressions the
    // translation's list says which are dates.
    if (const char* type = sqlite3_column_decltype(resultStep(), i)) return upperAscii(type);
    const auto& dates = translation().dateColumns;
    return std::find(dates.begin(), dates.end(), i) != dates.end() ? "DATE" : "";
}

ValueView SqliteResult::columnView(int i) const
{
    checkColumn(i);
    return viewOf(sqlite3_column_value(resultStep(), i));
}

void SqliteResult::columnViews(std::span<ValueView> into) const
{
    sqlite3_stmt* step = resultStep();
    // Tested before the lock is taken, since fail() throws and would leave it held. It also stops
    // a read from a block, which has no columns and a null step.
    if (into.size() > static_cast<std::size_t>(columnCount())) fail("row has fewer columns than asked for");
    // The connection's lock is recursive: held once for the row, the accessors
    // below only count it instead of taking it column after column.
    sqlite3_mutex* lock = sqlite3_db_mutex(connection_->handle());
    sqlite3_mutex_enter(lock);
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = viewOf(sqlite3_column_value(step, static_cast<int>(i)));
    sqlite3_mutex_leave(lock);
}

} // namespace sql
