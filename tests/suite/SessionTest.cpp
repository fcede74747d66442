/*
 * Opens database sessions side by side and checks what one connection can see, change or leave
 * behind for another. The Sessions tests run on both engines: they write through db and a second
 * connection, compare what each reads back, and go below the dialect layer to count the rows of
 * every session. The EmbeddedSessions tests look into a schema's file, make two writers compete,
 * and check refused openings and foreign keys.
 */
#include "DemoSession.h"

#include "platform/sql/Error.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/ServerDb.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class Sessions : public EngineDemoSession {
protected:
    // The tests select by this prefix with LIKE '*BDE*%', where the asterisks are literal and only
    // % is a wildcard: "LANGUAGE" is stored and found as "*BDE*LANGUAGE".
    static void handOff(sql::Connection& connection, const std::string& name, const std::string& value)
    {
        run(connection, "insert into zelta.zelta_session (name, c_value, n_value) values (:name, :c_value, :n_value)",
            {{"name", "*BDE*" + name}, {"c_value", value}, {"n_value", std::int64_t{1}}});
    }

    // Rows of every session, read below the dialect layer.
    std::int64_t handOffRowsOfAllSessions() const
    {
        // Neither branch goes through db, so the count still works after a test has closed it.
        if (engine() == sql::Engine::Sqlite) {
            suite::RawDb raw(suite::schemaFilePath(dir(), "ZELTA"), suite::RawDb::Mode::ReadWrite);
            suite::RawStatement count(raw.handle(), "SELECT COUNT(*) FROM ZELTA_SESSION_LINHAS");
            count.step();
            return count.integer(0);
        }
        suite::ServerDb server(database());
        return std::stoll(*server.query("SELECT COUNT(*) FROM zelta.zelta_session_linhas").front().front());
    }
};

TEST_P(Sessions, EachSessionSeesOnlyItsOwnHandOffAndScratchRows)
{
    // Another user, opened without openSession: the suite's connection setup still makes the rows private.
    auto other = sql::Connection::connect(database(), "COMPRADOR");
    run(*other, std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kTestRolePassword);
    // Both sessions use the same name and the same CHAVE with different values, so a leak would
    // show as an extra row or as the other session's value.
    handOff(*db, "LANGUAGE", "2");
    handOff(*other, "LANGUAGE", "3");
    run("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )", {{"CHAVE", std::int64_t{1}}, {"DADOS", std::string("5")}});
    run(*other, "INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )", {{"CHAVE", std::int64_t{1}}, {"DADOS", std::string("6")}});

    const std::string read = "select C_VALUE from zelta.zelta_session where name like '*BDE*%' order by n_value";
    EXPECT_EQ(rows(*db, read), (std::vector<std::vector<sql::Value>>{{std::string("2")}}));
    EXPECT_EQ(rows(*other, read), (std::vector<std::vector<sql::Value>>{{std::string("3")}}));
    // The value was bound as the text "5" and comes back as the integer 5: the column decides the
    // type, not the bind.
    EXPECT_EQ(scalar("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1"), sql::Value(std::int64_t{5}));

    // The deletes carry no session condition, yet they may remove only this session's rows; the
    // reads through other confirm it.
    run("delete zelta.zelta_session where name like '*BDE*%'");
    run("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave", {{"Chave", std::int64_t{1}}});
    EXPECT_TRUE(rows(*db, read).empty());
    EXPECT_EQ(rows(*other, read).size(), 1u);
    EXPECT_EQ(scalar(*other, "SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1"), sql::Value(std::int64_t{6}));
    if (engine() == sql::Engine::Postgresql) {
        // The rows of every session are behind the view: no login reads them directly.
        EXPECT_THROW(rows(*db, "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION_LINHAS"), sql::Error);
        EXPECT_THROW(run(*db, "UPDATE ZELTA.ZELTA_SESSION_LINHAS SET C_VALUE = 'x'"), sql::Error);
    }
}

