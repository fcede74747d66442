#include "platform/sql/SqliteResult.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/SqliteConnection.h"
#include "platform/sql/Translator.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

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

ValueView viewOf(const Value& value)
{
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* s = std::get_if<std::string>(&value)) return std::string_view(*s);
    if (const auto* b = std::get_if<Blob>(&value)) return std::span<const unsigned char>(*b);
    return ValueView{};
}

Value copyOf(const ValueView& view)
{
    if (const auto* i = std::get_if<std::int64_t>(&view)) return *i;
    if (const auto* d = std::get_if<double>(&view)) return *d;
    if (const auto* s = std::get_if<std::string_view>(&view)) return std::string(*s);
    if (const auto* b = std::get_if<std::span<const unsigned char>>(&view)) return Blob(b->begin(), b->end());
    return Value{};
}

bool sameValue(const ValueView& view, const Value& value)
{
    if (const auto* b = std::get_if<std::span<const unsigned char>>(&view)) {
        const auto* c = std::get_if<Blob>(&value);
        return c && std::equal(b->begin(), b->end(), c->begin(), c->end());
    }
    if (const auto* t = std::get_if<std::string_view>(&view)) {
        const auto* u = std::get_if<std::string>(&value);
        return u && *t == *u;
    }
    if (const auto* i = std::get_if<std::int64_t>(&view)) return value == Value(*i);
    if (const auto* d = std::get_if<double>(&view)) return value == Value(*d);
    return isNull(value);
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
        slots_.push_back(std::move(slots));
    }
    mayRunAgain_ = !this->translation().block && sqlite3_stmt_readonly(steps_.front().get())
                   && !drawsSequenceValues(this->translation());
}

SqliteResult::~SqliteResult() { stopReading(); }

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
    const auto deadline = std::chrono::steady_clock::now()
                          + std::chrono::milliseconds(SqliteConnection::busyTimeoutMs());
    for (;;) {
        try {
            if (!translation().block) return stepSingle();
            runBlock();
            return false;
        } catch (const Error& e) {
            // A statement that has handed out no row yet runs again as a whole, all or
            // nothing as each statement and block is; one part-way through its rows only
            // when it may be run again.
            const bool fresh = rowsRead_ == 0 && !parked_;
            const bool mayRetry = e.kind() == ErrorKind::Busy && !connection_->inTransaction()
                                  && (fresh || mayRunAgain_) && std::chrono::steady_clock::now() < deadline;
            if (!mayRetry) {
                stopReading();
                throw;
            }
        }
        letGoUntilRetry();
    }
}

// The statement gave up its wait (SqliteConnection::waitForLock): it and the session's
// other statements part-way through their rows let go of every file, so the save they
// were holding back commits, and it runs again from where it was.
void SqliteResult::letGoUntilRetry()
{
    constexpr int kRetryPauseMs = 5;
    if (!parked_) {
        parkedRow_.clear(); // found again by count only
        parked_ = rowsRead_ > 0;
    }
    if (reading_) connection_->stoppedReading(*this);
    reading_ = false;
    connection_->releaseIdleReads();
    sqlite3_sleep(kRetryPauseMs);
}

bool SqliteResult::stepSingle()
{
    sqlite3_stmt* step = steps_.front().get();
    const bool writes = !sqlite3_stmt_readonly(step);
    if (writes && !connection_->inTransaction()) connection_->releaseIdleReads(); // as begin() does
    if (parked_ && !resume(step)) {
        stopReading();
        return false;
    }
    if (advance(step)) {
        ++rowsRead_;
        if (!reading_) connection_->startedReading(*this);
        reading_ = true;
        return true;
    }
    stopReading();
    if (writes) setChanges(sqlite3_changes64(connection_->handle()));
    return false;
}

// The statement is reset on failure; what it was reading is step()'s to decide.
bool SqliteResult::advance(sqlite3_stmt* step)
{
    const int rc = sqlite3_step(step);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string message = sqlite3_errmsg(connection_->handle());
    sqlite3_reset(step);
    connection_->fail(rc, message, text());
}

void SqliteResult::park()
{
    if (!reading_ || parked_ || !mayRunAgain_) return;
    sqlite3_stmt* step = resultStep();
    parkedRow_.clear();
    for (int i = 0; i < sqlite3_column_count(step); ++i) parkedRow_.push_back(copyOf(viewOf(sqlite3_column_value(step, i))));
    sqlite3_reset(step);
    connection_->stoppedReading(*this);
    reading_ = false;
    parked_ = true;
}

