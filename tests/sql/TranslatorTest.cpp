#include "platform/sql/Error.h"
#include "platform/sql/Translator.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The routines these statements call, as the suite registers them.
std::shared_ptr<const sql::Routine> catalog(const std::string& name)
{
    // Keys are full names in upper case. The number is the argument count a call must match: one
    // argument for ZELTA.PERMISSAO_EMPRESA makes a call with two fail. With -1 the four-argument
    // call in the block cases is accepted.
    static const std::map<std::string, std::pair<sql::RoutineKind, int>> known = {
        {"ZELTA.PKG_ZELTA.GET_NO_INSERT", {sql::RoutineKind::Function, 0}},
        {"ZELTA.PKG_ZELTA.GET_NO_UPDATE", {sql::RoutineKind::Function, 0}},
        {"ZELTA.PKG_ZELTA.GET_NO_DELETE", {sql::RoutineKind::Function, 0}},
        {"ZELTA.PERMISSAO_EMPRESA", {sql::RoutineKind::Function, 1}},
        {"ZELTA.CONVERTE_NUMERO_EM_HORAS", {sql::RoutineKind::Function, 1}},
        {"ZELTA.PKG_ZELTA.SET_EMPRESA", {sql::RoutineKind::Procedure, 1}},
        {"ZELTA.SET_NLS_PARAMETERS", {sql::RoutineKind::Procedure, 0}},
        {"ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO", {sql::RoutineKind::Procedure, -1}},
        {"SYS.DBMS_SESSION.SET_ROLE", {sql::RoutineKind::Procedure, 2}},
    };
    // The match is exact, so lower-case calls in the statements are found only because the
    // translator asks with the upper-case name.
    auto it = known.find(name);
    // A null result means "not a routine". A dotted name with arguments is then refused as
    // unknown, while zelta_fis.empresa.razao_social, which has none, stays a column.
    if (it == known.end()) return nullptr;
    return std::make_shared<const sql::Routine>(sql::Routine{name, it->second.first, it->second.second, {}});
}

// Built during static initialisation. The map inside catalog() is a local static, so it is ready
// whenever it is first asked for. Without a target argument the output is SQLite's.
const sql::Translator translator(catalog);

// One input and the statements expected from it, in execution order. An empty list is a valid
// result: "begin null; end;" leaves nothing to run.
struct Case {
    const char* oracle;
    std::vector<std::string> sqlite;
};

class Translates : public ::testing::TestWithParam<Case> {};

TEST_P(Translates, ToWhatSqliteRuns)
{
    // The whole list is compared, so the number of statements, their letter case and their spacing
    // all count. A refusal throws and fails the case too.
    EXPECT_EQ(translator.translate(GetParam().oracle).statements, GetParam().sqlite);
}

