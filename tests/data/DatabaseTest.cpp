/*
 * Checks how a Database is found, connected, shared and closed, and how queries and data sources
 * depend on it. A Database is known by name while it lives; a query that names it opens it on
 * demand, and closing it closes its queries too. Transactions belong to the session, so whoever
 * shares the connection sees them. Only the test that connects from its parameters runs on each
 * engine.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "platform/data/DataSource.h"
#include "platform/data/Error.h"
#include "platform/sql/Error.h"

using namespace data;

namespace {

TEST(Database, IsFoundByNameWithoutRegardToCaseWhileItLives)
{
    {
        Database db("Data_Base");
        EXPECT_EQ(Database::find("DATA_BASE"), &db);
        EXPECT_EQ(Database::find("data_base"), &db);
        EXPECT_EQ(Database::find("Outra"), nullptr);
    }
    EXPECT_EQ(Database::find("Data_Base"), nullptr);
}

TEST(Database, ParameterLinesAreReadByName)
{
    Database db("Parametros");
    db.setParamsText("LANGUAGE=2\r\nDEFAULT COMPANY=5\nSEM VALOR=\n");
    EXPECT_EQ(db.params().size(), 3u);
    EXPECT_EQ(db.paramValue("default company"), "5");
    EXPECT_EQ(db.paramValue("LANGUAGE"), "2");
    // An empty value and an absent name both read as "", so paramValue alone can't tell them
    // apart; params() still counts the empty one.
    EXPECT_EQ(db.paramValue("SEM VALOR"), "");
    EXPECT_EQ(db.paramValue("AUSENTE"), "");
}

class DatabaseOnEachEngine : public ::testing::TestWithParam<sql::Engine> {
protected:
    void SetUp() override { ZELTA_SKIP_WITHOUT_SERVER(GetParam()); }
};

// PATH names a folder or a server's database: the engine follows it.
TEST_P(DatabaseOnEachEngine, ConnectsByItselfFromItsParametersAndRunsAfterConnectOnce)
{
    TestDatabase source{GetParam()}; // only for a database with a table in it
    source.execute("CREATE TABLE T (N INTEGER)");
    // Roles belong to the whole server and outlive a run, hence the tolerated duplicate. The grant
    // covers only tables that exist at that moment, so it must follow CREATE TABLE.
    source.serverScript("DO $$ BEGIN CREATE ROLE ana LOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$;"
                        "GRANT ALL ON ALL TABLES IN SCHEMA oracle TO ana");
    source.database().close();

    Database own("Propria");
    own.setParams({"PATH=" + source.uri(), "USER NAME=ANA"});
    int connects = 0;
    // Runs once the session is up and before the query reads, which is why the first open already
    // finds 7. Closing the query leaves the session open, so the second open doesn't fire it
    // again.
    own.afterConnect = [&](Database& db) {
        ++connects;
        db.connection().execute("INSERT INTO T VALUES (7)");
    };
    Query q("propria");
    q.setSqlText("SELECT N, USER U FROM T");
    q.open();
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(q.field(0).asInteger(), 7);
    EXPECT_EQ(q.fieldByName("U").asString(), "ANA");
    q.close();
    q.open();
    EXPECT_EQ(connects, 1);
}

TEST(Database, AttachingAHostSessionIsNoLogIn)
{
    TestDatabase host;
    host.execute("CREATE TABLE T (N INTEGER)");
    host.execute("INSERT INTO T VALUES (1)");
    Database library("Biblioteca");
    int connects = 0;
    library.afterConnect = [&](Database&) { ++connects; };
    // Shares ownership of the host's connection instead of opening another, so afterConnect stays
    // silent and USER is still the host's.
    library.attach(host.database().connection().shared_from_this());
    Query q("Biblioteca");
    q.setSqlText("SELECT USER U FROM T");
    q.open();
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(q.fieldByName("U").asString(), "TESTE"); // the host's user
    EXPECT_TRUE(library.connected());
}

TEST(Database, ErrorsNeverShowARolePassword)
{
    TestDatabase db;
    Query q;
    q.setSqlText("SET ROLE ZELTA_USER IDENTIFIED BY SEGREDO123 /* :X */ -- :Y\n WHERE :Z = 1");
    try {
        q.execSql();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("SEGREDO123"), std::string::npos) << e.what();
    }
}

TEST(Database, AFailingAfterConnectLeavesItDisconnected)
{
    TestDatabase folder;
    Database own("Propria");
    own.setParams({"PATH=" + folder.folder().string()});
    // The handler throws when the session already exists, so open() has to drop it again before
    // letting the error out.
    own.afterConnect = [](Database&) { throw Error("papel recusado"); };
    EXPECT_THROW(own.open(), Error);
    EXPECT_FALSE(own.connected());
    Database noPath("SemPasta");
    EXPECT_THROW(noPath.open(), Error);
}

TEST(Database, ClosingClosesEveryQueryOnIt)
{
    TestDatabase db;
    db.execute("CREATE TABLE T (N INTEGER)");
    db.execute("INSERT INTO T VALUES (1)");
    Query a;
    Query b;
    a.setSqlText("SELECT N FROM T");
    b.setSqlText("SELECT N * 2 FROM T");
    a.open();
    b.open();
    int closed = 0;
    // One handler serves both queries, so a count of 2 stands for one close of each.
    a.afterClose = b.afterClose = [&](Query&) { ++closed; };
    db.database().close();
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(b.active());
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(db.database().connected());
}

TEST(Database, TransactionsCommitAndRollBackOnTheSharedSession)
{
    TestDatabase db;
    db.execute("CREATE TABLE T (N INTEGER)");
    Database& data = db.database();
    EXPECT_FALSE(data.inTransaction());
    data.startTransaction();
    EXPECT_TRUE(data.inTransaction());
    EXPECT_TRUE(db.connection().inTransaction()); // the host sees the library's work
    Query insert;
    insert.setSqlText("INSERT INTO T VALUES (:N)");
    insert.paramByName("N").setAsInteger(1);
    insert.execSql();
    data.rollback();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T"), "0");
    data.startTransaction();
    // The parameter keeps its 1 from the first run, so only the execution is repeated.
    insert.execSql();
    data.commit();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T"), "1");
    EXPECT_THROW(Database("Fechada").commit(), Error);
}

TEST(DataSource, FollowsItsQueryAndForgetsItWhenDestroyed)
{
    TestDatabase db;
    db.execute("CREATE TABLE T (N INTEGER)");
    struct Counter : DataSourceObserver {
        int data = 0;
        void dataChanged() override { ++data; }
    } counter;
    DataSource source;
    source.addObserver(counter);
    {
        Query q;
        q.setSqlText("SELECT N FROM T");
        source.setDataSet(&q);
        // Attaching counts once and opening once more; destroying the open query adds two, one for
        // its closing and one for leaving the source, which makes 4.
        EXPECT_EQ(counter.data, 1);
        q.open();
        EXPECT_EQ(counter.data, 2);
    }
    EXPECT_EQ(source.dataSet(), nullptr);
    EXPECT_EQ(counter.data, 4); // closed, then gone
    source.removeObserver(counter);
}

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseOnEachEngine, ::testing::ValuesIn(test_engines::all()), test_engines::name);

} // namespace
