#include "suite/RawDb.h"

#include "platform/sql/Error.h"

namespace suite {

void throwEngineError(sqlite3* db, const std::string& statement)
{
    const int code = db ? sqlite3_extended_errcode(db) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw sql::Error::busy(statement);
    throw sql::Error(db ? sqlite3_errmsg(db) : "sqlite3: out of memory", statement);
}

RawDb::RawDb(const std::string& file, Mode mode)
{
    const int flags = mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                           : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message is copied first
        // because closing frees it, and the handle is closed here because the destructor does not
        // run when a constructor throws.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw sql::Error(message + ": " + file);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

RawDb::~RawDb()
{
    // The v2 form tolerates statements that are not yet finalized: the connection is then freed
    // after the last of them.
    sqlite3_close_v2(db_);
}

void RawDb::execute(const std::string& sql)
{
    executeScript(db_, sql);
}

void executeScript(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    // Execution stops at the first failing statement; earlier ones keep their effect unless the
    // caller's transaction is rolled back.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free, since the error buffer belongs to this function.
        const std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw sql::Error(message, sql);
    }
}

RawStatement::RawStatement(sqlite3* db, std::string_view sql) : db_(db)
{
    // The length is passed, so the view need not end in a null byte. Only the first statement of
    // the text is compiled; scripts go through executeScript. On failure SQLite leaves stmt_ null,
    // so nothing is left to finalize.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        throwEngineError(db, std::string(sql));
}

RawStatement::~RawStatement()
{
    sqlite3_finalize(stmt_);
}

void RawStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        throwEngineError(db_, sqlite3_sql(stmt_));
}

RawStatement& RawStatement::bind(int index, std::int64_t value)
{
    check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

RawStatement& RawStatement::bind(int index, double value)
{
    check(sqlite3_bind_double(stmt_, index, value));
    return *this;
}

RawStatement& RawStatement::bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be bound. Parameter
    // indexes start at 1, while column indexes start at 0.
    check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    return *this;
}

RawStatement& RawStatement::bindBlob(int index, const std::string& bytes)
{
    check(sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    return *this;
}

RawStatement& RawStatement::bindNull(int index)
{
    check(sqlite3_bind_null(stmt_, index));
    return *this;
}

bool RawStatement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        throw sql::Error::busy(sqlite3_sql(stmt_));
    throw sql::Error(message, sqlite3_sql(stmt_));
}

void RawStatement::run()
{
    // Rows produced on the way are discarded.
    while (step()) {
    }
    reset();
}

void RawStatement::reset()
{
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bindings, so they are cleared separately; a parameter not bound
    // again before the next run is NULL.
    sqlite3_clear_bindings(stmt_);
}

bool RawStatement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t RawStatement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double RawStatement::real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

std::string RawStatement::text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text conversion, which may change it, and keeps
    // embedded null bytes. NULL and empty text both come back empty; isNull tells them apart.
    return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
}

int RawStatement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

std::string RawStatement::columnName(int column) const
{
    return sqlite3_column_name(stmt_, column);
}

bool RawStatement::isBlob(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_BLOB;
}

std::string RawStatement::blob(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    // SQLite returns a null pointer for a zero-length blob as well as for NULL; both give an empty
    // string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(stmt_, column)) : std::string();
}

} // namespace suite