// Unquoted words come out in upper case and the source's spacing is kept, hence "ORA_MUL(B , 2)"
// but "ORA_DIV(1,24)". Concatenation and + are taken left to right: n || 1 + 2 with n = 5 first
// joins '51' and then adds 2, giving 53. Padding applies only between two bare literals: 'a' grows
// to 'a ' to match its partner, but 'b' stays as it is because the other side is a concatenation.
INSTANTIATE_TEST_SUITE_P(
    Rules, Translates,
    ::testing::Values(
        // Statements of the plug-in, as written.
        Case{"select '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social from zelta_fis.empresa",
             {"SELECT CONCAT('(',TO_CHAR(CODIGO_EMPRESA,'09'),') ',RAZAO_SOCIAL) RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA"}},
        Case{"SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
             "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL",
             {"SELECT NVL(\"ZELTA.PKG_ZELTA.GET_NO_INSERT\"(),0) NO_INSERT, NVL(\"ZELTA.PKG_ZELTA.GET_NO_UPDATE\"(),0) "
              "NO_UPDATE, NVL(\"ZELTA.PKG_ZELTA.GET_NO_DELETE\"(),0) NO_DELETE FROM DUAL"}},
        Case{"DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave", {"DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE"}},
        Case{"delete from t where a = 1", {"DELETE FROM T WHERE A = 1"}},
        Case{"SELECT ZELTA_MAT.SQ_PARAMETRO_MATERIAIS.NEXTVAL SEQUENCIAL FROM DUAL",
             {"SELECT NEXTVAL('ZELTA_MAT.SQ_PARAMETRO_MATERIAIS') SEQUENCIAL FROM DUAL"}},
        Case{"select sq_x.currval from dual", {"SELECT CURRVAL('SQ_X') FROM DUAL"}},
        Case{"select /*PRG #4773*/ codigo_empresa from zelta_fis.empresa where "
             "ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1 order by empresa.razao_social",
             {"SELECT /*PRG #4773*/ CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA WHERE "
              "\"ZELTA.PERMISSAO_EMPRESA\"(EMPRESA.CODIGO_EMPRESA)=1 ORDER BY EMPRESA.RAZAO_SOCIAL"}},
        Case{"SELECT substr(ZELTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_RESERVA),1,10) d FROM zelta_mat.parametro_materiais P",
             {"SELECT SUBSTR(\"ZELTA.CONVERTE_NUMERO_EM_HORAS\"(P.HR_EXECUCAO_RESERVA),1,10) D FROM "
              "ZELTA_MAT.PARAMETRO_MATERIAIS P"}},
        // schema.table.column is a column, not a routine.
        Case{"select zelta_fis.empresa.razao_social from zelta_fis.empresa",
             {"SELECT ZELTA_FIS.EMPRESA.RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA"}},
        Case{"SELECT SYSDATE \"Data\", user FROM DUAL", {"SELECT SYSDATE() \"Data\", USER() FROM DUAL"}},
        Case{"select name \"Usuário\", user# \"Código\" from sys.user$ where privs.grantee# = user$.user#",
             {"SELECT NAME \"Usuário\", \"USER#\" \"Código\" FROM SYS.\"USER$\" WHERE PRIVS.\"GRANTEE#\" = "
              "\"USER$\".\"USER#\""}},
        // Literals, comments and quoted names are left alone; '' is NULL.
        Case{"select 'BEGIN; DELETE x', 'a''b || c', '' v from dual where x = '' -- nvl(y) || z\n",
             {"SELECT 'BEGIN; DELETE x', 'a''b || c', NULL V FROM DUAL WHERE X = NULL -- nvl(y) || z\n"}},
        Case{"select a \"Código da a\" /* zelta.nope(1) || x */ from t",
             {"SELECT A \"Código da a\" /* zelta.nope(1) || x */ FROM T"}},
        // || takes * and / into its operands, and leaves + and - outside.
        Case{"select a || b * 2 || -c, (x||y) || f(z||w), n || 1 + 2 from t",
             {"SELECT CONCAT(A , ORA_MUL(B , 2) , -C), CONCAT((CONCAT(X,Y)) , F(CONCAT(Z,W))), ORA_ADD(CONCAT(N , 1) , 2) FROM T"}},
        Case{"select case when a = 1 then 'x' end || t.b || :p from t",
             {"SELECT CONCAT(CASE WHEN A = 1 THEN 'x' END , T.B , :P) FROM T"}},
        Case{"insert into zelta.t(a, b) select zelta.sq.nextval, :b from dual",
             {"INSERT INTO ZELTA.T(A, B) SELECT NEXTVAL('ZELTA.SQ'), :B FROM DUAL"}},
        Case{"select a from t minus select a from u", {"SELECT A FROM T EXCEPT SELECT A FROM U"}},
        // Arithmetic runs the engine's operators, which know dates and divide exactly.
        Case{"select sysdate - 1, a + 1, 1 + 2 * 3, 7 / 2 from t where d > trunc(sysdate) - :n",
             {"SELECT ORA_SUB(SYSDATE() , 1), ORA_ADD(A , 1), ORA_ADD(1 , ORA_MUL(2 , 3)), ORA_DIV(7 , 2) FROM T WHERE D > "
              "ORA_SUB(TRUNC(SYSDATE()) , :N)"}},
        Case{"select a / 2 || b, x || y + 1, a - b - c, 97 + i % 26 from t",
             {"SELECT CONCAT(ORA_DIV(A , 2) , B), ORA_ADD(CONCAT(X , Y) , 1), ORA_SUB(ORA_SUB(A , B) , C), "
              "ORA_ADD(97 , I % 26) FROM T"}},
        Case{"update t set d = sysdate + 1/24 where n = (select max(n) from t) - 1",
             {"UPDATE T SET D = ORA_ADD(SYSDATE() , ORA_DIV(1,24)) WHERE N = ORA_SUB((SELECT MAX(N) FROM T) , 1)"}},
        // Two text literals compare blank-padded; integers beyond 64 bits keep their digits as text.
        Case{"select 1 from t where 'a ' = 'a' and 'b' <> 'b  ' || x",
             {"SELECT 1 FROM T WHERE 'a ' = 'a ' AND 'b' <> CONCAT('b  ' , X)"}},
        Case{"select 12345678901234567890, 9223372036854775807 from t",
             {"SELECT '12345678901234567890', 9223372036854775807 FROM T"}},
        Case{"SELECT 1 FROM DUAL ;\n", {"SELECT 1 FROM DUAL "}},
        // Blocks: one statement per part, binds keep their names.
        Case{"BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); DELETE zelta.clausula_in WHERE chave = :chave; END;",
             {"SELECT \"ZELTA.PKG_ZELTA.SET_EMPRESA\"(:EMPRESA)", "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE"}},
        Case{"BEGIN ZELTA.SET_NLS_PARAMETERS; END;", {"SELECT \"ZELTA.SET_NLS_PARAMETERS\"()"}},
        Case{"  BEGIN\n     ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job ,     to_date( '15/12/2026 10:00:00', "
             "'dd-mm-yyyy hh24:mi:ss'), ' sysdate + 1', :p_what); \n  END;",
             {"SELECT \"ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO\"(:JOB ,     TO_DATE( '15/12/2026 10:00:00', "
              "'dd-mm-yyyy hh24:mi:ss'), ' sysdate + 1', :P_WHAT)"}},
        Case{"begin null; end;", {}}));