// Most often nothing changed meanwhile and the row is where it was. False when the
// rows now end there (a step after the last one would run the statement again).
bool SqliteResult::resume(sqlite3_stmt* step)
{
    parked_ = false;
    const long long read = rowsRead_;
    bool positioned = false;
    try {
        if (parkedRow_.empty()) { // let go after a failed step: found again by count only
            positioned = skip(step, read);
        } else {
            positioned = skip(step, read - 1) && advance(step) && onParkedRow(step);
            rowsRead_ = read;
            if (!positioned) {
                sqlite3_reset(step);
                positioned = findParkedRow(step);
            }
            if (!positioned) { // changed or deleted: what now stands in its place comes next
                sqlite3_reset(step);
                positioned = skip(step, read - 1);
            }
        }
    } catch (...) {
        sqlite3_reset(step);
        rowsRead_ = read; // still parked where it was
        parked_ = true;
        throw;
    }
    parkedRow_.clear();
    return positioned;
}

bool SqliteResult::skip(sqlite3_stmt* step, long long rows)
{
    for (rowsRead_ = 0; rowsRead_ < rows; ++rowsRead_)
        if (!advance(step)) return false;
    return true;
}

bool SqliteResult::findParkedRow(sqlite3_stmt* step)
{
    for (rowsRead_ = 0; advance(step);) {
        ++rowsRead_;
        if (onParkedRow(step)) return true;
    }
    return false;
}

bool SqliteResult::onParkedRow(sqlite3_stmt* step) const
{
    for (std::size_t i = 0; i < parkedRow_.size(); ++i)
        if (!sameValue(viewOf(sqlite3_column_value(step, static_cast<int>(i))), parkedRow_[i])) return false;
    return true;
}

void SqliteResult::stopReading()
{
    if (reading_) connection_->stoppedReading(*this);
    reading_ = parked_ = false;
    rowsRead_ = 0;
    parkedRow_.clear();
}

void SqliteResult::runToEnd(sqlite3_stmt* step)
{
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(step);
    if (rc != SQLITE_DONE) {
        const std::string message = sqlite3_errmsg(connection_->handle());
        sqlite3_reset(step);
        connection_->fail(rc, message, text());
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
    connection_->releaseIdleReads();
    if (const int rc = sqlite3_exec(db, savepoint.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        connection_->fail(rc, sqlite3_errmsg(db), text());
    setChanges(0);
    try {
        for (const PooledStatement& step : steps_) runToEnd(step.get());
    } catch (...) {
        const std::string undo = std::string("ROLLBACK TO ") + kBlockSavepoint + "; " + release;
        sqlite3_exec(db, undo.c_str(), nullptr, nullptr, nullptr);
        throw;
    }
    if (const int rc = sqlite3_exec(db, release.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        const std::string undo = std::string("ROLLBACK TO ") + kBlockSavepoint + "; " + release;
        sqlite3_exec(db, undo.c_str(), nullptr, nullptr, nullptr);
        connection_->fail(rc, message, text());
    }
}

void SqliteResult::reset()
{
    for (const PooledStatement& step : steps_) sqlite3_reset(step.get());
    stopReading();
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
    if (parked_) return viewOf(parkedRow_[static_cast<std::size_t>(i)]);
    return viewOf(sqlite3_column_value(resultStep(), i));
}

void SqliteResult::columnViews(std::span<ValueView> into) const
{
    sqlite3_stmt* step = resultStep();
    if (into.size() > static_cast<std::size_t>(columnCount())) fail("row has fewer columns than asked for");
    if (parked_) {
        for (std::size_t i = 0; i < into.size(); ++i) into[i] = viewOf(parkedRow_[i]);
        return;
    }
    // The connection's lock is recursive: held once for the row, the accessors
    // below only count it instead of taking it column after column.
    sqlite3_mutex* lock = sqlite3_db_mutex(connection_->handle());
    sqlite3_mutex_enter(lock);
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = viewOf(sqlite3_column_value(step, static_cast<int>(i)));
    sqlite3_mutex_leave(lock);
}

} // namespace sql
