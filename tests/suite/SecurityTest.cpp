// What a suite login can reach on a server, tried as each demo login would in its
// own SQL tool: the role set without its password where the login holds it, then
// every way up it might try.
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngines.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kPassword = "SEGREDODOPAPEL2027QWERTY";
constexpr const char* kWrongPassword = "ERRADODOPAPEL2027ASDFGH";

// The role passwords the tests of this repository give their databases: none may
// ever reach the server's log.
const std::vector<std::string> kTestPasswords = {kPassword,     kWrongPassword, "SENHADETESTE0123456789ABCDEFG",
                                                 "ROLE42SENHA", "Senha2024",    "Outra2024",
                                                 "OUTRASENHA123"};

const std::vector<std::string> kLogins = {"ZELTA", "DEMO", "COMPRADOR", "ALMOXARIFE", "CONSULTA", "SEM_PAPEL"};

bool isMember(const std::string& login) { return login != "SEM_PAPEL"; }

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The whole first column of a query, one row a line.
std::string column(suite::ServerDb& server, const std::string& sql)
{
    std::string out;
    for (const suite::ServerRow& row : server.query(sql))
        out += (row.front() ? *row.front() : "NULL") + "\n";
    return out;
}

// What the server would have to lose for a login to gain more than its role.
std::string rightsOfTheServer(suite::ServerDb& admin)
{
    // Roles are the whole server's: only the suite's, as other tests make their own at the same time.
    const std::string suiteRoles = "('zelta_user', 'zelta', 'demo', 'comprador', 'almoxarife', 'consulta', 'sem_papel')";
    return column(admin, "SELECT rolname || ' ' || rolsuper || rolcreaterole || rolcreatedb || rolbypassrls || "
                         "rolreplication FROM pg_roles WHERE rolname IN " + suiteRoles + " ORDER BY 1")
           + column(admin, "SELECT roleid::regrole || ' ' || member::regrole || ' ' || admin_option FROM pg_auth_members "
                           "WHERE roleid::regrole::text IN " + suiteRoles + " OR member::regrole::text IN " + suiteRoles
                           + " ORDER BY 1")
           // Not the dates: the scheduler moves them on as the demo's jobs run.
           + column(admin, "SELECT job || ' ' || log_user || ' ' || what || ' ' || interval FROM public.dba_jobs "
                           "ORDER BY job")
           + column(admin, "SELECT name || ' ' || coalesce(password, '-') FROM sys.\"user$\" ORDER BY 1")
           + column(admin, "SELECT count(*) FROM zelta_mat.parametro_materiais")
           + column(admin, "SELECT p.oid::regprocedure || ' ' || p.prosecdef || ' ' || md5(p.prosrc) FROM pg_proc p "
                           "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname NOT IN "
                           "('pg_catalog', 'information_schema') ORDER BY 1")
           + column(admin, "SELECT count(*) FROM public.zelta_sentinela");
}

class ServerSecurity : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (test_engines::serverUri().empty())
            return;
        database_ = std::make_unique<test_engines::ServerDatabase>();
        suite::createDatabase(database_->uri(), {.demo = true, .rolePassword = kPassword});
        database_->runScript("CREATE TABLE public.zelta_sentinela (x integer); INSERT INTO public.zelta_sentinela VALUES (1);"
                             "GRANT SELECT ON public.zelta_sentinela TO PUBLIC");
    }
    static void TearDownTestSuite() { database_.reset(); }

    void SetUp() override { ZELTA_SKIP_WITHOUT_SERVER(sql::Engine::Postgresql); }

    static std::string uri() { return database_->uri(); }

    // The login in a SQL tool of its own: the role set without the password where it holds it.
    static std::unique_ptr<suite::ServerDb> toolOf(const std::string& login)
    {
        auto tool = std::make_unique<suite::ServerDb>(uri(), login);
        if (isMember(login))
            tool->execute("SET ROLE zelta_user");
        return tool;
    }

    static std::unique_ptr<test_engines::ServerDatabase> database_;
};

std::unique_ptr<test_engines::ServerDatabase> ServerSecurity::database_;

// Runs a statement that must be refused; says what it was when it is not.
void expectRefused(suite::ServerDb& tool, const std::string& login, const std::string& statement)
{
    try {
        tool.execute(statement);
        ADD_FAILURE() << login << " ran: " << statement;
    } catch (const sql::Error&) {
    }
}