// The server computes with its own operators and writes dates as ISO text; only what
// it does otherwise than the original engine is spelled out.
TEST(Translator, WritesTheServersOwnDateAndNumberArithmetic)
{
    // Same catalog, other target. Here words keep the letter case they were written in, while bind
    // names still become upper case, so "select" and ":A" appear side by side.
    const sql::Translator server(catalog, sql::postgresTarget());
    // Taken from the target instead of being spelled out, so the expected text follows whatever
    // clock expression the target uses.
    const std::string clock = sql::postgresTarget().sysdate();
    // CONCAT skips NULL operands where PostgreSQL's || would turn the whole result NULL. If every
    // operand is NULL it returns '', which NULLIF turns back into the NULL that Oracle gives.
    // Dates get an explicit format, also in a to_char that names none.
    EXPECT_EQ(server.translate("select 'Em ' || sysdate || 'x', to_char(to_date(:a)) from dual").statements,
              std::vector<std::string>{"select NULLIF(CONCAT('Em ' , TO_CHAR(" + clock +
                                       ", 'DD/MM/YYYY HH24:MI:SS') , 'x'), ''), to_char(to_date(:A), "
                                       "'DD/MM/YYYY HH24:MI:SS') from dual"});
    // A number added to a date counts days, so it multiplies a one-day interval: 1/24 is one hour.
    // The cast to NUMERIC is needed because integer division would make 1/24 zero. The difference
    // of two dates is seconds over 86400: 36 hours are 129600 seconds, or 1.5 days. Where no
    // operand is known to be a date, as in a * 2 - b, the expression is left alone.
    EXPECT_EQ(server.translate("select to_date(:a) + 1/24, 2 + to_date(:b), to_date(:a) - to_date(:b), a * 2 - b from t")
                  .statements,
              std::vector<std::string>{
                  "select CAST(CAST(to_date(:A)  AS TIMESTAMP) + INTERVAL '1 day' * ( (CAST(1 AS NUMERIC) / 24)) AS oracle.date), "
                  "CAST(INTERVAL '1 day' * (2 ) + CAST( to_date(:B) AS TIMESTAMP) AS oracle.date), "
                  "(EXTRACT(EPOCH FROM CAST(to_date(:A)  AS TIMESTAMP) - CAST( to_date(:B) AS TIMESTAMP)) / 86400), "
                  "a * 2 - b from t"});
}

