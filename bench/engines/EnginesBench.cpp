// The data layer on both engines side by side, each against its raw client on
// the same statements: the first 100 rows of a 1,000,000-row query, a full scan
// keeping the rows (Query), and one parametrised statement run 10,000 times.
// The server is the one in ZELTA_TEST_PG (scripts/pg_test_server.sh start); raw
// libpq talks to it over the same socket. Ratios are of wall time: the server's
// share of the work is not in this process's CPU time.
#include "bench/common/RatioReporter.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Size of the table on both engines and the row limit of the full scans.
constexpr int kTableRows = 1'000'000;
// Statements executed in one iteration of the PgStatement cases, so their reported time is for the
// whole batch, not for one statement.
constexpr int kRuns = 10'000;
const char* const kSelectAll = "SELECT ID, NOME, VALOR, DATA FROM BENCH.ITEM ORDER BY ID";
// The layer's named parameter; RawServer prepares the same query with $1 in its place.
const char* const kSelectOne = "SELECT NOME, VALOR FROM BENCH.ITEM WHERE ID = :ID";

// One engine's copy of the table, with the data layer's Data_Base attached to it.
struct EngineTable {
    // Stays open for the whole run, while `database` exists only for the engine chosen last by
    // use().
    std::shared_ptr<sql::Connection> connection;
    std::unique_ptr<data::Database> database;
};

// An unset variable gives an empty string, which the rest of the code reads as "no server".
std::string serverUri()
{
    const char* uri = std::getenv("ZELTA_TEST_PG");
    return uri ? uri : "";
}

