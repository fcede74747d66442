#include "TestDatabase.h"

#include "platform/sql/Error.h"
#include "platform/sql/Routines.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using sql::Value;

// Runs on each engine; the routines the statements call are native functions on
// the embedded engine and the server's own functions there.
class ConnectionTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // before db is used.
        if (IsSkipped()) return;
        db->execute("CREATE TABLE ZELTA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER, RAZAO_SOCIAL VARCHAR2(60));"
                    "INSERT INTO ZELTA_FIS.EMPRESA VALUES (5, 'Cinco Ltda');"
                    "INSERT INTO ZELTA_FIS.EMPRESA VALUES (12, 'Doze SA');"
                    "CREATE TABLE ZELTA.CLAUSULA_IN (CHAVE NUMBER, NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(100))");
        // Grants access to company 5 and refuses the others. The argument is read as an integer,
        // so a number arriving as a double would make std::get throw. The server script below has
        // to keep the same rule.
        sql::registerFunction("ZELTA.PERMISSAO_EMPRESA", 1, [](sql::Connection&, const std::vector<Value>& a) {
            return Value{std::int64_t{std::get<std::int64_t>(a[0]) == 5 ? 1 : 0}};
        });
        serverScript("CREATE FUNCTION zelta.permissao_empresa(n numeric) RETURNS integer LANGUAGE sql "
                     "AS 'SELECT CASE WHEN n = 5 THEN 1 ELSE 0 END'");
    }

    long long count(const std::string& table) { return std::get<std::int64_t>(scalar("select count(*) from " + table)); }
};

TEST_P(ConnectionTest, RunsTheCompanyListAsTheOriginalShowsIt)
{
    const auto r = rows("select /*PRG #4773*/ codigo_empresa, razao_social nome,\n"
                        "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
                        "from zelta_fis.empresa\n"
                        "where ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
                        "order by empresa.razao_social");
    ASSERT_EQ(r.size(), 1u);
    // Company 12 is refused by PERMISSAO_EMPRESA, leaving one row. TO_CHAR with '09' keeps a
    // leading blank for the sign, so 5 becomes " 05" and the text reads "( 05)".
    EXPECT_EQ(r[0][2], Value{std::string("( 05) Cinco Ltda")});
}

TEST_P(ConnectionTest, ReturnsColumnNamesUpperCaseUnlessQuotedAndDeclaredTypes)
{
    db->execute("create table zelta.t (d date, n number)");
    sql::Statement st = db->prepare("select d, n valor, d \"Data\", n + 1 from zelta.t");
    EXPECT_EQ(st.columnName(0), "D");
    EXPECT_EQ(st.columnName(1), "VALOR");
    EXPECT_EQ(st.columnName(2), "Data");
    EXPECT_EQ(st.columnDeclType(0), "DATE");
    EXPECT_EQ(st.columnDeclType(1), "NUMBER");
    EXPECT_EQ(st.columnDeclType(3), onServer() ? "NUMBER" : ""); // the server knows an expression's type

    // Dates are recognised through functions too: NVL of two dates and TRUNC plus a number both
    // still declare DATE, whereas TO_CHAR has no declared type on the embedded engine.
    sql::Statement clock = db->prepare("SELECT SYSDATE \"Data\", to_date('01/02/2024', 'DD/MM/YYYY') as d, "
                                       "nvl(sysdate, sysdate), to_char(sysdate), trunc(sysdate) + 1 amanha FROM DUAL");
    EXPECT_EQ(clock.columnDeclType(0), "DATE");
    EXPECT_EQ(clock.columnDeclType(1), "DATE");
    EXPECT_EQ(clock.columnDeclType(2), "DATE");
    EXPECT_EQ(clock.columnDeclType(3), onServer() ? "VARCHAR2" : "");
    EXPECT_EQ(clock.columnDeclType(4), "DATE");
    ASSERT_TRUE(clock.step());
    // Only the length is compared, 19 characters, which shows that the value carries its time of
    // day and not just the date.
    EXPECT_EQ(textOf(clock.column(0)).size(), std::string("2026-12-15 10:00:00").size());
}