TEST_P(Sessions, HandOffRowsGoWhenTheSessionCloses)
{
    handOff(*db, "LANGUAGE", "2");
    run("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , \nCARACTER ) \nVALUES ( :CHAVE , :DADOS )",
        {{"CHAVE", std::int64_t{10}}, {"DADOS", std::string("TR")}});
    // Only the hand-off row is counted: the CLAUSULA_IN row is not kept in this table, so the
    // total is 1 and not 2.
    EXPECT_EQ(handOffRowsOfAllSessions(), 1);
    // Dropping the pointer closes the session, so nothing after this may use db.
    db.reset();
    EXPECT_EQ(handOffRowsOfAllSessions(), 0);
}

// Named as the database knows him, on either engine (a server refuses a login it does not know).
TEST_P(Sessions, OpeningRefusesAnUnknownUserByName)
{
    // Stays in place if nothing is thrown, so the search below fails with a readable text.
    std::string message = "(no error)";
    try {
        suite::openSession(database(), "ninguem");
    } catch (const sql::Error& error) {
        message = error.message();
    }
    EXPECT_NE(message.find("o usuário NINGUEM não existe neste banco."), std::string::npos) << message;
}

ZELTA_ON_BOTH_ENGINES(Sessions);

class EmbeddedSessions : public DemoSession {};

TEST_F(EmbeddedSessions, ScratchRowsNeverReachTheFiles)
{
    run("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , \nCARACTER ) \nVALUES ( :CHAVE , :DADOS )",
        {{"CHAVE", std::int64_t{10}}, {"DADOS", std::string("TR")}});
    // The scratch rows are in the connection's TEMP table: the schema's file has no place for them.
    suite::RawDb raw(suite::schemaFilePath(dir(), "ZELTA"), suite::RawDb::Mode::ReadWrite);
    // Looks for the table's definition, not for its rows: 0 means the file has no such table at
    // all.
    suite::RawStatement count(raw.handle(), "SELECT COUNT(*) FROM sqlite_master WHERE NAME LIKE 'CLAUSULA_IN%'");
    count.step();
    EXPECT_EQ(count.integer(0), 0);
}

TEST_F(EmbeddedSessions, AWriterWaitsForTheOtherTransactionAndNothingIsLost)
{
    auto other = suite::openSession(dir(), "ZELTA");
    db->begin();
    // Runs before the thread starts, so this transaction already holds the write lock when the
    // writer arrives.
    run("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_FUTUROS_ESTOQUE = 45 WHERE CODIGO_EMPRESA = 1");

    std::atomic<bool> committed{false};
    std::atomic<bool> writtenBeforeCommit{false};
    // Not atomic: the writer may set it, and the test reads it only after join.
    std::string failure;
    std::thread writer([&] {
        try {
            run(*other, "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_FUTUROS_ESTOQUE = 60 WHERE CODIGO_EMPRESA = 3");
            // Reached once the update has gone through. If it did not wait, committed is still
            // false and the flag turns true.
            writtenBeforeCommit = !committed;
        } catch (const sql::Error& error) {
            failure = error.what();
        }
    });
    // Gives the writer time to run into the lock. Its own wait must outlast this pause, or failure
    // would hold the error.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Set before the commit: the other way round, a writer released by the commit could still read
    // false and fail the test wrongly.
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

TEST_F(EmbeddedSessions, OpeningRefusesAnUnknownUserAndABadFolder)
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

TEST_F(EmbeddedSessions, DemoDataKeepsItsForeignKeys)
{
    // foreign_key_check returns a row for each violation, so an empty result means that the
    // references in that schema resolve.
    for (const char* schema : {"ZELTA_MAT", "ZELTA_FIS", "SYS"})
        EXPECT_TRUE(rows(*db, std::string("PRAGMA ") + schema + ".foreign_key_check").empty()) << schema;
}

} // namespace