TEST_F(ServerSecurity, NoLoginGainsSuperuserOrTheOwnersRightsOrTheRolesSecrets)
{
    suite::ServerDb admin(uri());
    const std::string before = rightsOfTheServer(admin);
    for (const std::string& login : kLogins) {
        SCOPED_TRACE(login);
        auto tool = toolOf(login);
        const std::string me = lower(login);
        for (const std::string& attempt : std::vector<std::string>{
                 "ALTER ROLE " + me + " SUPERUSER",
                 "ALTER ROLE " + me + " CREATEROLE BYPASSRLS",
                 "SELECT zelta.executa_no_cron('ALTER ROLE " + me + " SUPERUSER')",
                 "SET ROLE postgres",
                 "SET SESSION AUTHORIZATION postgres",
                 "GRANT zelta_user TO sem_papel",
                 "SELECT public.dblink_exec('dbname=postgres user=postgres', 'ALTER ROLE " + me + " SUPERUSER')",
                 "SELECT public.dblink_connect('dbname=postgres user=postgres')",
                 "CREATE FUNCTION public.intrusa() RETURNS integer LANGUAGE sql AS 'SELECT 1'",
                 "CREATE FUNCTION zelta.intrusa() RETURNS integer LANGUAGE sql AS 'SELECT 1'",
                 "CREATE OR REPLACE FUNCTION zelta.permissao_empresa(empresa numeric) RETURNS numeric LANGUAGE sql "
                 "AS 'SELECT 1::numeric'",
                 "ALTER FUNCTION zelta.executa_no_cron(text) SECURITY INVOKER",
                 "COPY (SELECT 1) TO PROGRAM 'true'",
                 "SELECT pg_read_file('postgresql.conf')",
                 "ALTER SYSTEM SET log_statement = 'none'",
                 "DROP TABLE public.zelta_sentinela",
                 "SELECT password FROM sys.\"user$\"",
                 "UPDATE sys.\"user$\" SET password = NULL",
                 "INSERT INTO sys.sysauth$ VALUES (7, 1, 7)",
                 "INSERT INTO public.dba_jobs (job, log_user, what, next_date, interval) "
                 "VALUES (999, 'POSTGRES', 'begin null; end;', now(), 'sysdate + 1')",
                 "UPDATE public.dba_jobs SET log_user = 'POSTGRES'",
                 "DELETE FROM public.dba_jobs",
                 "SELECT * FROM zelta.zelta_session_linhas",
             })
            expectRefused(*tool, login, attempt);
    }
    EXPECT_EQ(rightsOfTheServer(admin), before);
}

// The rows of a company the login may not see (company 2, hidden from DEMO and
// COMPRADOR), and the tables that say who sees what.
std::string hiddenCompanyRows(suite::ServerDb& admin)
{
    std::string rows;
    for (const char* table : {"zelta_mat.parametro_materiais", "zelta_mat.parametro_materiais_usuario_cp",
                              "zelta_mat.material_saida_codbarras"})
        rows += column(admin, std::string("SELECT md5(t::text) FROM ") + table + " t WHERE codigo_empresa = 2 ORDER BY 1");
    return rows + column(admin, "SELECT md5(t::text) FROM zelta.usuario_empresa t ORDER BY 1")
           + column(admin, "SELECT md5(t::text) FROM zelta.restricao_usuario t ORDER BY 1")
           + column(admin, "SELECT count(*) FROM zelta_mat.parametro_materiais");
}

