// One parametrised statement run 10,000 times: through our layer (prepared once,
// and prepared per run through the translation cache) against a raw sqlite3
// prepared statement. Prints each layer's time as a ratio of the raw time.
#include "bench/common/RatioReporter.h"
#include "platform/sql/Connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

// One iteration covers all these runs, so a reported 1 ms means 0.1 microseconds per run.
constexpr int kRuns = 10'000;
// The ids go from 0 to 999 and the loops ask for run % kRows, so each id is read ten times per
// iteration and every look-up finds a row.
constexpr int kRows = 1'000;
// The same query in the layer's dialect and in sqlite3's own. They must stay equivalent for the
// ratio to mean anything.
const char* const kOracleText = "select nome, valor from zelta.item where id = :id";
const char* const kRawText = "SELECT NOME, VALOR FROM ZELTA.ITEM WHERE ID = ?1";

struct Database {
    Database()
    {
        // A fixed folder, emptied first: a table left by an earlier run would make the create
        // statement fail.
        const auto dir = std::filesystem::temp_directory_path() / "zelta_sql_bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        connection = sql::Connection::open((dir / "MAIN.db").string(), {{"ZELTA", (dir / "ZELTA.db").string()}}, "BENCH");
        connection->execute("create table zelta.item (id integer primary key, nome varchar2(40), valor number)");
        // One transaction for all the inserts keeps the setup from committing 1,000 times.
        connection->begin();
        sql::Statement insert = connection->prepare("insert into zelta.item values (:id, :nome, :valor)");
        for (std::int64_t i = 0; i < kRows; ++i) {
            insert.bind("ID", i);
            insert.bind("NOME", "Item " + std::to_string(i));
            // Item 3, for example, is named "Item 3" and has the value 4.5.
            insert.bind("VALOR", i * 1.5);
            insert.step();
            insert.reset();
        }
        connection->commit();
    }
    std::shared_ptr<sql::Connection> connection;
};

// Created by whichever benchmark asks first, then shared by all three.
Database& database()
{
    static Database db;
    return db;
}

void rawPrepared(benchmark::State& state)
{
    // Taken from the layer's connection, so the ZELTA schema is already attached and both sides
    // read the same table.
    sqlite3* db = database().connection->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kRawText, -1, &st, nullptr);
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            sqlite3_bind_int64(st, 1, run % kRows);
            if (sqlite3_step(st) == SQLITE_ROW) {
                // The text pointer is valid only until the statement is stepped or reset, so the
                // value is copied, and that copy is part of the raw time.
                benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
                benchmark::DoNotOptimize(sqlite3_column_double(st, 1));
            }
            sqlite3_reset(st);
        }
    }
    sqlite3_finalize(st);
}

// One run through the layer: bind, step, read both columns, reset. Both layer benchmarks use it,
// so they differ only in when the statement is prepared.
void readRow(sql::Statement& st, std::int64_t id)
{
    st.bind("ID", id);
    if (st.step()) {
        benchmark::DoNotOptimize(st.column(0));
        benchmark::DoNotOptimize(st.column(1));
    }
    st.reset();
}

void layerPreparedOnce(benchmark::State& state)
{
    // Prepared outside the timed loop, as in the raw benchmark.
    sql::Statement st = database().connection->prepare(kOracleText);
    for (auto _ : state)
        for (int run = 0; run < kRuns; ++run) readRow(st, run % kRows);
}

void layerPreparedPerRun(benchmark::State& state)
{
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            // Prepared and destroyed within each run, so this time includes 10,000 prepares per
            // iteration.
            sql::Statement st = database().connection->prepare(kOracleText);
            readRow(st, run % kRows);
        }
    }
}


} // namespace

BENCHMARK(rawPrepared)->Unit(benchmark::kMillisecond);
BENCHMARK(layerPreparedOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(layerPreparedPerRun)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each ratio is taken against the raw time. The target is only text in the printed line: the
    // exit code stays 0 whatever the ratio.
    for (const char* name : {"layerPreparedOnce", "layerPreparedPerRun"})
        reporter.printRatio(name, "rawPrepared", " (target <= 1.3)");
    return 0;
}
