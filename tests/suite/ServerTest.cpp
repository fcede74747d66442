// The suite on the PostgreSQL test server: what creation writes, what it refuses,
// and the rights the server enforces.
#include "tests/suite/SuiteTestSupport.h"
#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include "platform/sql/Error.h"
#include "platform/sql/Routines.h"
#include "platform/sql/TranslationTarget.h"
#include "platform/sql/Translator.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <thread>

namespace {

using suite_test::failureOf;
using suite_test::uriAs;

// Where the embedded engine keeps its sequences.
constexpr const char* kEmbeddedSequences = "SQL_SEQUENCE";

bool holdsSuiteSchema(const test_engines::ServerDatabase& database)
{
    suite::ServerDb server(database.uri());
    return !server.query("SELECT 1 FROM pg_namespace WHERE nspname = 'zelta'").empty();
}

class ServerSuite : public ::testing::Test {
protected:
    void SetUp() override { ZELTA_SKIP_WITHOUT_SERVER(sql::Engine::Postgresql); }
};

// Every table of the embedded description, with its columns and its demo rows, in a
// database that held nothing before (the dialect's functions come with the suite).
TEST_F(ServerSuite, HoldsTheTablesColumnsAndDemoRowsOfTheEmbeddedDatabase)
{
    const suite::CreateOptions options{.demo = true, .scale = 2, .rolePassword = "Senha2024"};
    TempFolder folder;
    suite::createDatabase(folder.sub("banco"), options);
    test_engines::ServerDatabase database("template1");
    suite::createDatabase(database.uri(), options);

    suite::ServerDb server(database.uri());
    EXPECT_EQ(server.query("SELECT dialect.to_char(0.5)").front().front().value_or("(null)"), ".5");
    int tables = 0;
    for (const auto& file : suite::schemaFiles()) {
        suite::RawDb embedded(suite::schemaFilePath(folder.sub("banco"), file.name), suite::RawDb::Mode::ReadWrite);
        // The embedded index of material names (a virtual table and its own tables) is the
        // server's trigram index there.
        suite::RawStatement list(embedded.handle(), "SELECT name FROM pragma_table_list WHERE schema = 'main' "
                                                    "AND type = 'table' AND name NOT LIKE 'sqlite%'");
        while (list.step()) {
            const std::string table = list.text(0);
            // The server brings DUAL, keeps the clock as a setting and has sequences of its own.
            if ((file.name == "MAIN" && table != "DBA_JOBS") || table == kEmbeddedSequences)
                continue;
            SCOPED_TRACE(file.name + "." + table);
            ++tables;
            suite::RawStatement columns(embedded.handle(), "SELECT group_concat(lower(name), ',') FROM "
                                                           "(SELECT name FROM pragma_table_info(?) ORDER BY cid)");
            columns.bind(1, table).step();
            const auto serverColumns = server.query(
                "SELECT string_agg(column_name, ',' ORDER BY ordinal_position) FROM information_schema.columns "
                "WHERE table_schema = $1 AND table_name = lower($2)",
                {suite::serverSchemaName(file.name), table});
            EXPECT_EQ(serverColumns.front().front().value_or("(no table)"), columns.text(0));

            suite::RawStatement rows(embedded.handle(), "SELECT COUNT(*) FROM \"" + table + "\"");
            rows.step();
            const auto serverRows = server.query("SELECT COUNT(*) FROM " + suite::serverSchemaName(file.name) + "."
                                                 + suite::quotedServerName(table));
            EXPECT_EQ(std::stoll(*serverRows.front().front()), rows.integer(0));
        }
    }
    EXPECT_GT(tables, 40);
    // The role's password is stored only as a salted hash.
    const auto hash = server.query("SELECT password FROM sys.\"user$\" WHERE name = 'ZELTA_USER'");
    EXPECT_EQ(hash.front().front()->find("Senha2024"), std::string::npos);
}

TEST_F(ServerSuite, RefusesWhatItCannotUseAndLeavesNothingHalfWritten)
{
    test_engines::ServerDatabase database;
    // A login that may not create schemas: the creation fails and leaves the database as it was.
    const std::string login = "sem_direitos_" + database.name(); // logins belong to the whole server
    suite::ServerDb(database.uri()).execute("CREATE ROLE " + login + " LOGIN");
    const std::string refused = failureOf([&] { suite::createDatabase(uriAs(database, login), {}); });
    EXPECT_NE(refused.find("a criação falhou"), std::string::npos) << refused;
    EXPECT_FALSE(holdsSuiteSchema(database));

    const std::string noSuite = failureOf([&] { suite::listJobs(database.uri()); });
    EXPECT_NE(noSuite.find("este banco não contém a suíte"), std::string::npos) << noSuite;
    EXPECT_NE(failureOf([&] { suite::setClockOffsetMinutes(database.uri(), 5); }).find("não contém a suíte"),
              std::string::npos);
    EXPECT_NE(failureOf([&] { suite::openSession(database.uri(), "DEMO"); }).find("não contém a suíte"),
              std::string::npos);

    suite::createDatabase(database.uri(), {});
    EXPECT_TRUE(holdsSuiteSchema(database));
    const std::string twice = failureOf([&] { suite::createDatabase(database.uri(), {.demo = true}); });
    EXPECT_NE(twice.find("já existe uma suíte neste banco; nada foi sobrescrito"), std::string::npos) << twice;

    const std::string down = failureOf([&] {
        suite::createDatabase("postgresql:///zelta?host=/nonexistent/socket&user=postgres&password=segredo", {});
    });
    EXPECT_NE(down.find("não foi possível conectar ao servidor"), std::string::npos) << down;
    EXPECT_EQ(down.find("segredo"), std::string::npos) << down;
    const std::string bad = failureOf([&] { suite::createDatabase("postgresql://[::1", {}); });
    EXPECT_NE(bad.find("endereço do servidor inválido"), std::string::npos) << bad;
}

// The tables answer only through ZELTA_USER, whose rights apply once the role is set.
// The logins belong to the whole server: two creates in two databases at once change
// the same role rows, and both must land.
TEST_F(ServerSuite, TwoCreatesAtOnceInTwoDatabasesBothLand)
{
    test_engines::ServerDatabase first, second;
    std::exception_ptr failure;
    std::thread other([&] {
        try {
            suite::createDatabase(first.uri(), {.demo = true});
        } catch (...) {
            failure = std::current_exception();
        }
    });
    EXPECT_NO_THROW(suite::createDatabase(second.uri(), {.demo = true}));
    other.join();
    EXPECT_FALSE(failure);
    for (const auto* database : {&first, &second}) {
        suite::ServerDb server(database->uri());
        EXPECT_NO_THROW(suite::checkServerDatabase(database->uri(), server)) << database->name();
    }
}

TEST_F(ServerSuite, TablesAnswerOnlyOnceTheRoleIsSet)
{
    test_engines::ServerDatabase database;
    suite::createDatabase(database.uri(), {.demo = true, .rolePassword = "Senha2024"});
    const std::string read = "SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA";
    for (const char* user : {"DEMO", "SEM_PAPEL"}) {
        SCOPED_TRACE(user);
        auto session = suite::openSession(database.uri(), user);
        EXPECT_NE(failureOf([&] { session->execute(read); }).find("permission denied"), std::string::npos);
        EXPECT_NE(failureOf([&] { session->execute("DELETE ZELTA_FIS.EMPRESA"); }).find("permission denied"),
                  std::string::npos);
    }
    auto demo = suite::openSession(database.uri(), "DEMO");
    EXPECT_NE(failureOf([&] { demo->execute("SET ROLE ZELTA_USER IDENTIFIED BY Outra2024"); })
                  .find("Senha ausente ou inválida para o papel ZELTA_USER"),
              std::string::npos);
    demo->execute("SET ROLE ZELTA_USER IDENTIFIED BY Senha2024");
    sql::Statement count = demo->prepare(read);
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.column(0), sql::Value(std::int64_t{10}));
}

} // namespace