// The lambda runs once, on the first call, and later calls return the same table. `database`
// starts as null; use() fills it.
EngineTable& sqliteTable()
{
    static EngineTable table = [] {
        const auto dir = std::filesystem::temp_directory_path() / "zelta_engines_bench";
        // The folder has a fixed name, so what an earlier run left there is deleted first;
        // otherwise CREATE TABLE would meet an existing table.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Opens BENCH.db for a moment and drops the connection at once, before openFolder takes
        // the folder. The statements below then address the table as BENCH.ITEM.
        sql::Connection::open((dir / "BENCH.db").string(), {}, "");
        EngineTable t{sql::Connection::openFolder(dir.string(), "BENCH"), nullptr};
        t.connection->execute("CREATE TABLE BENCH.ITEM (ID INTEGER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,2), DATA DATE)");
        // One row for each number from 1 to kTableRows: row 10 is 'material 10', 2.50, 2024-01-11
        // 00:00:00. The server's table is filled by the same formulas, so both engines return
        // equal data.
        const std::string fill = "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < "
                                 + std::to_string(kTableRows)
                                 + ") INSERT INTO BENCH.ITEM SELECT I, 'material ' || I, I * 0.25, "
                                   "date('2024-01-01', '+' || (I % 3650) || ' days') || ' 00:00:00' FROM N";
        if (sqlite3_exec(t.connection->handle(), fill.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(t.connection->handle()));
        return t;
    }();
    return table;
}

// Connects on the first call, so callers check serverUri() before coming here.
EngineTable& serverTable()
{
    static EngineTable table = [] {
        EngineTable t{sql::Connection::connect(serverUri(), ""), nullptr};
        // Dropping the schema first makes the run repeatable on a server that keeps its data.
        // ANALYZE at the end gives the planner fresh statistics for the new table, so its plans do
        // not depend on when the server would gather them itself.
        t.connection->execute("DROP SCHEMA IF EXISTS bench CASCADE; CREATE SCHEMA bench;"
                              "CREATE TABLE BENCH.ITEM (ID INTEGER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,2), DATA DATE);"
                              "INSERT INTO BENCH.ITEM SELECT I, 'material ' || I, I * 0.25, "
                              "TO_DATE('2024-01-01', 'YYYY-MM-DD') + MOD(I, 3650) FROM generate_series(1, "
                              + std::to_string(kTableRows) + ") I; ANALYZE BENCH.ITEM");
        return t;
    }();
    return table;
}

// Data_Base on the engine of the case being timed, and on no other.
void use(EngineTable& table)
{
    // Both are reset before the new one is made. Assigning alone would construct the second
    // Data_Base while the first still exists, because the old object is destroyed only after the
    // new one is ready.
    sqliteTable().database.reset();
    // The check keeps a run without a server from trying to connect just to reset something.
    if (!serverUri().empty()) serverTable().database.reset();
    table.database = std::make_unique<data::Database>("Data_Base");
    table.database->attach(table.connection);
}

// Leaves the engine to Data_Base: nothing here names a connection, so use() must have been called
// for the engine being timed. Opening the query is part of the time.
int scanQuery(int rows)
{
    data::Query query;
    query.setSqlText(kSelectAll);
    query.open();
    int read = 0;
    for (; read < rows && !query.eof(); query.next(), ++read)
        for (std::size_t i = 0; i < 4; ++i) benchmark::DoNotOptimize(&query.field(i).value());
    return read;
}

// Prepares once and then binds, steps and resets kRuns times, so preparation is spread over the
// 10,000 runs.
void statementRuns(sql::Connection& connection)
{
    sql::Statement st = connection.prepare(kSelectOne);
    for (int run = 0; run < kRuns; ++run) {
        // The ids go round from 1 to 1000: run 999 asks for 1000 and run 1000 for 1 again, so each
        // id is read ten times per batch.
        st.bind("ID", std::int64_t{run % 1000 + 1});
        if (st.step()) {
            benchmark::DoNotOptimize(st.column(0));
            benchmark::DoNotOptimize(st.column(1));
        }
        // Ends the current execution so that the next round can bind a new value to the same
        // statement.
        st.reset();
    }
}

// Raw sqlite3.
int scanSqlite(int rows)
{
    sqlite3_stmt* st = nullptr;
    // Uses the handle of the layer's own connection, so file, cache and settings are the same for
    // the raw and the Query cases.
    sqlite3_prepare_v2(sqliteTable().connection->handle(), kSelectAll, -1, &st, nullptr);
    int read = 0;
    for (; read < rows && sqlite3_step(st) == SQLITE_ROW; ++read) {
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        benchmark::DoNotOptimize(sqlite3_column_double(st, 2));
        benchmark::DoNotOptimize(sqlite3_column_text(st, 3));
    }
    sqlite3_finalize(st);
    return read;
}

// Raw libpq on its own connection to the same server socket.
class RawServer {
public:
    RawServer() : conn_(PQconnectdb(serverUri().c_str()))
    {
        if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn_));
        // Unquoted names are folded to lower case by PostgreSQL, so bench.item is the table
        // created as BENCH.ITEM. Both statements belong to this connection and are later run by
        // name.
        prepare("all", "SELECT id, nome, valor, data FROM bench.item ORDER BY id");
        prepare("one", "SELECT nome, valor FROM bench.item WHERE id = $1");
    }
    ~RawServer() { PQfinish(conn_); }

    // The first rows one at a time; the rest is cancelled, as a reader that stops does.
    int firstRows(int rows)
    {
        PQsendQueryPrepared(conn_, "all", 0, nullptr, nullptr, nullptr, 0);
        // Only has effect between sending the query and fetching its first result. Without it
        // libpq would gather all million rows before handing over the first.
        PQsetSingleRowMode(conn_);
        int read = 0;
        while (read < rows) {
            PGresult* r = PQgetResult(conn_);
            // A null result means the query has nothing more to give, so a table with fewer than
            // `rows` rows ends the loop too.
            if (!r) break;
            // In this mode each row arrives as its own result, and a result without rows closes
            // the set; that last one is cleared but not counted.
            if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
                readRow(r, 0);
                ++read;
            }
            PQclear(r);
        }
        // Asks the server to stop producing the remaining rows. Results already on their way still
        // have to be read until null, because the connection accepts no new command before that.
        if (PGcancel* cancel = PQgetCancel(conn_)) {
            char ignored[256];
            PQcancel(cancel, ignored, sizeof ignored);
            PQfreeCancel(cancel);
        }
        while (PGresult* r = PQgetResult(conn_)) PQclear(r);
        return read;
    }

    // Every row in one result.
    int fullScan()
    {
        // The last 0 asks for values in text form, which is why readRow parses the numbers.
        PGresult* r = PQexecPrepared(conn_, "all", 0, nullptr, nullptr, nullptr, 0);
        const int rows = PQntuples(r);
        for (int row = 0; row < rows; ++row) readRow(r, row);
        PQclear(r);
        return rows;
    }

    // The raw side of the function of the same name above: same ids, same number of runs, with the
    // statement already prepared by the constructor.
    void statementRuns()
    {
        for (int run = 0; run < kRuns; ++run) {
            const std::string id = std::to_string(run % 1000 + 1);
            // Parameters travel as text, so no lengths or formats are passed. `id` has to live
            // until the call returns, since the array only points into it.
            const char* values[] = {id.c_str()};
            PGresult* r = PQexecPrepared(conn_, "one", 1, values, nullptr, nullptr, 0);
            if (PQntuples(r) > 0) {
                // Copies the name, because the pointer from PQgetvalue is valid only until
                // PQclear.
                benchmark::DoNotOptimize(std::string(PQgetvalue(r, 0, 0)));
                benchmark::DoNotOptimize(std::strtod(PQgetvalue(r, 0, 1), nullptr));
            }
            PQclear(r);
        }
    }