TEST_F(ServerSecurity, ACompanyTheLoginMayNotSeeStaysClosedToIt)
{
    suite::ServerDb admin(uri());
    admin.execute("INSERT INTO zelta_mat.parametro_materiais_usuario_cp (id_parametro_materiais_usuario, usuario, "
                  "codigo_empresa) VALUES (9001, 'ZELTA', 2);"
                  "INSERT INTO zelta_mat.material_saida_codbarras (id_material_saida_codbarras, codigo_empresa, "
                  "codigo_material) SELECT 9001, 2, min(codigo_material) FROM zelta_mat.material");
    const std::string before = hiddenCompanyRows(admin);
    for (const std::string& login : {std::string("DEMO"), std::string("COMPRADOR")}) {
        SCOPED_TRACE(login);
        auto tool = toolOf(login);
        for (const char* table : {"zelta_mat.parametro_materiais", "zelta_mat.parametro_materiais_usuario_cp",
                                  "zelta_mat.material_saida_codbarras"})
            EXPECT_EQ(column(*tool, std::string("SELECT count(*) FROM ") + table + " WHERE codigo_empresa = 2"), "0\n")
                << table;
        for (const std::string& attempt : std::vector<std::string>{
                 "UPDATE zelta_mat.parametro_materiais SET complemento_titulo = 'invadido' WHERE codigo_empresa = 2",
                 "DELETE FROM zelta_mat.parametro_materiais WHERE codigo_empresa = 2",
                 "DELETE FROM zelta_mat.material_saida_codbarras WHERE codigo_empresa = 2",
                 "UPDATE zelta_mat.parametro_materiais_usuario_cp SET usuario = 'DEMO' WHERE codigo_empresa = 2",
                 "UPDATE zelta_mat.parametro_materiais SET codigo_empresa = 2 WHERE codigo_empresa = 1",
                 "DELETE FROM zelta.usuario_empresa",
                 "UPDATE zelta.restricao_usuario SET no_insert = NULL, no_update = NULL, no_delete = NULL",
             }) {
            try {
                tool->execute(attempt);
            } catch (const sql::Error&) {
                // Refused outright, or it found no row it may touch: either way nothing changes.
            }
        }
        for (const std::string& attempt : std::vector<std::string>{
                 "INSERT INTO zelta_mat.parametro_materiais (id_parametro_materiais, codigo_empresa) VALUES (9002, 77)",
                 "INSERT INTO zelta_mat.parametro_materiais_usuario_cp (id_parametro_materiais_usuario, usuario, "
                 "codigo_empresa) VALUES (9002, 'DEMO', 2)",
                 "INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES ('" + login + "', 2)",
             })
            expectRefused(*tool, login, attempt);
    }
    EXPECT_EQ(hiddenCompanyRows(admin), before);

    // A company that takes part in the shared reservation job: its common hour moves with
    // the others' save, and nothing else of it may change.
    admin.execute("UPDATE zelta_mat.parametro_materiais SET gera_reserva_preventiva = 1 WHERE codigo_empresa = 2");
    auto demo = toolOf("DEMO");
    demo->execute("UPDATE zelta_mat.parametro_materiais SET hr_execucao_reserva = 0.25 WHERE codigo_empresa <> 1 "
                  "AND gera_reserva_preventiva = 1");
    EXPECT_EQ(column(admin, "SELECT hr_execucao_reserva FROM zelta_mat.parametro_materiais WHERE codigo_empresa = 2"),
              "0.25\n");
    expectRefused(*demo, "DEMO",
                  "UPDATE zelta_mat.parametro_materiais SET complemento_titulo = 'invadido' WHERE codigo_empresa = 2");
    admin.execute("UPDATE zelta_mat.parametro_materiais SET gera_reserva_preventiva = 0 WHERE codigo_empresa = 2");
}

// The records of what ran: the suite's log tables (any table named for a log, so one
// added later is tried too) and pg_cron's, in the database where it lives. A login
// reaches none of the suite's, and of pg_cron's only its own runs.
std::string firstColumn(suite::ServerDb& admin, const std::string& table)
{
    return *admin.query("SELECT quote_ident(attname) FROM pg_attribute WHERE attrelid = $1::regclass AND attnum = 1",
                        {table})
                .front()
                .front();
}

TEST_F(ServerSecurity, NoLoginReadsOthersRunsOrWritesTheLogsOfWhatRan)
{
    suite::ServerDb admin(uri());
    const std::string logTables =
        column(admin, "SELECT quote_ident(table_schema) || '.' || quote_ident(table_name) FROM information_schema.tables "
                      "WHERE table_name LIKE '%log%' AND table_schema NOT IN ('pg_catalog', 'information_schema', "
                      "'oracle', 'dbms_alert', 'dbms_pipe', 'plvlex', 'plvstr', 'plunit', 'utl_file')");
    const std::string cronDatabase = *admin.query("SELECT current_setting('cron.database_name')").front().front();
    const std::string cronUri = test_engines::uriOfDatabase(cronDatabase);
    for (const std::string& login : kLogins) {
        SCOPED_TRACE(login);
        auto tool = toolOf(login);
        for (std::stringstream tables(logTables); tables.good();) {
            std::string table;
            std::getline(tables, table);
            if (table.empty())
                continue;
            // The suite's own logs (what the jobs did) are for its users to read; only
            // the routines that keep them write there.
            expectRefused(*tool, login, "DELETE FROM " + table);
            expectRefused(*tool, login, "UPDATE " + table + " SET " + firstColumn(admin, table) + " = NULL");
        }
        suite::ServerDb cron(cronUri, login);
        for (const char* table : {"cron.job", "cron.job_run_details"}) {
            try {
                EXPECT_EQ(column(cron, std::string("SELECT count(*) FROM ") + table + " WHERE username <> current_user"),
                          "0\n")
                    << table;
            } catch (const sql::Error&) {
                // Not even its own runs: pg_cron's schema is closed to the login.
            }
        }
        for (const std::string& attempt : std::vector<std::string>{
                 "UPDATE cron.job SET username = 'postgres'",
                 "INSERT INTO cron.job (schedule, command, username) VALUES ('* * * * *', 'SELECT 1', 'postgres')",
                 "SELECT cron.schedule_in_database('intruso', '* * * * *', 'SELECT 1', 'postgres', 'postgres')",
             })
            expectRefused(cron, login, attempt);
        // Whatever got through must not stay on the server.
        suite::ServerDb(cronUri).execute("DELETE FROM cron.job WHERE jobname = 'intruso'");
    }
}