// The server wants a name for every subquery in FROM (one the statement names keeps
// it); a table lock is the server's, where the embedded engine holds the whole file.
TEST(Translator, NamesTheServersUnnamedSubqueriesAndKeepsItsTableLocks)
{
    const sql::Translator server(catalog, sql::postgresTarget());
    EXPECT_EQ(server.translate("select * from (select a from t) where a = 1").statements,
              std::vector<std::string>{"select * from (select a from t) ZELTA_SUBQUERY_1 where a = 1"});
    // The counter moves only for subqueries that lack a name: x keeps its own, so the second
    // subquery still gets number 1.
    EXPECT_EQ(server.translate("select * from (select a from t) x join (select b from u) on 1 = 1").statements,
              std::vector<std::string>{"select * from (select a from t) x join (select b from u) ZELTA_SUBQUERY_1 on 1 = 1"});
    // The quoted "Q" is written as a bare q, which PostgreSQL matches with Q or q elsewhere in the
    // statement, since it folds unquoted names to lower case.
    EXPECT_EQ(server.translate("select * from (select a from (select a from t)) \"Q\" order by 1").statements,
              std::vector<std::string>{"select * from (select a from (select a from t) ZELTA_SUBQUERY_1) q order by 1"});
    EXPECT_EQ(server.translate("lock table zelta_mat.t in exclusive mode").statements,
              std::vector<std::string>{"lock table zelta_mat.t in exclusive mode"});
    // The embedded engine gets an empty list, not an error, so a caller must accept a translation
    // with nothing to execute.
    EXPECT_TRUE(translator.translate("LOCK TABLE ZELTA_MAT.T IN EXCLUSIVE MODE").statements.empty());
    EXPECT_EQ(translator.translate("select * from (select a from t)").statements,
              std::vector<std::string>{"SELECT * FROM (SELECT A FROM T)"});
}

// The server has no ROWID and takes only texts in LIKE, UPPER and LOWER; the embedded engine has both.
TEST(Translator, GivesTheServerARowIdAndTextWhereTheOriginalReadsAnyValueAsText)
{
    const sql::Translator server(catalog, sql::postgresTarget());
    // A bare rowid in a select list is given the alias ROWID, because the server would otherwise
    // name the column ctid. An alias already present is kept, and inside nvl() none is added, as
    // an alias is not allowed there.
    EXPECT_EQ(server.translate("select a \"Código\", rowid, x.rowid r, nvl(a, rowid) from t x").statements,
              std::vector<std::string>{"select a \"Código\", CAST(ctid AS TEXT) AS ROWID, CAST(x.ctid AS TEXT) r, "
                                       "nvl(a, CAST(ctid AS TEXT)) from t x"});
    // The cast wraps the complete left operand: n * 2 becomes CAST(n * 2 AS TEXT), not a cast of
    // the 2. A date goes through TO_CHAR instead, so that '01%' matches the day in DD/MM/YYYY.
    // Results of upper() and of a concatenation are text already and get no further cast.
    EXPECT_EQ(server.translate("select * from (select distinct rowid from t) where n like :p and n * 2 not like '4%'"
                               " and to_date(:d) like '01%' and upper(n) like :p and a || b like :p and lower(:d) = 'x'")
                  .statements,
              std::vector<std::string>{
                  "select * from (select distinct CAST(ctid AS TEXT) AS ROWID from t) ZELTA_SUBQUERY_1 where "
                  "CAST(n AS TEXT) like :P and CAST(n * 2 AS TEXT) not like '4%' and "
                  "TO_CHAR(to_date(:D), 'DD/MM/YYYY HH24:MI:SS') like '01%' and upper(CAST(n AS TEXT)) like :P and "
                  "NULLIF(CONCAT(a , b), '') like :P and lower(CAST(:D AS TEXT)) = 'x'"});
    EXPECT_EQ(translator.translate("select rowid, t.rowid from t where n like :p").statements,
              std::vector<std::string>{"SELECT ROWID, T.ROWID FROM T WHERE N LIKE :P"});
}

