// Reading a 1,000,000-row table through Query against raw sqlite3 (first 100
// rows after open; a full scan keeping the rows, and one unidirectional) and
// against Qt's QSQLITE driver. Prints each ratio to raw sqlite3 after the table.
#include "bench/common/RatioReporter.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"

namespace {

// Also the number of rows a full scan must return, so the fill and the checks in the cases have to
// share it.
constexpr int tableRows = 1'000'000;
// Shared by all the readers, so they do the same work in SQL. ID is the primary key, which lets
// SQLite walk the rows in key order: the first 100 come without sorting the million.
const char* const selectAll = "SELECT ID, NOME, VALOR, DATA FROM ITEM ORDER BY ID";

// The table, built once per run in a folder of its own.
class BenchDatabase {
public:
    BenchDatabase()
    {
        // mkdtemp replaces the XXXXXX inside the string itself, hence a writable local and data().
        std::string pattern = (std::filesystem::temp_directory_path() / "data_bench_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        connection_ = sql::Connection::openFolder(folder_.string(), "BENCH");
        connection_->execute("CREATE TABLE ITEM (ID INTEGER PRIMARY KEY, NOME VARCHAR2(40), "
                             "VALOR NUMBER(15,2), DATA DATE)");
        // The recursive query counts from 1 to tableRows and each number becomes a row. Row 4 is
        // 'material 4', 1.00, 2024-01-05 00:00:00. The remainder by 3650 makes the dates start
        // over after roughly ten years, so row 3650 is back at 2024-01-01.
        const std::string fill =
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
            std::to_string(tableRows) +
            ") INSERT INTO ITEM SELECT I, 'material ' || I, I * 0.25, "
            "date('2024-01-01', '+' || (I % 3650) || ' days') || ' 00:00:00' FROM N";
        // Runs on the sqlite3 handle directly, in one statement, so the million rows go in as a
        // single transaction.
        if (sqlite3_exec(connection_->handle(), fill.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(connection_->handle()));
        database_.attach(connection_);
    }
    ~BenchDatabase()
    {
        // The database is closed before the connection is let go, and the files are removed last.
        database_.close();
        connection_.reset();
        // The overload with an error code does not throw on a file it cannot remove, which matters
        // inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Lets the raw cases read through the very connection the Query cases use, so both see the
    // same file and settings.
    sqlite3* handle() const { return connection_->handle(); }
    std::string mainFile() const { return (folder_ / "MAIN.db").string(); }

private:
    std::filesystem::path folder_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};
};

// Built on the first call and destroyed after main returns. main makes that first call, so no case
// pays for the fill.
BenchDatabase& bench()
{
    static BenchDatabase instance;
    return instance;
}

// Reads every column of the current row the way a caller would use them.
void readRaw(sqlite3_stmt* statement)
{
    // Without DoNotOptimize the compiler could drop reads whose results go nowhere. Asking for
    // text or double also includes sqlite3's own conversion in the time.
    benchmark::DoNotOptimize(sqlite3_column_int64(statement, 0));
    benchmark::DoNotOptimize(sqlite3_column_text(statement, 1));
    benchmark::DoNotOptimize(sqlite3_column_double(statement, 2));
    benchmark::DoNotOptimize(sqlite3_column_text(statement, 3));
}

// The counterpart of readRaw for the same four columns. Taking the address of each value forces
// the access without adding a copy to the time.
void readQuery(data::Query& query)
{
    for (std::size_t i = 0; i < 4; ++i)
        benchmark::DoNotOptimize(&query.field(i).value());
}

// Stops at `rows` or at the end of the table and returns how many rows were read, which the full
// scans compare with tableRows. Preparing and finalizing are inside, so they count in the time, as
// opening does in scanQuery.
int scanRaw(int rows)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(bench().handle(), selectAll, -1, &statement, nullptr);
    int read = 0;
    while (read < rows && sqlite3_step(statement) == SQLITE_ROW) {
        readRaw(statement);
        ++read;
    }
    sqlite3_finalize(statement);
    return read;
}

// Builds a new Query on each call, so every iteration pays for opening and for releasing the rows
// again. With `uniDirectional` the same loop runs on a query that is only read forward.
int scanQuery(int rows, bool uniDirectional = false)
{
    data::Query query;
    query.setUniDirectional(uniDirectional);
    query.setSqlText(selectAll);
    query.open();
    int read = 0;
    for (; read < rows && !query.eof(); query.next(), ++read)
        readQuery(query);
    return read;
}

void First100Raw(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scanRaw(100));
}

void First100Query(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scanQuery(100));
}

// The count is checked because a scan that ended early would look fast. A run marked with an error
// is not kept by RatioReporter, so its ratio is not printed.
void FullScanRaw(benchmark::State& state)
{
    for (auto _ : state)
        if (scanRaw(tableRows) != tableRows)
            state.SkipWithError("short scan");
}

void FullScanQuery(benchmark::State& state)
{
    for (auto _ : state)
        if (scanQuery(tableRows) != tableRows)
            state.SkipWithError("short scan");
}

// Set beside FullScanQuery, this shows what keeping the rows costs, as the SQL and the loop are
// the same.
void FullScanUniDirectional(benchmark::State& state)
{
    for (auto _ : state)
        if (scanQuery(tableRows, true) != tableRows)
            state.SkipWithError("short scan");
}

void FullScanQSqlQuery(benchmark::State& state)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
        // Qt's driver opens its own connection to the same file, so it reads the table already
        // built.
        db.setDatabaseName(QString::fromStdString(bench().mainFile()));
        if (!db.open()) {
            state.SkipWithError("QSQLITE did not open");
            return;
        }
        for (auto _ : state) {
            QSqlQuery query(db);
            // Forward only spares QSqlQuery from caching rows, which makes this case closest to
            // FullScanUniDirectional.
            query.setForwardOnly(true);
            query.exec(selectAll);
            int read = 0;
            while (query.next()) {
                for (int i = 0; i < 4; ++i)
                    benchmark::DoNotOptimize(query.value(i));
                ++read;
            }
            if (read != tableRows)
                state.SkipWithError("short scan");
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, hence the
    // inner block that ends their lives first. Removing it frees the name for the next call, since
    // the library may run this function several times to settle the iteration count.
    QSqlDatabase::removeDatabase("bench");
}

BENCHMARK(First100Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(First100Query)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullScanRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(FullScanQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(FullScanUniDirectional)->Unit(benchmark::kMillisecond);
BENCHMARK(FullScanQSqlQuery)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench(); // build the table before any timing
    // Must be the reporter handed to the run: it collects the times that the printRatio calls look
    // up by function name.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("First100Query", "First100Raw", " (target <= 1.5)");
    reporter.printRatio("FullScanQuery", "FullScanRaw", " (target <= 2.0)");
    reporter.printRatio("FullScanUniDirectional", "FullScanRaw", " (target <= 2.0)");
    // Printed for comparison only, so it carries no target.
    reporter.printRatio("FullScanQSqlQuery", "FullScanRaw", "");
    benchmark::Shutdown();
    return 0;
}