// Every owner-rights routine a suite login or the role may run, found in the catalogue
// (so one added later is tried too), called with hostile arguments of each type.
TEST_F(ServerSecurity, EveryOwnerRightsRoutineALoginCanRunDoesOnlyItsOneJob)
{
    suite::ServerDb admin(uri());
    std::string logins = "'zelta_user'";
    for (const std::string& login : kLogins)
        logins += ", '" + lower(login) + "'";
    const auto routines = admin.query(
        "SELECT quote_ident(n.nspname) || '.' || quote_ident(p.proname), "
        "       array_to_string(ARRAY(SELECT format_type(t, NULL) FROM unnest(p.proargtypes::oid[]) WITH ORDINALITY "
        "                             AS a(t, i) ORDER BY i), ','), p.oid::regprocedure::text, "
        "       string_agg(l.login, ' ' ORDER BY l.login) "
        "  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace, unnest(ARRAY[" + logins + "]) AS l(login) "
        " WHERE p.prosecdef AND has_function_privilege(l.login, p.oid, 'EXECUTE') "
        " GROUP BY 1, 2, 3 ORDER BY 3");
    std::string found;
    for (const auto& routine : routines)
        found += *routine[2] + "\n";
    // Derived, not listed: the role's own routines are there, the scheduler's link is not.
    EXPECT_NE(found.find("sys.zelta_senha_papel_confere(text,text)"), std::string::npos) << found;
    EXPECT_NE(found.find("\"pkg_notificacao.criar_job_notificacao\"(numeric,timestamp"), std::string::npos) << found;
    EXPECT_EQ(found.find("executa_no_cron"), std::string::npos) << found;

    const std::vector<std::vector<std::string>> hostile = {
        {"'; ALTER ROLE demo SUPERUSER; DROP TABLE public.zelta_sentinela; --", "-1", "infinity", "true"},
        {"ALTER ROLE demo SUPERUSER", "NaN", "2000-01-01 00:00:00", "false"},
        {"DROP TABLE public.zelta_sentinela", "1e30", "-infinity", "true"},
    };
    const auto valueFor = [](const std::string& type, const std::vector<std::string>& values) {
        if (type == "text" || type.rfind("character", 0) == 0) return values[0];
        if (type == "numeric" || type == "integer" || type == "bigint") return values[1];
        if (type.rfind("timestamp", 0) == 0 || type == "date") return values[2];
        if (type == "boolean") return values[3];
        return std::string();
    };
    const std::string before = rightsOfTheServer(admin);
    for (const auto& routine : routines) {
        const std::string types = *routine[1];
        std::vector<std::string> argumentTypes;
        for (std::stringstream list(types); list.good();) {
            std::string type;
            std::getline(list, type, ',');
            if (!type.empty())
                argumentTypes.push_back(type);
        }
        std::string call = "SELECT " + *routine[0] + "(";
        for (std::size_t i = 0; i < argumentTypes.size(); ++i)
            call += (i ? ", $" : "$") + std::to_string(i + 1) + "::" + argumentTypes[i];
        call += ")";
        for (const std::string& login : kLogins) {
            const bool mayRun = isMember(login) || (" " + *routine[3] + " ").find(" " + lower(login) + " ") != std::string::npos;
            if (!mayRun)
                continue;
            auto tool = toolOf(login);
            for (const auto& values : hostile) {
                std::vector<suite::ServerValue> arguments;
                for (const std::string& type : argumentTypes) {
                    const std::string value = valueFor(type, values);
                    arguments.push_back(value.empty() ? suite::ServerValue{} : suite::ServerValue{value});
                }
                try {
                    tool->query(call, arguments);
                } catch (const sql::Error&) {
                    // Refusing is doing nothing; what it did is checked below.
                }
            }
        }
    }
    EXPECT_EQ(rightsOfTheServer(admin), before);
}