private:
    void prepare(const char* name, const char* text)
    {
        // With no parameter types given the server infers them: $1 is compared with id and takes
        // its type.
        PGresult* r = PQprepare(conn_, name, text, 0, nullptr);
        PQclear(r);
    }
    // Turns the text into the types scanSqlite asks for, integer and double, and leaves the name
    // and date as text. The result must still be open.
    static void readRow(PGresult* r, int row)
    {
        benchmark::DoNotOptimize(std::strtoll(PQgetvalue(r, row, 0), nullptr, 10));
        benchmark::DoNotOptimize(PQgetvalue(r, row, 1));
        benchmark::DoNotOptimize(std::strtod(PQgetvalue(r, row, 2), nullptr));
        benchmark::DoNotOptimize(PQgetvalue(r, row, 3));
    }
    PGconn* conn_;
};

// Kept for the whole run, so the Pg raw cases share one connection and its prepared statements.
RawServer& rawServer()
{
    static RawServer raw;
    return raw;
}

// Returns true when the case must stop. The caller has to return at once, before serverTable() or
// rawServer() tries to connect.
bool needsServer(benchmark::State& state)
{
    if (!serverUri().empty()) return false;
    state.SkipWithError("no server: set ZELTA_TEST_PG (scripts/pg_test_server.sh start)");
    return true;
}

void SqliteFirst100Raw(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(scanSqlite(100));
}
void SqliteFirst100Query(benchmark::State& state)
{
    // Done before the loop, so switching Data_Base is not timed.
    use(sqliteTable());
    for (auto _ : state) benchmark::DoNotOptimize(scanQuery(100));
}
void SqliteFullScanRaw(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(scanSqlite(kTableRows));
}
void SqliteFullScanQuery(benchmark::State& state)
{
    use(sqliteTable());
    for (auto _ : state) benchmark::DoNotOptimize(scanQuery(kTableRows));
}

void PgFirst100Raw(benchmark::State& state)
{
    if (needsServer(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(rawServer().firstRows(100));
}
void PgFirst100Query(benchmark::State& state)
{
    if (needsServer(state)) return;
    use(serverTable());
    for (auto _ : state) benchmark::DoNotOptimize(scanQuery(100));
}
void PgFullScanRaw(benchmark::State& state)
{
    if (needsServer(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(rawServer().fullScan());
}
void PgFullScanQuery(benchmark::State& state)
{
    if (needsServer(state)) return;
    use(serverTable());
    for (auto _ : state) benchmark::DoNotOptimize(scanQuery(kTableRows));
}
void PgStatementRaw(benchmark::State& state)
{
    if (needsServer(state)) return;
    for (auto _ : state) rawServer().statementRuns();
}
void PgStatementLayer(benchmark::State& state)
{
    if (needsServer(state)) return;
    // Works on the connection itself, below Data_Base, so this case needs no use().
    for (auto _ : state) statementRuns(*serverTable().connection);
}

} // namespace

// UseRealTime makes the library settle the iteration count on wall time, the measure the ratios
// use; with CPU time, waiting for the server would not count.
BENCHMARK(SqliteFirst100Raw)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SqliteFirst100Query)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SqliteFullScanRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SqliteFullScanQuery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PgFirst100Raw)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(PgFirst100Query)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(PgFullScanRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PgFullScanQuery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PgStatementRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PgStatementLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    sqliteTable(); // the tables are built before any timing
    // Without a server the Pg cases report an error, leave no times behind, and their ratios are
    // not printed.
    if (!serverUri().empty()) serverTable();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names are those of the functions, without the suffix that UseRealTime adds in the table.
    reporter.printRealTimeRatio("SqliteFirst100Query", "SqliteFirst100Raw", " (target <= 1.5)");
    reporter.printRealTimeRatio("SqliteFullScanQuery", "SqliteFullScanRaw", " (target <= 2.0)");
    reporter.printRealTimeRatio("PgFirst100Query", "PgFirst100Raw", " (target <= 1.5)");
    reporter.printRealTimeRatio("PgFullScanQuery", "PgFullScanRaw", " (target <= 2.0)");
    reporter.printRealTimeRatio("PgStatementLayer", "PgStatementRaw", " (target <= 1.3)");
    benchmark::Shutdown();
    return 0;
}
