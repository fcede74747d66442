// Opening a grid over a million-row query and painting its first screen.
#include "platform/data/Database.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/grid/DataGrid.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Used for the fill, the rows_in_query counter and the closing message, so the three stay in step.
constexpr int RowCount = 1000000;

// A database folder holding one table of RowCount items, removed at the end of the run.
class MillionRows {
public:
    MillionRows()
    {
        // mkdtemp writes the final name over the XXXXXX in place, so `pattern` holds the real
        // folder afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "grid_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        connection_ = sql::Connection::openFolder(folder_.string(), "BENCH");
        database_.attach(connection_);
        fill();
    }
    ~MillionRows()
    {
        // Closing the database comes before releasing the connection, and the files go last. The
        // error code keeps remove_all from throwing in the destructor.
        database_.close();
        connection_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    // Straight through sqlite3: building the table is not what is measured.
    void fill()
    {
        // Creates and fills the table in one call, counting x from 1 to RowCount. Integer division
        // puts a thousand items in a family: x = 2500 gives 'Item 2500', 'Família 2', 3750.0.
        const std::string statement =
            "create table item (id integer primary key, nome text, familia text, valor real, data text);"
            "insert into item with recursive n(x) as (select 1 union all select x + 1 from n where x < "
            + std::to_string(RowCount)
            + ") select x, 'Item ' || x, 'Família ' || (x / 1000), x * 1.5, '2026-12-15 10:00:00' from n;";
        char* error = nullptr;
        if (sqlite3_exec(connection_->handle(), statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The text belongs to sqlite3, so it is copied before sqlite3_free and the exception
            // carries the copy.
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error("cannot build the table: " + message);
        }
    }

    std::filesystem::path folder_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};
};

// Sets three properties and leaves the others of GridColumn at their defaults.
ui::GridColumn column(const char* field, const char* caption, int width)
{
    ui::GridColumn result;
    result.fieldName = field;
    result.caption = caption;
    result.width = width;
    return result;
}

void BM_OpenAndPaintFirstScreen(benchmark::State& state)
{
    // Built before the loop, so the fill is outside the measured time.
    const MillionRows table;
    std::size_t fetched = 0;
    for (auto _ : state) {
        // Everything is made anew in each iteration, so none starts with rows already fetched. At
        // its end the objects go in reverse order: the grid before its source, the source before
        // its query.
        data::Query query;
        query.setSqlText("select id, nome, familia, valor, data from item order by id");
        data::DataSource source(&query);
        ui::DataGrid grid;
        grid.addColumn(column("ID", "Código", 80));
        grid.addColumn(column("NOME", "Nome", 200));
        grid.addColumn(column("FAMILIA", "Família", 160));
        grid.addColumn(column("VALOR", "Valor", 100));
        grid.addColumn(column("DATA", "Data", 140));
        // The grid is connected while the query is still closed, so opening it takes place with
        // the grid already attached, as on a real form.
        grid.setDataSource(&source);
        grid.resize(800, 600);
        query.open();
        grid.show();
        // grab() paints the widget into the pixmap right away, so no event loop is needed to get
        // the first screen.
        const QPixmap firstScreen = grid.grab();
        benchmark::DoNotOptimize(firstScreen.cacheKey());
        fetched = query.fetchedRowCount();
    }
    // Value of the last iteration. Beside rows_in_query it shows how much of the million was read
    // to paint one screen.
    state.counters["rows_fetched"] = double(fetched);
    state.counters["rows_in_query"] = RowCount;
}
// With a fixed count the library does not call the function again to find one, which would rebuild
// the table each time.
BENCHMARK(BM_OpenAndPaintFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    // Widgets and pixmaps need the application object, so it comes before any benchmark runs.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A fixed reminder to compare with the table above; no measured time enters it or the exit
    // code.
    std::printf("Target: a grid over %d rows opens and paints its first screen in under 100 ms.\n", RowCount);
    return 0;
}