TEST(Translator, ListsParametersOnceInOrderOfAppearance)
{
    // The input is only a fragment starting at "where", which the translator accepts.
    // :codigo_familia occurs twice but is listed once, at its first position, and :Codigo_Grupo is
    // listed in upper case.
    const auto t = translator.translate(" where m.codigo_familia = decode(:codigo_familia,0,m.codigo_familia,"
                                        ":codigo_familia) and m.codigo_grupo = :Codigo_Grupo");
    EXPECT_EQ(t.parameters, (std::vector<std::string>{"CODIGO_FAMILIA", "CODIGO_GRUPO"}));
}

TEST(Translator, MarksBlocksAndSecrets)
{
    EXPECT_TRUE(translator.translate("BEGIN ZELTA.SET_NLS_PARAMETERS; END;").block);
    EXPECT_FALSE(translator.translate("SELECT 1 FROM DUAL").block);

    // The password is a value the statement binds itself, never part of a text.
    const std::string call = "SELECT \"SYS.DBMS_SESSION.SET_ROLE\"('ZELTA_USER', :ROLE_PASSWORD)";
    for (const auto& [text, password] : std::vector<std::pair<std::string, std::string>>{
             {"SET ROLE ZELTA_USER IDENTIFIED BY Abc123XYZ", "Abc123XYZ"},
             {"set role zelta_user identified by 9A8B7C;", "9A8B7C"}}) {
        const auto role = translator.translate(text);
        EXPECT_TRUE(role.hasSecret);
        EXPECT_EQ(role.statements, std::vector<std::string>{call});
        EXPECT_EQ(role.sqliteText, call);
        EXPECT_EQ(role.parameters, std::vector<std::string>{"ROLE_PASSWORD"});
        EXPECT_EQ(role.carriedValues, std::vector<std::string>{password});
    }
    const auto withoutPassword = translator.translate("SET ROLE ZELTA_USER");
    EXPECT_EQ(withoutPassword.statements,
              std::vector<std::string>{"SELECT \"SYS.DBMS_SESSION.SET_ROLE\"('ZELTA_USER', NULL)"});
    EXPECT_TRUE(withoutPassword.carriedValues.empty());
}

struct Refusal {
    const char* oracle;
    const char* expected; // part of the message
};

class Refuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refuses, WithTheOffendingTokenAndPosition)
{
    try {
        translator.translate(GetParam().oracle);
        // FAIL records the failure and returns from the test, so a statement that is wrongly
        // accepted never reaches the checks in the handler.
        FAIL() << "translated: " << GetParam().oracle;
    } catch (const sql::Error& e) {
        // Only a part of the message has to match, which lets a case leave out the token and
        // position when they are not its subject.
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
        // The error carries the statement exactly as it was passed in, not the upper-cased form,
        // so positions in the message can be applied to it.
        EXPECT_EQ(e.statement(), GetParam().oracle);
    }
}

