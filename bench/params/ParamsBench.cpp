// The parameter list over 1,000 records: opening and showing the form, and saving
// one record through the editor's save path (post, apply, commit). The save is set
// against raw sqlite3 running the same UPDATE of every column in a transaction.
#include "bench/common/RatioReporter.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"
#include "suite/Suite.h"

namespace {

// Both save benchmarks write the record at half this count, 500, so the two times are for the same
// row.
constexpr int kRecords = 1000;

// Runs SQL that returns no rows and turns a failure into an exception, so a broken setup stops the
// program instead of being timed.
void exec(sqlite3* db, const std::string& statement)
{
    char* message = nullptr;
    if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free below, because the message belongs to sqlite3's allocator. It may
        // be null, hence the fallback text.
        const std::string text = message ? message : "sqlite3_exec failed";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

// The demo database grown to kRecords companies, each with its parameter record
// (a copy of company 3's), and Data_Base on a session of a user who sees them all.
class BenchDatabase {
public:
    BenchDatabase()
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "params_bench_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        const std::string dir = (folder_ / "banco").string();
        suite::createDatabase(dir, {.demo = true});
        connection_ = suite::openSession(dir, "ZELTA");
        // Yields the codes 11 to 1000, 990 rows. The trailing space lets an INSERT follow
        // directly.
        const std::string codes = "WITH RECURSIVE N(I) AS (SELECT 11 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                                  std::to_string(kRecords) + ") ";
        exec(connection_->handle(), codes + "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                                            "SELECT I, 'EMPRESA ' || I FROM N");
        // The session's user is tied to each new company as well.
        exec(connection_->handle(), codes + "INSERT INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                                            "SELECT 'ZELTA', I FROM N");
        // A one-row template holding every column, so the inserts below need not name the columns
        // and keep working when the table gains one.
        exec(connection_->handle(), "CREATE TEMP TABLE MODELO AS SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                    "WHERE ID_PARAMETRO_MATERIAIS = 3");
        // One transaction around the 997 inserts, since in autocommit mode each statement would be
        // a commit of its own.
        exec(connection_->handle(), "BEGIN");
        for (int code = 4; code <= kRecords; ++code) {
            const std::string n = std::to_string(code);
            // The record's id and its company code get the same number. The save benchmarks depend
            // on this: one finds its row by company code 500, the other by id 500.
            exec(connection_->handle(), "UPDATE MODELO SET ID_PARAMETRO_MATERIAIS = " + n + ", CODIGO_EMPRESA = " + n);
            exec(connection_->handle(), "INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS SELECT * FROM MODELO");
        }
        exec(connection_->handle(), "COMMIT");
        database_.attach(connection_);
    }
    // The database lets go of the session before the connection is dropped, and the files go last.
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~BenchDatabase()
    {
        database_.close();
        connection_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    sqlite3* handle() const { return connection_->handle(); }

private:
    std::filesystem::path folder_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database database_{"Data_Base"};
};

// Built on the first call and shared from then on, so the records are made once and a change saved
// by one benchmark is still there for the next.
BenchDatabase& benchDatabase()
{
    static BenchDatabase database;
    return database;
}

void BM_OpenAndShowList(benchmark::State& state)
{
    // Called ahead of the loop so that building the database is not timed.
    benchDatabase();
    for (auto _ : state) {
        // Made anew in each iteration, so the time covers construction, showing, painting and
        // destruction.
        TF_Parametros_Materiais form;
        form.resize(800, 600);
        form.show();
        // Rendering into a pixmap forces the painting, which show() alone would leave to an event
        // loop that does not run here.
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(BM_OpenAndShowList)->Unit(benchmark::kMillisecond);

void BM_SaveOneRecord(benchmark::State& state)
{
    benchDatabase();
    TF_Parametros_Materiais form;
    // Showing the form opens the record query, so it has to come before the locate.
    form.show();
    data::Query& record = form.Q_Parametros;
    record.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{kRecords / 2})});
    TF_Parametros_Materiais_Detalhe& editor = form.Detalhe();
    // The editor saves through the list's own query, which stands on company 500.
    editor.MainTable = &record;
    std::int64_t days = 0;
    for (auto _ : state) {
        record.edit();
        // Runs 1, 2, up to 89, then 0 and 1 again, so the value differs from one iteration to the
        // next and each save has a change to write.
        record.fieldByName("DIAS_FUTUROS_ESTOQUE").setAsInteger(++days % 90);
        editor.Grava();
    }
}
BENCHMARK(BM_SaveOneRecord)->Unit(benchmark::kMillisecond);

void BM_SaveOneRecordRawSqlite(benchmark::State& state)
{
    // The same connection the forms use, so both sides of the comparison write to the same files
    // under the same settings.
    sqlite3* db = benchDatabase().handle();
    // Every column of the record set to itself but one, as the modify statement does.
    std::string update = "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_FUTUROS_ESTOQUE = ?1";
    sqlite3_stmt* columns = nullptr;
    // Never stepped: preparing it is enough to learn the column names, which are copied because
    // sqlite3 owns them until the finalize.
    sqlite3_prepare_v2(db, "SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS LIMIT 0", -1, &columns, nullptr);
    for (int i = 0; i < sqlite3_column_count(columns); ++i) {
        const std::string name = sqlite3_column_name(columns, i);
        if (name != "DIAS_FUTUROS_ESTOQUE")
            update += ", " + name + " = " + name;
    }
    sqlite3_finalize(columns);
    update += " WHERE ID_PARAMETRO_MATERIAIS = ?2";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, update.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    std::int64_t days = 0;
    for (auto _ : state) {
        // The transaction is opened and committed inside the loop, so the raw time includes a
        // commit per save as the editor's path does.
        exec(db, "BEGIN");
        sqlite3_bind_int64(statement, 1, ++days % 90);
        sqlite3_bind_int64(statement, 2, kRecords / 2);
        sqlite3_step(statement);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(statement);
        exec(db, "COMMIT");
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_SaveOneRecordRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is made, and the benchmarks make forms.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Comes after the run, when the reporter has seen both times. The measured benchmark is named
    // first and the baseline second.
    reporter.printRatio("BM_SaveOneRecord", "BM_SaveOneRecordRawSqlite", "");
    benchmark::Shutdown();
    return 0;
}
