#include "TestDatabase.h"

#include "platform/sql/Error.h"
#include "platform/sql/Routines.h"
#include "platform/sql/StatementPool.h"

#include <functional>

namespace {

using sql::ErrorKind;

// A server session whose connection goes away: the server ends its backend, as a
// restart or a failover does, and the session notices at its next statement.
class ServerSessionTest : public EngineDatabase, public ::testing::Test {
protected:
    void SetUp() override
    {
        ZELTA_SKIP_WITHOUT_SERVER(sql::Engine::Postgresql);
        openOn(sql::Engine::Postgresql);
        db->execute("CREATE TABLE ZELTA.T (N NUMBER)");
    }

    void cutConnection()
    {
        const std::string pid = textOf(scalar("SELECT pg_backend_pid() FROM DUAL"));
        test_engines::runScript(serverUri(), "SELECT pg_terminate_backend(" + pid + ", 5000)");
    }

    // Writes to ZELTA.CORTE end their own connection.
    void cutOffWrites()
    {
        db->execute("CREATE TABLE ZELTA.CORTE (N NUMBER)");
        serverScript("CREATE SEQUENCE zelta.vezes; CREATE FUNCTION zelta.corta() RETURNS trigger LANGUAGE plpgsql AS $$ "
                     "BEGIN PERFORM nextval('zelta.vezes'); PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; "
                     "END $$; CREATE TRIGGER corta BEFORE INSERT ON zelta.corte FOR EACH ROW EXECUTE FUNCTION zelta.corta()");
    }

    long long rowsOfT() { return std::get<std::int64_t>(scalar("SELECT COUNT(*) FROM ZELTA.T")); }

    static ErrorKind kindOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const sql::Error& error) {
            return error.kind();
        }
        ADD_FAILURE() << "no error";
        return ErrorKind::Failure;
    }
};

TEST_F(ServerSessionTest, AReadRunsAgainOnANewConnection)
{
    const sql::Value before = scalar("SELECT pg_backend_pid() FROM DUAL");
    cutConnection();
    sql::Value after;
    ASSERT_NO_THROW(after = scalar("SELECT pg_backend_pid() FROM DUAL"));
    EXPECT_NE(after, before);
    EXPECT_EQ(textOf(scalar("SELECT current_setting('DateStyle') FROM DUAL")), "ISO, YMD");
}

// The server ended the session while it was idle, so the write had not been sent:
// it runs, once, also when its statement was prepared on the lost connection.
TEST_F(ServerSessionTest, AWriteAfterTheLossRunsOnce)
{
    sql::Statement insert = db->prepare("INSERT INTO ZELTA.T VALUES (:N)");
    insert.bind("N", std::int64_t{1});
    insert.step();
    insert.reset();
    cutConnection();
    insert.bind("N", std::int64_t{2});
    EXPECT_NO_THROW(insert.step());
    EXPECT_EQ(rowsOfT(), 2);
}

// BEGIN waits to go out with the first statement of the transaction. A loss seen
// before that statement leaves nothing in doubt: the new connection is prepared
// outside the transaction (its settings outlive the rollback), and the transaction
// opens there.
TEST_F(ServerSessionTest, ATransactionOpenedAfterTheLossRunsOnTheNewConnection)
{
    cutConnection();
    db->begin();
    EXPECT_NO_THROW(db->execute("INSERT INTO ZELTA.T VALUES (1)"));
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(rowsOfT(), 0);
    EXPECT_EQ(textOf(scalar("SELECT current_setting('DateStyle') FROM DUAL")), "ISO, YMD");
}

// Cut off while it runs, a write may or may not have been applied: it is reported as
// not completed and never run again. The trigger counts its runs in a sequence, which
// no rollback takes back.
TEST_F(ServerSessionTest, AWriteCutOffWhileRunningIsNotCompletedAndNeverReplayed)
{
    cutOffWrites();
    EXPECT_EQ(kindOf([&] { db->execute("INSERT INTO ZELTA.CORTE VALUES (1)"); }), ErrorKind::SaveNotCompleted);
    EXPECT_EQ(textOf(scalar("SELECT last_value FROM zelta.vezes")), "1");
    EXPECT_EQ(std::get<std::int64_t>(scalar("SELECT COUNT(*) FROM ZELTA.CORTE")), 0);
}

