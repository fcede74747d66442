#include "TestDatabase.h"

#include "platform/sql/Error.h"
#include "platform/sql/PgConnection.h"
#include "platform/sql/Routines.h"
#include "platform/sql/StatementPool.h"

#include <libpq-fe.h>

#include <cstring>
#include <functional>
#include <optional>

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

// A read of many rows whose connection goes away part-way, as the server streams its
// 5,000th row: either the server ends the session and says so (it terminates its own
// backend), or the connection just closes (the backend is ended while it waits for
// this session to read, as a crash or a network cut leaves it). A read that has handed
// none of its rows over runs again; one that has fails; none ends as if its rows were
// all there, and the session works again afterwards.
class CutRead : public ServerSessionTest {
protected:
    static constexpr std::int64_t kRows = 20000;
    enum class Cut { ServerSaysSo, ConnectionCloses };

    void SetUp() override
    {
        ServerSessionTest::SetUp();
        if (IsSkipped()) return;
        serverScript("CREATE TABLE zelta.muitas AS SELECT n::numeric AS n, repeat('x', 200) AS texto "
                     "FROM generate_series(1, " + std::to_string(kRows) + ") n; "
                     "CREATE TABLE zelta.corte (pid integer, como text); "
                     "CREATE FUNCTION zelta.corta_em(n numeric) RETURNS numeric LANGUAGE plpgsql AS $$ "
                     "DECLARE c text; BEGIN IF n = 5000 THEN "
                     "SELECT como INTO c FROM zelta.corte WHERE pid = pg_backend_pid(); "
                     "IF c = 'fim' THEN PERFORM pg_terminate_backend(pg_backend_pid()); "
                     "ELSIF c = 'aviso' THEN RAISE NOTICE 'corte'; END IF; END IF; RETURN n; END $$; "
                     "CREATE VIEW zelta.muitas_cortada AS SELECT zelta.corta_em(n) AS n, texto FROM zelta.muitas");
    }

    // This session's connection goes away the next time a read of ZELTA.MUITAS_CORTADA
    // reaches its 5,000th row; after that the new connection reads it whole.
    void cutAtRow5000(Cut cut)
    {
        pid_ = textOf(scalar("SELECT pg_backend_pid() FROM DUAL"));
        serverScript("DELETE FROM zelta.corte; INSERT INTO zelta.corte VALUES (" + pid_ + ", '"
                     + (cut == Cut::ServerSaysSo ? "fim" : "aviso") + "')");
        uri_ = serverUri();
        PQsetNoticeProcessor(dynamic_cast<sql::PgConnection&>(*db).raw(), &CutRead::endSessionOnNotice, this);
    }

    // While this session is held in its read, its backend fills the socket and waits
    // for it: ended now, it closes the connection without a word.
    static void endSessionOnNotice(void* self, const char* message)
    {
        auto& test = *static_cast<CutRead*>(self);
        if (!std::strstr(message, "corte")) return;
        try {
            test_engines::runScript(test.uri_, "SELECT pg_terminate_backend(" + test.pid_ + ", 5000)");
        } catch (const sql::Error& error) {
            ADD_FAILURE() << error.what();
        }
    }

    // Stepped on after its error, as a grid asks for more rows once the error was shown,
    // a read that failed fails again.
    static std::int64_t rowsLeft(sql::Statement& read)
    {
        std::int64_t rows = 0;
        try {
            while (read.step()) ++rows;
        } catch (const sql::Error&) {
            EXPECT_THROW(read.step(), sql::Error) << "after " << rows << " rows the read ended as if they were all";
            throw;
        }
        return rows;
    }

    sql::Statement cutRead() { return db->prepare("SELECT N, TEXTO FROM ZELTA.MUITAS_CORTADA"); }
    std::int64_t countOf(const char* query) { return std::get<std::int64_t>(scalar(query)); }

private:
    std::string uri_, pid_;
};

TEST_F(CutRead, NeverEndsAsIfAllItsRowsWereThere)
{
    struct Case {
        const char* name;
        std::optional<ErrorKind> error; // none: the read runs again and gives every row
        std::function<std::int64_t()> read; // the rows it gave
        // Parked part-way (outside a transaction), the read goes on after its row at its
        // next step: whether the cut finds it handing rows over depends on when it comes.
        bool orEveryRow = false;
    };
    const std::vector<Case> cases = {
        {"sent, and another statement goes out before its first row", std::nullopt,
         [this] {
             sql::Statement read = cutRead();
             read.start();
             EXPECT_EQ(countOf("SELECT COUNT(*) FROM ZELTA.MUITAS"), kRows);
             return rowsLeft(read);
         }},
        {"rows handed over, cut while they stream", ErrorKind::ServerUnavailable,
         [this] {
             sql::Statement read = cutRead();
             return rowsLeft(read);
         }},
        {"rows handed over, parked as another statement goes out", ErrorKind::ServerUnavailable,
         [this] {
             sql::Statement read = cutRead();
             for (int i = 0; i < 10; ++i) read.step();
             EXPECT_EQ(countOf("SELECT COUNT(*) FROM ZELTA.MUITAS"), kRows);
             return 10 + rowsLeft(read);
         },
         true},
        {"sent together, the cut read first", std::nullopt,
         [this] {
             sql::Statement read = cutRead(), count = db->prepare("SELECT COUNT(*) FROM ZELTA.MUITAS"),
                            highest = db->prepare("SELECT MAX(N) FROM ZELTA.MUITAS");
             db->startTogether({&read, &count, &highest});
             EXPECT_TRUE(count.step() && count.column(0) == sql::Value{kRows});
             EXPECT_TRUE(highest.step() && highest.column(0) == sql::Value{kRows});
             return rowsLeft(read);
         }},
        {"sent together, the cut read between two others", std::nullopt,
         [this] {
             sql::Statement count = db->prepare("SELECT COUNT(*) FROM ZELTA.MUITAS"), read = cutRead(),
                            highest = db->prepare("SELECT MAX(N) FROM ZELTA.MUITAS");
             db->startTogether({&count, &read, &highest});
             const std::int64_t rows = rowsLeft(read);
             EXPECT_TRUE(count.step() && count.column(0) == sql::Value{kRows});
             EXPECT_TRUE(highest.step() && highest.column(0) == sql::Value{kRows});
             return rows;
         }},
        {"inside a transaction, the transaction goes too", ErrorKind::SaveNotCompleted,
         [this] {
             db->begin();
             db->execute("INSERT INTO ZELTA.T VALUES (1)");
             sql::Statement read = cutRead();
             return rowsLeft(read);
         }},
    };
    for (const Cut cut : {Cut::ServerSaysSo, Cut::ConnectionCloses}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (cut == Cut::ServerSaysSo ? ", the server says so" : ", the connection closes"));
            cutAtRow5000(cut);
            std::int64_t rows = -1;
            std::optional<ErrorKind> error;
            std::string message = "no error";
            try {
                rows = c.read();
            } catch (const sql::Error& e) {
                error = e.kind();
                message = e.what();
            }
            if (!(c.orEveryRow && !error)) {
                EXPECT_EQ(error, c.error) << rows << " rows read; " << message;
            }
            if (!error) {
                EXPECT_EQ(rows, kRows);
            }
            if (db->inTransaction()) db->rollback();
            EXPECT_EQ(rowsOfT(), 0);
            EXPECT_EQ(countOf("SELECT COUNT(*) FROM ZELTA.MUITAS_CORTADA"), kRows) << "the session works again";
        }
    }
}

} // namespace
