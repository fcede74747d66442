#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace suite {

// How long a writer waits for another connection's transaction before failing.
inline constexpr int kBusyTimeoutMs = 10000;

// Minimal RAII over the sqlite3 C API for the work the suite does below the
// dialect layer: creating files, seeding demo data, administering jobs and the
// clock. Every failure throws sql::Error with the engine's text.
class RawDb {
public:
    enum class Mode { ReadWrite, Create };
    RawDb(const std::string& file, Mode mode);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void execute(const std::string& sql);
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class RawStatement {
public:
    RawStatement(sqlite3* db, std::string_view sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    RawStatement& bind(int index, std::int64_t value);
    RawStatement& bind(int index, double value);
    RawStatement& bind(int index, const std::string& value);
    RawStatement& bindBlob(int index, const std::string& bytes);
    RawStatement& bindNull(int index);

    // True while a row is available; false when done.
    bool step();
    // Runs to completion and makes the statement reusable with new bindings.
    void run();
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    int columnCount() const;
    std::string columnName(int column) const;
    bool isBlob(int column) const;
    std::string blob(int column) const;

private:
    void check(int rc) const;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs one or more statements without results on any open handle.
void executeScript(sqlite3* db, const std::string& sql);

// Throws sql::Error carrying the connection's last message.
[[noreturn]] void throwEngineError(sqlite3* db, const std::string& statement = {});

} // namespace suite