// Whatever the transaction did went with the connection: every statement up to the
// caller's rollback says so, the commit above all, and nothing of it is stored.
TEST_F(ServerSessionTest, ALostTransactionRefusesEveryStatementUntilRolledBack)
{
    db->begin();
    db->execute("INSERT INTO ZELTA.T VALUES (1)");
    cutConnection();
    EXPECT_EQ(kindOf([&] { db->execute("INSERT INTO ZELTA.T VALUES (2)"); }), ErrorKind::SaveNotCompleted);
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(kindOf([&] { rowsOfT(); }), ErrorKind::SaveNotCompleted);
    EXPECT_EQ(kindOf([&] { db->commit(); }), ErrorKind::SaveNotCompleted);
    EXPECT_NO_THROW(db->rollback());
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rowsOfT(), 0);
    db->begin();
    db->execute("INSERT INTO ZELTA.T VALUES (3)");
    db->commit();
    EXPECT_EQ(rowsOfT(), 1);
}

TEST_F(ServerSessionTest, ABlockCutOffInsideIsNotCompletedAndLeavesNothing)
{
    cutOffWrites();
    EXPECT_EQ(kindOf([&] { db->execute("BEGIN INSERT INTO ZELTA.T VALUES (1); INSERT INTO ZELTA.CORTE VALUES (1); END;"); }),
              ErrorKind::SaveNotCompleted);
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rowsOfT(), 0);
}

// Every distinct text is prepared on the server; past the pool's bound the oldest are
// released, but not one a statement of the caller still holds.
TEST_F(ServerSessionTest, PreparedStatementsStayBoundedAndHeldOnesKeepWorking)
{
    sql::Statement held = db->prepare("SELECT COUNT(*) FROM ZELTA.T WHERE N > :N");
    held.bind("N", std::int64_t{0});
    for (int i = 0; i < 3 * static_cast<int>(sql::ServerStatementPool::kMaxPrepared); ++i)
        scalar("SELECT " + std::to_string(i) + " FROM DUAL");
    const auto prepared = std::get<std::int64_t>(scalar("SELECT COUNT(*) FROM pg_prepared_statements"));
    EXPECT_LE(prepared, static_cast<std::int64_t>(sql::ServerStatementPool::kMaxPrepared) + 2);
    ASSERT_TRUE(held.step());
    EXPECT_EQ(held.column(0), sql::Value{std::int64_t{0}});
}

// A list whose rows the server computes slowly (a few milliseconds each, as a long list
// computes its descriptions) and sends as they come (rows wider than the server's send
// buffer), read 10 rows in, then left while something else happens.
class ServerLongReadTest : public ServerSessionTest {
protected:
    static constexpr long long kRows = 200;

    void SetUp() override
    {
        ServerSessionTest::SetUp();
        if (IsSkipped()) return;
        // The server's routine; here it only needs a name the statements may call.
        sql::registerFunction("ZELTA.DESCRICAO", 1, [](sql::Connection&, const std::vector<sql::Value>& a) { return a.at(0); });
        db->execute("CREATE TABLE ZELTA.LISTA (N NUMBER PRIMARY KEY, TEXTO VARCHAR2(9000))");
        serverScript("INSERT INTO zelta.lista SELECT i, repeat('x', 8200) FROM generate_series(1, " + std::to_string(kRows)
                     + ") i; ANALYZE zelta.lista; CREATE FUNCTION zelta.descricao(t text) RETURNS text LANGUAGE plpgsql "
                       "VOLATILE AS $$ BEGIN PERFORM pg_sleep(0.002); RETURN t; END $$");
    }

    sql::Statement openList() { return db->prepare("SELECT N, ZELTA.DESCRICAO(TEXTO) FROM ZELTA.LISTA ORDER BY N"); }

    static std::vector<long long> readCodes(sql::Statement& list, long long count = -1)
    {
        std::vector<long long> codes;
        while (count-- != 0 && list.step()) codes.push_back(std::get<std::int64_t>(list.column(0)));
        return codes;
    }

    static std::vector<long long> codes(long long from, long long to)
    {
        std::vector<long long> out;
        for (long long n = from; n <= to; ++n) out.push_back(n);
        return out;
    }