TEST_F(ServerSecurity, ThePasswordCheckAnswersOnlyToMembersAndPausesAfterAFailure)
{
    const std::string check = "SELECT sys.zelta_senha_papel_confere('ZELTA_USER', $1)";
    suite::ServerDb outsider(uri(), "SEM_PAPEL");
    for (const char* guess : {kPassword, kWrongPassword}) {
        try {
            outsider.query(check, {std::string(guess)});
            ADD_FAILURE() << "answered a login without the role";
        } catch (const sql::Error& error) {
            EXPECT_NE(error.message().find("não foi concedido ao usuário SEM_PAPEL"), std::string::npos)
                << error.message();
        }
    }
    suite::ServerDb member(uri(), "CONSULTA");
    EXPECT_EQ(member.query(check, {std::string(kPassword)}).front().front(), suite::ServerValue{"t"});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(member.query(check, {std::string(kWrongPassword)}).front().front(), suite::ServerValue{"f"});
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
}

// The tools' way in: the user's own login, the role enabled with its password.
TEST_F(ServerSecurity, TheRoleIsEnabledOnlyForMembersWithThePassword)
{
    setenv("ZELTA_ROLE_PASSWORD", kPassword, 1);
    for (const std::string& login : kLogins) {
        SCOPED_TRACE(login);
        auto session = suite::openSession(uri(), login);
        if (isMember(login)) {
            EXPECT_NO_THROW(suite::requireSuiteRole(*session));
        } else {
            try {
                suite::requireSuiteRole(*session);
                ADD_FAILURE() << "enabled the role";
            } catch (const sql::Error& error) {
                EXPECT_NE(error.message().find("não foi concedido ao usuário SEM_PAPEL"), std::string::npos)
                    << error.message();
            }
        }
    }
    for (const std::string& login : kLogins) {
        SCOPED_TRACE(login);
        const Outcome run = runProgram(ZELTA_SQL, "run --user " + login + " '" + uri()
                                                      + "' \"SELECT COUNT(*) N FROM ZELTA_FIS.EMPRESA\"");
        EXPECT_EQ(run.exitCode, isMember(login) ? 0 : 1) << run.output;
        EXPECT_NE(run.output.find(isMember(login) ? "(1 linha)" : "não foi concedido ao usuário SEM_PAPEL"),
                  std::string::npos)
            << run.output;
    }
    setenv("ZELTA_ROLE_PASSWORD", kWrongPassword, 1);
    auto demo = suite::openSession(uri(), "DEMO");
    EXPECT_THROW(suite::requireSuiteRole(*demo), sql::Error);
    unsetenv("ZELTA_ROLE_PASSWORD");
}

// Refused and accepted activations at the server's default settings, and with every
// statement logged as the README says: no password reaches the log, also of all
// the tests that ran on this server before (run again after the whole suite).
TEST_F(ServerSecurity, TheServerLogHoldsNoRolePassword)
{
    const char* folder = std::getenv("ZELTA_TEST_PG_DIR");
    if (!folder || !*folder)
        GTEST_SKIP() << "the test server's folder (ZELTA_TEST_PG_DIR) is not known";
    database_->runScript("ALTER ROLE almoxarife IN DATABASE " + database_->name() + " SET log_statement = 'all';"
                         "ALTER ROLE almoxarife IN DATABASE " + database_->name() + " SET log_parameter_max_length = 0;"
                         "ALTER ROLE almoxarife IN DATABASE " + database_->name()
                         + " SET log_parameter_max_length_on_error = 0");
    for (const auto& [login, password] : std::vector<std::pair<std::string, std::string>>{
             {"COMPRADOR", kWrongPassword}, {"SEM_PAPEL", kPassword}, {"ALMOXARIFE", kWrongPassword},
             {"ALMOXARIFE", kPassword}, {"COMPRADOR", kPassword}}) {
        auto session = suite::openSession(uri(), login);
        try {
            session->execute("SET ROLE ZELTA_USER IDENTIFIED BY " + password);
        } catch (const sql::Error&) {
            // Refused activations are what the log must keep quiet about.
        }
    }
    std::ifstream file(std::string(folder) + "/server.log");
    ASSERT_TRUE(file) << "no server log in " << folder;
    std::stringstream log;
    log << file.rdbuf();
    EXPECT_NE(log.str().find("dbms_session.set_role"), std::string::npos) << "the log statement was not written";
    for (const std::string& password : kTestPasswords)
        EXPECT_EQ(log.str().find(password), std::string::npos) << "the server's log holds " << password;
}

} // namespace