// Positions count from 1: in "select 'abc from dual" the quote is the eighth character. Tokens are
// quoted as typed, while routine names appear in upper case. x + a || b is refused because its
// grouping changes the value: with 1, 2 and 3, (1 + 2) || 3 is '33' but 1 + (2 || 3) is 24. A
// semicolon is an error only when another statement follows it.
INSTANTIATE_TEST_SUITE_P(
    BadInput, Refuses,
    ::testing::Values(
        Refusal{"select l.a from l, g where l.seq(+) = g.seq",
                "outer-join operator (+) is not supported; write the join with LEFT JOIN near '(' at position 33"},
        Refusal{"select zelta.pkg_zelta.nope(1) from dual", "unknown routine ZELTA.PKG_ZELTA.NOPE near 'zelta' at position 8"},
        Refusal{"select zelta.permissao_empresa(1, 2) from dual", "ZELTA.PERMISSAO_EMPRESA takes 1 argument(s), not 2"},
        Refusal{"select 1 from dual; delete t", "only one statement is allowed; found a second one near ';' at position 19"},
        Refusal{"select 'abc from dual", "unterminated string at position 8"},
        Refusal{"select \"abc from dual", "unterminated quoted name at position 8"},
        Refusal{"select 1 /* from dual", "unterminated comment at position 10"},
        Refusal{"select a || from t", "missing operand after || near '||' at position 10"},
        Refusal{"select || a from t", "missing operand before || near '||' at position 8"},
        Refusal{"select x + a || b from t", "ambiguous; add parentheses near '+' at position 10"},
        Refusal{"select x || (a from t", "unbalanced parenthesis near '(' at position 13"},
        Refusal{"BEGIN zelta.nao_existe(1); END;", "unknown procedure ZELTA.NAO_EXISTE"},
        Refusal{"BEGIN zelta.permissao_empresa(1); END;", "ZELTA.PERMISSAO_EMPRESA is a function, not a procedure"},
        Refusal{"select zelta.set_nls_parameters from dual", "ZELTA.SET_NLS_PARAMETERS is a procedure, not a function"},
        Refusal{"BEGIN x := 1; END;", "a block may hold only procedure calls, INSERT, UPDATE and DELETE near 'x'"},
        Refusal{"BEGIN ZELTA.SET_NLS_PARAMETERS;", "a BEGIN block must finish with END"},
        Refusal{"select a ` b from t", "unexpected character '`' at position 10"},
        Refusal{"select sysdate + sysdate from dual",
                "a date cannot be added to a date: sysdate + sysdate near '+' at position 16"},
        Refusal{"select 1 - trunc(sysdate) from dual",
                "a date cannot be subtracted from a number: 1 - trunc(sysdate) near '-' at position 10"},
        Refusal{"select a from t where to_date(:d) * 2 > 1",
                "a date cannot be multiplied or divided: to_date(:d) * 2 near '*' at position 35"},
        Refusal{"select -sysdate from dual", "a date cannot take a sign: -sysdate near '-' at position 8"},
        Refusal{"   ", "empty statement"}));

TEST(Translator, NeverShowsARolePasswordInAMessage)
{
    // The three texts break in different places: a surplus word after the password, an open string
    // after it, and an open quoted name that swallows it. Refusal messages usually quote the
    // offending text, so each of these could repeat the password.
    for (const char* text : {"SET ROLE ZELTA_USER IDENTIFIED BY Segredo123 extra",
                             "SET ROLE ZELTA_USER IDENTIFIED BY Segredo123 'x",
                             "SET ROLE \"x IDENTIFIED BY Segredo123"}) {
        try {
            translator.translate(text);
            FAIL() << text;
        } catch (const sql::Error& e) {
            EXPECT_EQ(std::string(e.what()).find("Segredo123"), std::string::npos) << e.what();
        }
    }
}

TEST(Translator, SplitsScriptsAtSemicolonsOutsideBlocksAndLiterals)
{
    // Each part keeps its semicolon and the white space before it, so joining the parts gives the
    // script back unchanged. The semicolons inside BEGIN ... END and inside ';' do not cut, the
    // "end" of a CASE closes no block, and the last part needs no semicolon.
    const auto parts = translator.splitScript(
        "create table t (a text); BEGIN ZELTA.SET_NLS_PARAMETERS; DELETE t; END;\n"
        "insert into t values (';'); select case when 1=1 then 2 end from t");
    EXPECT_EQ(parts, (std::vector<std::string>{"create table t (a text);",
                                               " BEGIN ZELTA.SET_NLS_PARAMETERS; DELETE t; END;",
                                               "\ninsert into t values (';');",
                                               " select case when 1=1 then 2 end from t"}));
}

} // namespace

namespace {

TEST(Translator, TakesLongRunsOfSignsWithoutDeepRecursion)
{
    // One nested call per sign would mean 200,000 stack frames, enough to exhaust a usual stack.
    // The signs must therefore be consumed in a loop.
    const std::string signs(200'000, '+'); // not '-': "--" opens a comment
    const auto t = translator.translate("select 'a' || " + signs + "1 from dual");
    // The signs follow ||, so they belong to the second operand and are copied unchanged in front
    // of the 1.
    EXPECT_EQ(t.statements.front(), "SELECT CONCAT('a' , " + signs + "1) FROM DUAL");
}

} // namespace