    // As another session sees it.
    std::string stateOfBackend(const std::string& pid)
    {
        sql::Statement state = observer->prepare("SELECT state FROM pg_stat_activity WHERE pid = " + pid);
        return state.step() ? textOf(state.column(0)) : "<gone>";
    }

    std::shared_ptr<sql::Connection> observer;
};

// Each case: what happens while the list stands on its 10th row; then the list reads on.
TEST_F(ServerLongReadTest, AListReadPartWayGoesOnAfterItsRowWithEveryRowOnceWhateverRanMeanwhile)
{
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        std::vector<long long> rest;
    };
    std::vector<long long> withNewRow = codes(11, kRows);
    withNewRow.push_back(kRows + 1);
    const Case cases[] = {
        {"a save of the session",
         [&] {
             db->begin();
             db->execute("INSERT INTO ZELTA.LISTA VALUES (" + std::to_string(kRows + 1) + ", 'novo')");
             db->commit();
         },
         withNewRow},
        {"a save deleting rows read before", [&] { db->execute("DELETE FROM ZELTA.LISTA WHERE N <= 5"); }, codes(11, kRows)},
        {"the program waiting for its user", [&] { db->releaseIdleReads(); }, codes(11, kRows)},
        {"the connection lost", [&] { cutConnection(); }, codes(11, kRows)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql::Statement list = openList();
        ASSERT_EQ(readCodes(list, 10), codes(1, 10));
        c.meanwhile();
        EXPECT_EQ(std::get<std::int64_t>(list.column(0)), 10) << "the row it stood on is still readable";
        EXPECT_EQ(readCodes(list), c.rest);
        db->execute("DELETE FROM ZELTA.LISTA WHERE N > " + std::to_string(kRows));
        serverScript("INSERT INTO zelta.lista SELECT i, repeat('x', 8200) FROM generate_series(1, 5) i ON CONFLICT DO NOTHING");
    }
}

// Sent with another read, the list goes out before its first step; a save of the
// session parks it there.
TEST_F(ServerLongReadTest, AListParkedBeforeItsFirstStepReadsEveryRow)
{
    sql::Statement count = db->prepare("SELECT COUNT(*) FROM ZELTA.LISTA");
    sql::Statement list = openList();
    db->startTogether({&count, &list});
    db->execute("INSERT INTO ZELTA.LISTA VALUES (" + std::to_string(kRows + 1) + ", 'novo')");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(std::get<std::int64_t>(count.column(0)), kRows);
    std::vector<long long> all = codes(1, kRows);
    all.push_back(kRows + 1);
    EXPECT_EQ(readCodes(list), all);
}

// Left part-way while the program waits, the list keeps the server neither working on
// it nor holding its snapshot.
TEST_F(ServerLongReadTest, AListLeftPartWayWhileTheProgramWaitsHoldsNothingOnTheServer)
{
    observer = sql::Connection::connect(serverUri(), "");
    const std::string pid = textOf(scalar("SELECT pg_backend_pid() FROM DUAL"));
    sql::Statement list = openList();
    ASSERT_EQ(readCodes(list, 10), codes(1, 10));
    EXPECT_EQ(stateOfBackend(pid), "active") << "the server still sends the list";
    db->releaseIdleReads();
    EXPECT_EQ(stateOfBackend(pid), "idle");
    EXPECT_EQ(readCodes(list).size(), static_cast<std::size_t>(kRows - 10));
}

// Inside a transaction a cancel would end the transaction: the list reads its rest,
// and the transaction's own statements and commit go on.
TEST_F(ServerLongReadTest, AListReadPartWayInsideATransactionKeepsTheTransaction)
{
    db->begin();
    sql::Statement list = openList();
    ASSERT_EQ(readCodes(list, 10), codes(1, 10));
    db->execute("DELETE FROM ZELTA.LISTA WHERE N = 20");
    db->releaseIdleReads();
    EXPECT_EQ(readCodes(list), codes(11, kRows)) << "the rest as the list read it";
    ASSERT_NO_THROW(db->commit());
    EXPECT_EQ(std::get<std::int64_t>(scalar("SELECT COUNT(*) FROM ZELTA.LISTA")), kRows - 1);
}

} // namespace