namespace {

// A lookup over a subquery of the material names, compared as every lookup compares
// them, can read the names' trigram index instead of every material: the statements
// as the lookups write them (around the caller's statement, and over the search view),
// as the server receives them.
TEST_F(ServerSuite, ALookupByContainedOrStartingTextCanReadTheTrigramIndexOfTheNames)
{
    test_engines::ServerDatabase database;
    suite::createDatabase(database.uri(), {.demo = true});
    suite::ServerDb server(database.uri());
    server.execute("SET enable_seqscan = off");
    suite::registerRoutines();
    const sql::Translator translator(sql::findRoutine, sql::postgresTarget());
    const std::string condition = "WHERE ZELTA.TEXTO_PESQUISA(\"Descrição\") LIKE ZELTA.TEXTO_PESQUISA(:VALOR_PESQUISA)";
    const std::string statements[] = {
        "SELECT * FROM (SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.MATERIAL) " + condition,
        "SELECT * FROM (SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.V_MATERIAL_PESQUISA "
        "WHERE NOME_PESQUISA LIKE ZELTA.TEXTO_PESQUISA(:VALOR_PESQUISA)) " + condition,
    };
    for (const std::string& statement : statements) {
        std::string sent = translator.translate(statement).sqliteText;
        for (std::size_t at; (at = sent.find(":VALOR_PESQUISA")) != std::string::npos;)
            sent.replace(at, std::string_view(":VALOR_PESQUISA").size(), "$1");
        for (const char* pattern : {"%CANETA AZUL%", "CANETA%"}) {
            SCOPED_TRACE(std::string(pattern) + " " + sent);
            std::string plan;
            server.execute("PREPARE busca(text) AS " + sent);
            for (const auto& row : server.query("EXPLAIN EXECUTE busca('" + std::string(pattern) + "')"))
                plan += row.at(0).value_or("") + "\n";
            server.execute("DEALLOCATE busca");
            EXPECT_NE(plan.find("material_nome_trigramas"), std::string::npos) << plan;
        }
    }
    const auto folded = server.query("SELECT zelta.texto_pesquisa('Matéria-prima química ÇÃO'), zelta.texto_pesquisa(12.5)");
    EXPECT_EQ(folded.at(0).at(0).value_or(""), "MATERIA-PRIMA QUIMICA CAO");
    EXPECT_EQ(folded.at(0).at(1).value_or(""), "12.5");
}

} // namespace
