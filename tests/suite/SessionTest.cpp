#include "DemoSession.h"

#include "platform/sql/Error.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class Sessions : public DemoSession {
protected:
    static void handOff(sql::Connection& connection, const std::string& name, const std::string& value)
    {
        run(connection, "insert into zelta.zelta_session (name, c_value, n_value) values (:name, :c_value, :n_value)",
            {{"name", "*BDE*" + name}, {"c_value", value}, {"n_value", std::int64_t{1}}});
    }

    static std::int64_t baseRows(const std::string& dir, const std::string& table)
    {
        suite::RawDb raw(suite::schemaFilePath(dir, "ZELTA"), suite::RawDb::Mode::ReadWrite);
        suite::RawStatement count(raw.handle(), "SELECT COUNT(*) FROM " + table);
        count.step();
        return count.integer(0);
    }
};

TEST_F(Sessions, EachSessionSeesOnlyItsOwnHandOffAndScratchRows)
{
    // Opened without openSession: the suite's connection setup still makes the rows private.
    auto other = sql::Connection::openFolder(dir(), "ZELTA");
    handOff(*db, "LANGUAGE", "2");
    handOff(*other, "LANGUAGE", "3");
    run("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )", {{"CHAVE", std::int64_t{1}}, {"DADOS", std::string("5")}});
    run(*other, "INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )", {{"CHAVE", std::int64_t{1}}, {"DADOS", std::string("6")}});

    const std::string read = "select C_VALUE from zelta.zelta_session where name like '*BDE*%' order by n_value";
    EXPECT_EQ(rows(*db, read), (std::vector<std::vector<sql::Value>>{{std::string("2")}}));
    EXPECT_EQ(rows(*other, read), (std::vector<std::vector<sql::Value>>{{std::string("3")}}));
    EXPECT_EQ(scalar("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1"), sql::Value(std::int64_t{5}));

    run("delete zelta.zelta_session where name like '*BDE*%'");
    run("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave", {{"Chave", std::int64_t{1}}});
    EXPECT_TRUE(rows(*db, read).empty());
    EXPECT_EQ(rows(*other, read).size(), 1u);
    EXPECT_EQ(scalar(*other, "SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1"), sql::Value(std::int64_t{6}));
}

TEST_F(Sessions, PrivateRowsGoWhenTheSessionCloses)
{
    handOff(*db, "LANGUAGE", "2");
    run("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , \nCARACTER ) \nVALUES ( :CHAVE , :DADOS )",
        {{"CHAVE", std::int64_t{10}}, {"DADOS", std::string("TR")}});
    EXPECT_EQ(baseRows(dir(), "ZELTA_SESSION_LINHAS"), 1);
    // The scratch rows are in the connection's TEMP table: the schema's file has no place for them.
    EXPECT_EQ(baseRows(dir(), "sqlite_master WHERE NAME LIKE 'CLAUSULA_IN%'"), 0);
    db.reset();
    EXPECT_EQ(baseRows(dir(), "ZELTA_SESSION_LINHAS"), 0);
}

TEST_F(Sessions, AWriterWaitsForTheOtherTransactionAndNothingIsLost)
{
    auto other = suite::openSession(dir(), "ZELTA");
    db->begin();
    run("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_FUTUROS_ESTOQUE = 45 WHERE CODIGO_EMPRESA = 1");

    std::atomic<bool> committed{false};
    std::atomic<bool> writtenBeforeCommit{false};
    std::string failure;
    std::thread writer([&] {
        try {
            run(*other, "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_FUTUROS_ESTOQUE = 60 WHERE CODIGO_EMPRESA = 3");
            writtenBeforeCommit = !committed;
        } catch (const sql::Error& error) {
            failure = error.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    committed = true;
    db->commit();
    writer.join();

    EXPECT_EQ(failure, "");
    EXPECT_FALSE(writtenBeforeCommit);
    EXPECT_EQ(scalar("SELECT DIAS_FUTUROS_ESTOQUE FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1"),
              sql::Value(std::int64_t{45}));
    EXPECT_EQ(scalar("SELECT DIAS_FUTUROS_ESTOQUE FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 3"),
              sql::Value(std::int64_t{60}));
}

TEST_F(Sessions, OpeningRefusesAnUnknownUserAndABadFolder)
{
    const auto failureOf = [](const std::function<void()>& open) {
        try {
            open();
        } catch (const sql::Error& error) {
            return std::string(error.message());
        }
        return std::string("(no error)");
    };
    const std::string unknown = failureOf([&] { suite::openSession(dir(), "NINGUEM"); });
    EXPECT_NE(unknown.find("\"" + dir() + "\""), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("o usuário NINGUEM não existe"), std::string::npos) << unknown;
    const std::string missing = failureOf([&] { suite::openSession(dir() + "/outro", "DEMO"); });
    EXPECT_NE(missing.find("a pasta não existe"), std::string::npos) << missing;
}

TEST_F(Sessions, DemoDataKeepsItsForeignKeys)
{
    for (const char* schema : {"ZELTA_MAT", "ZELTA_FIS", "SYS"})
        EXPECT_TRUE(rows(*db, std::string("PRAGMA ") + schema + ".foreign_key_check").empty()) << schema;
}

} // namespace