TEST_P(ConnectionTest, DeletesWithoutFromAndCountsTheRows)
{
    db->execute("insert into zelta.clausula_in (chave, numero) values (1, 10);"
                "insert into zelta.clausula_in (chave, numero) values (1, 11);"
                "insert into zelta.clausula_in (chave, numero) values (2, 12)");
    sql::Statement st = db->prepare("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave");
    // Parameter names are reported in upper case however the statement spells them, and bind()
    // accepts any case, as the lower-case name below shows.
    EXPECT_EQ(st.parameterNames(), std::vector<std::string>{"CHAVE"});
    st.bind("chave", std::int64_t{1});
    // step() returns false because a DELETE yields no row, though it has run by then. The two rows
    // with key 1 are counted by changes(), and the row with key 2 remains.
    EXPECT_FALSE(st.step());
    EXPECT_EQ(st.changes(), 2);
    EXPECT_EQ(count("zelta.clausula_in"), 1);
}

TEST_P(ConnectionTest, CallsRoutinesWithoutParenthesesAndReadsNullsThroughNvl)
{
    serverScript("CREATE FUNCTION zelta.\"pkg_zelta.get_no_insert\"() RETURNS numeric LANGUAGE sql AS 'SELECT NULL::numeric';"
                 "CREATE FUNCTION zelta.\"pkg_zelta.get_no_update\"() RETURNS numeric LANGUAGE sql AS 'SELECT NULL::numeric';"
                 "CREATE FUNCTION zelta.\"pkg_zelta.get_no_delete\"() RETURNS numeric LANGUAGE sql AS 'SELECT 1::numeric'");
    // Both routines read the session value NO, which is set to null below, so NVL has a null to
    // replace with 0. GET_NO_DELETE returns 1 and shows that NVL leaves a real value alone.
    for (const char* name : {"GET_NO_INSERT", "GET_NO_UPDATE"})
        sql::registerFunction(std::string("ZELTA.PKG_ZELTA.") + name, 0,
                              [](sql::Connection& c, const std::vector<Value>&) { return c.sessionValue("NO"); });
    sql::registerFunction("ZELTA.PKG_ZELTA.GET_NO_DELETE", 0,
                          [](sql::Connection&, const std::vector<Value>&) { return Value{std::int64_t{1}}; });
    db->setSessionValue("NO", Value{});
    sql::Statement st = db->prepare("SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, "
                                    "NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
                                    "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnName(2), "NO_DELETE");
    EXPECT_EQ(st.column(0), Value{std::int64_t{0}});
    EXPECT_EQ(st.column(2), Value{std::int64_t{1}});
}

using NativeRoutines = TestDatabase;

TEST_F(NativeRoutines, AreFoundWhenRegisteredAfterTheConnectionOpened)
{
    // Preparing fails while the routine is unknown. The same connection accepts the same text once
    // it is registered, so a failed lookup must not be remembered.
    EXPECT_THROW(db->prepare("select zelta.mais_um(1) from dual"), sql::Error);
    sql::registerFunction("zelta.mais_um", 1, [](sql::Connection&, const std::vector<Value>& a) {
        return Value{std::get<std::int64_t>(a[0]) + 1};
    });
    EXPECT_EQ(scalar("select zelta.mais_um(1) from dual"), Value{std::int64_t{2}});
}

TEST_F(NativeRoutines, RegisteredAgainTakeEffectWhileAQueryIsOpen)
{
    // Two rows are needed, so that the open query has one step left after the routine is replaced.
    db->execute("CREATE TABLE ZELTA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER); INSERT INTO ZELTA_FIS.EMPRESA VALUES (5);"
                "INSERT INTO ZELTA_FIS.EMPRESA VALUES (12)");
    auto answer = [](std::int64_t v) {
        return [v](sql::Connection&, const std::vector<Value>&) { return Value{v}; };
    };
    sql::registerFunction("ZELTA.RESPOSTA", 0, answer(1));
    sql::Statement open = db->prepare("select zelta.resposta from zelta_fis.empresa");
    ASSERT_TRUE(open.step());
    EXPECT_EQ(open.column(0), Value{std::int64_t{1}});
    sql::registerFunction("ZELTA.RESPOSTA", 0, answer(2));
    EXPECT_EQ(scalar("select zelta.resposta from dual"), Value{std::int64_t{2}});
    // The statement was prepared and first stepped with answer 1, and its second row already gives
    // 2. Replacing a routine therefore affects queries in progress as well as new ones.
    ASSERT_TRUE(open.step());
    EXPECT_EQ(open.column(0), Value{std::int64_t{2}});
}

TEST_P(ConnectionTest, SequencesCountOnAndSurviveARollback)
{
    db->createSequence("ZELTA_MAT.SQ_PARAMETRO_MATERIAIS");
    const std::string next = "SELECT ZELTA_MAT.SQ_PARAMETRO_MATERIAIS.NEXTVAL SEQUENCIAL FROM DUAL";
    EXPECT_EQ(scalar(next), Value{std::int64_t{1}});
    db->begin();
    EXPECT_EQ(scalar(next), Value{std::int64_t{2}});
    // The 2 drawn in the transaction is not given back, so the next draw is 3 and a gap remains.
    db->rollback();
    EXPECT_EQ(scalar(next), Value{std::int64_t{3}});
    EXPECT_EQ(scalar("select zelta_mat.sq_parametro_materiais.currval from dual"), Value{std::int64_t{3}});
    // A sequence that was not created must raise an error rather than start counting from 1.
    try {
        scalar("SELECT ZELTA_MAT.SQ_NAO_EXISTE.NEXTVAL SEQUENCIAL FROM DUAL");
        FAIL();
    } catch (const sql::Error& e) {
        EXPECT_EQ(e.message(), onServer() ? "relation \"zelta_mat.sq_nao_existe\" does not exist"
                                          : "sequence ZELTA_MAT.SQ_NAO_EXISTE does not exist");
    }
}

// Draws `count` values on a session of its own, a moment apart as users press "Novo"
// (back to back, SQLite's busy wait, which is not fair, may starve one process for
// longer than any timeout). A failure ends the list with -1.
std::vector<long long> drawValues(const std::string& folder, const std::string& user, int count)
{
    std::vector<long long> values;
    try {
        // Opening the session here, after the fork, gives each process its own connection. An
        // SQLite connection must not be carried into a child process.
        auto session = sql::Connection::openFolder(folder, user);
        for (int i = 0; i < count; ++i) {
            // The statement lives for one draw and is released before the pause, so it holds
            // nothing open while the other process takes its turn.
            sql::Statement next = session->prepare("SELECT ZELTA_MAT.SQ_CONCORRIDA.NEXTVAL SEQUENCIAL FROM DUAL");
            next.step();
            values.push_back(std::get<std::int64_t>(next.column(0)));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } catch (const sql::Error& e) {
        ADD_FAILURE() << user << ": " << e.message() << " after " << values.size() << " values";
        values.push_back(-1);
    }
    return values;
}

// The child sends its values through a pipe and the parent merges them with its own. The parent
// draws before it reads, which works because 200 values of 8 bytes are 1600 bytes and fit in the
// pipe's buffer without blocking the child.
TEST_P(ConnectionTest, TwoProcessesDrawingTheSameSequenceNeverFailNorRepeat)
{
    if (GetParam() != sql::Engine::Sqlite) GTEST_SKIP() << "the server draws its own sequences";
    constexpr int kEach = 200;
    db->createSequence("ZELTA_MAT.SQ_CONCORRIDA");
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        const std::vector<long long> drawn = drawValues(folder(), "FILHO", kEach);
        const auto bytes = static_cast<ssize_t>(drawn.size() * sizeof(long long));
        // _exit skips destructors and exit handlers, so the child neither closes the database
        // connection inherited from the parent nor goes on running the test program. Its status
        // tells whether the whole list was written.
        _exit(write(channel[1], drawn.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 1);
    }
    // The parent has to close its copy of the writing end, or the read loop below would wait for
    // ever instead of meeting the end of the data.
    close(channel[1]);
    std::vector<long long> all = drawValues(folder(), "PAI", kEach);
    long long value = 0;
    while (read(channel[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) all.push_back(value);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ASSERT_EQ(all.size(), 2u * kEach) << "a draw failed in one of the processes";
    // Sorting puts equal values side by side, which is what adjacent_find needs to see a repeat.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a value was drawn twice";
    // Also catches a failure on the last draw: 199 values and the closing -1 still make 200, so
    // the size check passes, but -1 then sorts to the front.
    EXPECT_EQ(all.front(), 1);
}

// A block of a procedure call and a DELETE, sharing a bind; a failure anywhere leaves nothing behind.
class BlockTest : public ConnectionTest {
protected:
    void SetUp() override
    {
        ConnectionTest::SetUp();
        if (IsSkipped()) return;
        // The procedure has a lasting effect of its own, the row with key 99, so the tests can
        // tell whether it ran. The server version inserts the same row but sets no session value.
        sql::registerProcedure("ZELTA.PKG_ZELTA.SET_EMPRESA", 1, [](sql::Connection& c, const std::vector<Value>& a) {
            if (sql::isNull(a[0])) throw sql::Error("empresa não informada");
            c.execute("insert into zelta.clausula_in (chave, numero) values (99, 1)");
            c.setSessionValue("EMPRESA", a[0]);
            return Value{};
        });
        serverScript("CREATE FUNCTION zelta.\"pkg_zelta.set_empresa\"(e numeric) RETURNS void LANGUAGE plpgsql AS $$"
                     "BEGIN IF e IS NULL THEN RAISE EXCEPTION 'empresa não informada'; END IF;"
                     "  INSERT INTO zelta.clausula_in (chave, numero) VALUES (99, 1); END $$;"
                     "CREATE FUNCTION zelta.falha() RETURNS void LANGUAGE plpgsql AS $$"
                     "BEGIN RAISE EXCEPTION 'ORA-20001: falhou'; END $$");
        db->execute("insert into zelta.clausula_in (chave, numero) values (7, 1)");
    }

    // The parameter occurs twice in the block but is listed and bound once. changes() is 1
    // although the procedure inserts a row besides the one deleted, so the two are not added up.
    // The caller must pass 1 for the DELETE to match the seed row (7, 1).
    void runBlock(const Value& empresa)
    {
        sql::Statement st = db->prepare("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa);\n"
                                        "  DELETE zelta.clausula_in WHERE chave = 7 and numero = :empresa; END;");
        EXPECT_EQ(st.parameterNames(), std::vector<std::string>{"EMPRESA"});
        st.bind("EMPRESA", empresa);
        EXPECT_FALSE(st.step());
        EXPECT_EQ(st.changes(), 1);
    }
};

TEST_P(BlockTest, RunsItsPartsInOrder)
{
    // Passed as a double, which still equals the stored number 1 in the DELETE and reaches the
    // session value unchanged as 1.0.
    runBlock(Value{1.0});
    if (!onServer()) {
        EXPECT_EQ(db->sessionValue("EMPRESA"), Value{1.0});
    }
    EXPECT_EQ(scalar("select count(*) from zelta.clausula_in where chave = 7"), Value{std::int64_t{0}});
    EXPECT_EQ(scalar("select count(*) from zelta.clausula_in where chave = 99"), Value{std::int64_t{1}});
}

TEST_P(BlockTest, LeavesNoPartialEffectInsideOrOutsideATransaction)
{
    sql::registerProcedure("ZELTA.FALHA", 0, [](sql::Connection&, const std::vector<Value>&) -> Value {
        throw sql::Error("ORA-20001: falhou");
    });
    // The failing call comes last, when the DELETE and the first procedure have already done their
    // work, so there is something to undo.
    const std::string block = "BEGIN DELETE zelta.clausula_in; ZELTA.PKG_ZELTA.SET_EMPRESA(1); ZELTA.FALHA; END;";
    for (const bool inTransaction : {false, true}) {
        if (inTransaction) db->begin();
        try {
            db->execute(block);
            FAIL();
        } catch (const sql::Error& e) {
            EXPECT_EQ(e.message(), "ORA-20001: falhou");
            // The error names the whole block and not the single part that failed.
            EXPECT_EQ(e.statement(), block);
        }
        // A failed block must leave the caller's transaction as it was: still open if it had been
        // begun, and none left behind otherwise.
        EXPECT_EQ(db->inTransaction(), inTransaction);
        EXPECT_EQ(count("zelta.clausula_in"), 1);
        if (inTransaction) db->commit();
    }
}

TEST_P(ConnectionTest, ReadsEmptyTextAsNullAndComparesCaseSensitively)
{
    db->execute("create table zelta.zelta_session (name varchar2(40), c_value varchar2(40), n_value number);"
                "insert into zelta.zelta_session values ('*BDE*USER NAME', 'ana', 1);"
                "insert into zelta.zelta_session values ('*bde*other', 'x', 2);"
                "insert into zelta.zelta_session values ('XBDE*', 'y', 3)");
    // One of the three rows matches. The star is an ordinary character in LIKE, which rules out
    // XBDE*, and the comparison respects case, which rules out *bde*other.
    EXPECT_EQ(rows("select * from zelta.zelta_session where name like '*BDE*%' order by n_value").size(), 1u);
    // An empty string bound as a parameter counts as null, as in Oracle.
    EXPECT_EQ(scalar("select count(*) from dual where :v is null", {{"v", std::string()}}), Value{std::int64_t{1}});
    EXPECT_EQ(scalar("select count(*) from dual where 'a' = 'A'"), Value{std::int64_t{0}});
}

// The lookups select ROWID and search any column with UPPER(column) LIKE, numbers included.
TEST_P(ConnectionTest, ReadsRowIdsAndMatchesNumbersWithLike)
{
    sql::Statement st = db->prepare("select * from (select codigo_empresa, rowid from zelta_fis.empresa) "
                                    "where codigo_empresa like :p order by 1");
    st.bind("p", std::string("%"));
    // The inner query's ROWID keeps its name when the outer query selects it with a star.
    EXPECT_EQ(st.columnName(1), "ROWID");
    std::vector<std::string> rowIds;
    while (st.step())
        rowIds.push_back(textOf(st.column(1)));
    ASSERT_EQ(rowIds.size(), 2u);
    EXPECT_FALSE(rowIds[0].empty());
    EXPECT_NE(rowIds[0], rowIds[1]);
    // The number is compared as text, so 12 matches '1%' and 5 does not.
    EXPECT_EQ(scalar("select count(*) from zelta_fis.empresa where upper(codigo_empresa) like '1%'"), Value{std::int64_t{1}});
}

// The server settles some parameter types only from the values bound: trying the text
// first must not abort the transaction it runs in.
TEST_P(ConnectionTest, ParametersTypedByTheirValuesKeepTheOpenTransaction)
{
    db->begin();
    db->execute("INSERT INTO ZELTA_FIS.EMPRESA VALUES (7, 'Sete')");
    // The fixture's two companies and the one just inserted make 3. The parameter appears only in
    // an IS NOT NULL test, so nothing in the statement tells its type.
    EXPECT_EQ(scalar("select count(*) from zelta_fis.empresa where :c is not null", {{"c", 1.0}}), Value{std::int64_t{3}});
    db->commit();
    // Repeated after the commit, because an aborted transaction would have lost the inserted
    // company.
    EXPECT_EQ(count("zelta_fis.empresa"), 3);
}

TEST_P(ConnectionTest, PassesTheRolePasswordToTheRoleProcedureAndNeverShowsIt)
{
    std::vector<Value> received;
    // SET ROLE is carried out as a call to this procedure, with the role as first argument and the
    // password as second.
    sql::registerProcedure(sql::kSetRoleProcedure, 2, [&](sql::Connection&, const std::vector<Value>& a) -> Value {
        received = a;
        if (a[1] != Value{std::string("CERTA123")}) throw sql::Error("ORA-01979: missing or invalid password for role 'ZELTA_USER'");
        return Value{};
    });
    serverScript("CREATE FUNCTION sys.\"dbms_session.set_role\"(r text, p text) RETURNS void LANGUAGE plpgsql AS $$"
                 "BEGIN IF p IS DISTINCT FROM 'CERTA123' THEN "
                 "RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', r; END IF; END $$");
    db->execute("SET ROLE ZELTA_USER IDENTIFIED BY CERTA123");
    // On the server its own function is called instead, so received stays empty there.
    if (!onServer()) {
        EXPECT_EQ(received, (std::vector<Value>{std::string("ZELTA_USER"), std::string("CERTA123")}));
    }
    try {
        db->execute("SET ROLE ZELTA_USER IDENTIFIED BY ERRADA456");
        FAIL();
    } catch (const sql::Error& e) {
        // The failing statement contains the password and errors normally quote their statement,
        // so what() has to leave it out while keeping the database's message.
        EXPECT_EQ(std::string(e.what()).find("ERRADA456"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("ORA-01979"), std::string::npos) << e.what();
    }
}

// Each query reads its own rows as if it had run alone, also after one that fails or
// one whose parameter types the server takes from the values; a statement that is
// not a query simply runs on its first step.
TEST_P(ConnectionTest, IndependentQueriesStartedTogetherEachReadTheirOwnRows)
{
    sql::Statement byCode = db->prepare("select razao_social from zelta_fis.empresa where codigo_empresa = :codigo");
    sql::Statement typedByValue = db->prepare("select :texto || 'x' from dual");
    sql::Statement failing = db->prepare("select to_number(razao_social) from zelta_fis.empresa");
    sql::Statement counting = db->prepare("select count(*) from zelta_fis.empresa");
    sql::Statement writing = db->prepare("insert into zelta.clausula_in (chave, numero) values (9, 9)");
    byCode.bind("codigo", std::int64_t{12});
    typedByValue.bind("texto", std::string("a"));
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside one");
        if (inTransaction)
            db->begin();
        db->startTogether({&byCode, &typedByValue, &counting, &failing, &writing});
        ASSERT_TRUE(byCode.step());
        EXPECT_EQ(byCode.column(0), Value{std::string("Doze SA")});
        EXPECT_FALSE(byCode.step());
        ASSERT_TRUE(typedByValue.step());
        EXPECT_EQ(typedByValue.column(0), Value{std::string("ax")});
        ASSERT_TRUE(counting.step());
        EXPECT_EQ(counting.column(0), Value{std::int64_t{2}});
        EXPECT_THROW(while (failing.step()) {}, sql::Error);
        if (inTransaction) {
            db->rollback(); // a failed statement spoils a server's transaction, as it would alone
            break;
        }
        EXPECT_FALSE(writing.step());
        EXPECT_EQ(writing.changes(), 1);
        for (sql::Statement* s : {&byCode, &typedByValue, &counting, &failing, &writing})
            s->reset();
    }
    EXPECT_EQ(count("zelta.clausula_in"), 1);
}

// A connection lost while queries sent together run inside a transaction loses the
// transaction: the save is reported as not completed, never carried on outside it.
TEST_P(ConnectionTest, AConnectionLostAmongQueriesStartedTogetherInATransactionIsReported)
{
    if (!onServer())
        GTEST_SKIP() << "a server's connection";
    sql::registerFunction("ZELTA.CORTA_UMA_VEZ", 0, [](sql::Connection&, const std::vector<Value>&) {
        return Value{std::int64_t{2}};
    });
    serverScript("CREATE SEQUENCE zelta.corte_unico; "
                 "CREATE FUNCTION zelta.corta_uma_vez() RETURNS integer LANGUAGE plpgsql AS $$ BEGIN "
                 "IF nextval('zelta.corte_unico') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
                 "RETURN 2; END $$");
    sql::Statement first = db->prepare("select count(*) from zelta.clausula_in");
    sql::Statement cut = db->prepare("select zelta.corta_uma_vez() from dual");
    sql::Statement third = db->prepare("select 3 from dual");
    db->begin();
    db->execute("insert into zelta.clausula_in (chave) values (7)");
    try {
        db->startTogether({&first, &cut, &third});
        for (sql::Statement* statement : {&first, &cut, &third})
            while (statement->step()) {
            }
        ADD_FAILURE() << "the transaction's loss went unnoticed";
    } catch (const sql::Error& e) {
        EXPECT_EQ(e.kind(), sql::ErrorKind::SaveNotCompleted) << e.what();
    }
    db->rollback();
    EXPECT_EQ(count("zelta.clausula_in"), 0);
}

// A rollback that finds the connection gone ends the lost transaction: nothing of it
// is stored, and the session carries on at its next statement on a new connection.
TEST_P(ConnectionTest, ARollbackThatFindsTheConnectionGoneEndsTheLostTransaction)
{
    if (!onServer())
        GTEST_SKIP() << "a server's connection";
    db->begin();
    db->execute("insert into zelta.clausula_in (chave) values (7)");
    const auto pid = std::get<std::int64_t>(scalar("select pg_backend_pid() from dual"));
    serverScript("SELECT pg_terminate_backend(" + std::to_string(pid) + ")");
    EXPECT_NO_THROW(db->rollback());
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count("zelta.clausula_in"), 0);
}

// A server gets savepoints and BEGIN with the statement that follows them; they keep
// their meaning, and a savepoint outside a transaction opens one that its release closes.
TEST_P(ConnectionTest, SavepointsKeepTheirMeaningWhenTheyTravelWithTheNextStatement)
{
    const auto insert = [&](int key) { db->execute("insert into zelta.clausula_in (chave) values (" + std::to_string(key) + ")"); };
    db->begin();
    insert(1);
    db->execute("SAVEPOINT A");
    insert(2);
    db->execute("ROLLBACK TO SAVEPOINT A");
    db->execute("SAVEPOINT B");
    insert(3);
    db->execute("RELEASE SAVEPOINT B");
    db->commit();
    db->execute("SAVEPOINT C");
    EXPECT_TRUE(db->inTransaction());
    insert(4);
    db->execute("RELEASE SAVEPOINT C");
    EXPECT_FALSE(db->inTransaction());
    db->begin();
    db->rollback();
    EXPECT_EQ(rows("select chave from zelta.clausula_in order by chave"),
              (std::vector<std::vector<Value>>{{Value{std::int64_t{1}}}, {Value{std::int64_t{3}}}, {Value{std::int64_t{4}}}}));
}

TEST_P(ConnectionTest, ReportsBadInputWithTheStatement)
{
    struct Case {
        std::function<void()> act;
        std::string message;
        std::string statement;
        std::string serverMessage; // the server's own text, where it differs
    };
    const std::string malformed = "select from where zelta.clausula_in";
    const std::string bound = "select * from zelta.clausula_in where chave = :chave";
    const std::vector<Case> cases = {
        // A server checks a statement when it first describes or runs it.
        {[&] { db->prepare(malformed).step(); }, "near \"FROM\": syntax error", malformed, "syntax error at or near \"where\""},
        {[&] { db->prepare("select zelta.pkg.nada(1) from dual"); }, "unknown routine ZELTA.PKG.NADA near 'zelta' at position 8",
         "select zelta.pkg.nada(1) from dual", {}},
        {[&] { db->prepare(bound).step(); }, "missing parameter :CHAVE", bound, {}},
        {[&] { db->prepare(bound).bind("numero", std::int64_t{1}); }, "unknown parameter :NUMERO", bound, {}},
        {[&] { db->prepare("select x from zelta.nao_existe").step(); }, "no such table: ZELTA.NAO_EXISTE",
         "select x from zelta.nao_existe", "relation \"zelta.nao_existe\" does not exist"},
        {[&] { db->execute("select to_number('x') from dual"); }, "ORA-01722: invalid number",
         "select to_number('x') from dual", {}},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.statement;
        } catch (const sql::Error& e) {
            EXPECT_EQ(e.message(), onServer() && !c.serverMessage.empty() ? c.serverMessage : c.message);
            EXPECT_EQ(e.statement(), c.statement);
        }
    }
}

TEST(Connection, StaysOpenWhileAStatementUsesIt)
{
    auto first = sql::Connection::open(":memory:", {}, "u");
    auto second = sql::Connection::open(":memory:", {}, "u");
    sql::Statement st = first->prepare("select 1 from sqlite_master");
    // Drops the test's own handle. The statement must keep the connection alive by itself, or the
    // step below would run on a closed database. A new database has an empty sqlite_master, hence
    // no row.
    first.reset();
    ASSERT_FALSE(st.step());
    st = second->prepare("select user from sqlite_master"); // gives the old statement back before its connection goes
    second.reset();
    EXPECT_EQ(st.columnName(0), "USER()");
}

TEST(Connection, RefusesMoreSchemasThanTheEngineAttachesAndMissingFolders)
{
    const std::vector<sql::Schema> ten(10, sql::Schema{"S", ":memory:"});
    // Ten schemas in one call are already too many and must raise an error instead of being partly
    // attached.
    EXPECT_THROW(sql::Connection::open(":memory:", ten, "u"), sql::Error);
    // A missing folder is an error too; it is not created.
    EXPECT_THROW(sql::Connection::openFolder("/nonexistent/zelta", "u"), sql::Error);
}

// A parameterised suite runs only when instantiated, and BlockTest does not inherit this from
// ConnectionTest, so each has its own line.
INSTANTIATE_TEST_SUITE_P(Engines, ConnectionTest, ::testing::ValuesIn(test_engines::all()), test_engines::name);
INSTANTIATE_TEST_SUITE_P(Engines, BlockTest, ::testing::ValuesIn(test_engines::all()), test_engines::name);

} // namespace
