#pragma once

#include "platform/data/Database.h"
#include "platform/sql/Connection.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// The demo database a benchmark works on, on either engine: embedded files in a
// temporary folder, or a database of its own on the PostgreSQL server whose URI
// ZELTA_TEST_PG names (eval "$(scripts/pg_test_server.sh start)"), dropped at the end.
// Data_Base is attached to a session of the user, with the suite's role enabled.
namespace bench {

enum class Engine { Embedded, Server };

inline constexpr const char* kRolePassword = "BENCH42ROLE";

class DemoDatabase {
public:
    DemoDatabase(Engine engine, int scale, const std::string& user)
    {
        if (engine == Engine::Server) {
            server_.emplace();
            location_ = server_->uri();
        } else {
            location_ = folder_.sub("banco");
        }
        suite::createDatabase(location_, {.demo = true, .scale = scale, .rolePassword = kRolePassword});
        session_ = suite::openSession(location_, user);
        session_->execute(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kRolePassword);
        database_.attach(session_);
    }
    ~DemoDatabase()
    {
        database_.close();
        database_.detach();
        session_.reset();
    }
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;

    sql::Connection& session() { return *session_; }
    // The folder, or the server database's URI.
    const std::string& location() const { return location_; }
    Engine engine() const { return server_ ? Engine::Server : Engine::Embedded; }

    // Companies 11 to `total` added, every user seeing them all, and each company from
    // 4 on with a parameter record, a copy of company 3's: a company's scale. Three
    // records (as seeded) when `total` is 3.
    void growCompanies(int total)
    {
        if (total <= 3)
            return;
        const std::string last = std::to_string(total);
        if (server_) {
            server_->runScript(
                "INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) "
                "SELECT i, 'EMPRESA ' || i FROM generate_series(11, " + last + ") i;"
                "INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) "
                "SELECT u, e.codigo_empresa FROM zelta_fis.empresa e, (VALUES ('ZELTA'), ('DEMO')) v(u) "
                "ON CONFLICT DO NOTHING;"
                "INSERT INTO zelta_mat.parametro_materiais SELECT r.* "
                "FROM zelta_mat.parametro_materiais p, generate_series(4, " + last + ") i, "
                "LATERAL jsonb_populate_record(NULL::zelta_mat.parametro_materiais, "
                "to_jsonb(p) || jsonb_build_object('id_parametro_materiais', i, 'codigo_empresa', i)) r "
                "WHERE p.id_parametro_materiais = 3;"
                "ANALYZE");
            return;
        }
        // As the files' owner, past the session's company rules and its history.
        suite::RawDb owner(suite::schemaFilePath(location_, "MAIN"), suite::RawDb::Mode::ReadWrite);
        for (const char* schema : {"ZELTA", "ZELTA_FIS", "ZELTA_MAT"})
            owner.execute("ATTACH DATABASE '" + suite::schemaFilePath(location_, schema) + "' AS " + schema);
        const auto runRaw = [&](const std::string& statement) { owner.execute(statement); };
        const std::string codes = "WITH RECURSIVE N(I) AS (SELECT 11 UNION ALL SELECT I + 1 FROM N WHERE I < " + last + ") ";
        runRaw(codes + "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) SELECT I, 'EMPRESA ' || I FROM N");
        runRaw("INSERT OR IGNORE INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) SELECT U, CODIGO_EMPRESA "
               "FROM ZELTA_FIS.EMPRESA, (SELECT 'ZELTA' U UNION ALL SELECT 'DEMO')");
        runRaw("CREATE TEMP TABLE MODELO AS SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE ID_PARAMETRO_MATERIAIS = 3");
        runRaw("BEGIN");
        for (int code = 4; code <= total; ++code) {
            const std::string n = std::to_string(code);
            runRaw("UPDATE MODELO SET ID_PARAMETRO_MATERIAIS = " + n + ", CODIGO_EMPRESA = " + n);
            runRaw("INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS SELECT * FROM MODELO");
        }
        runRaw("COMMIT");
        runRaw("DROP TABLE MODELO");
    }

private:
    TempFolder folder_;
    std::optional<test_engines::ServerDatabase> server_;
    std::string location_;
    std::shared_ptr<sql::Connection> session_;
    data::Database database_{"Data_Base"};
};

// The company counts the scale benchmarks run at, 3 being the demo data as seeded.
inline constexpr int kCompanyScales[] = {3, 1000, 10000, 50000};

// A case per company count, in milliseconds of wall time (a server works beside us).
inline void atCompanyScales(benchmark::internal::Benchmark* b)
{
    for (int n : kCompanyScales)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// False, with the reason in the report, when the benchmark's engine is not there.
inline bool engineAvailable(benchmark::State& state, Engine engine)
{
    if (engine == Engine::Server && test_engines::serverUri().empty()) {
        state.SkipWithError("no PostgreSQL server: run eval \"$(scripts/pg_test_server.sh start)\" first");
        return false;
    }
    return true;
}

} // namespace bench
