// zelta_suite_db as a user runs it: exit codes and what ends up in the folder.
#include "tests/common/ProgramRun.h"
#include "tests/common/TempFolder.h"
#include "tests/common/TestEngines.h"

#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Outcome runTool(const std::string& arguments, const std::string& environment = "")
{
    return runProgram(ZELTA_SUITE_DB, arguments, environment);
}
Outcome runSql(const std::string& arguments) { return runProgram(ZELTA_SQL, arguments); }

TEST(CommandLine, CreatesListsJobsAndMovesTheClock)
{
    TempFolder folder;
    const std::string dir = folder.sub("demo");
    EXPECT_EQ(runTool("create " + dir + " --demo --scale 2").exitCode, 0);
    const Outcome jobs = runTool("jobs " + dir);
    EXPECT_EQ(jobs.exitCode, 0);
    // The tab pins the end of the number, so a longer one that starts with the same digits does
    // not match.
    EXPECT_NE(jobs.output.find("200000\t"), std::string::npos) << jobs.output;
    EXPECT_EQ(runTool("clock " + dir + " --offset-minutes -45").exitCode, 0);
    // The offset is read back through the suite library in this process, which shows that the tool
    // stored it in the folder.
    EXPECT_EQ(suite::clockOffsetMinutes(dir), -45);
}

// The same commands on a server database; its URI is quoted for the shell.
TEST(CommandLine, CreatesListsJobsAndMovesTheClockOnAServer)
{
    // Has to come before the database object, which needs a server to exist.
    ZELTA_SKIP_WITHOUT_SERVER(sql::Engine::Postgresql);
    test_engines::ServerDatabase database;
    const std::string uri = "'" + database.uri() + "'";
    EXPECT_EQ(runTool("jobs " + uri).exitCode, 1); // no suite there yet
    const Outcome created = runTool("create " + uri + " --demo", "ZELTA_ROLE_PASSWORD=Senha2024");
    // An assertion that stops the test, because the commands below need the suite this one
    // creates.
    ASSERT_EQ(created.exitCode, 0) << created.output;
    EXPECT_EQ(created.output.find("user="), std::string::npos) << created.output; // the URI is not echoed
    const Outcome jobs = runTool("jobs " + uri);
    EXPECT_EQ(jobs.exitCode, 0);
    EXPECT_NE(jobs.output.find("200000\t"), std::string::npos) << jobs.output;
    EXPECT_EQ(runTool("clock " + uri + " --offset-minutes -45").exitCode, 0);
    // The library gets the URI without the shell quotes.
    EXPECT_EQ(suite::clockOffsetMinutes(database.uri()), -45);
    // A second create on the same database is refused, not treated as a reset.
    const Outcome again = runTool("create " + uri);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.output.find("já existe uma suíte neste banco"), std::string::npos) << again.output;
    // A host that starts with a slash is a socket directory for PostgreSQL clients. This one does
    // not exist, so connecting fails without any network access.
    const Outcome down = runTool("create 'postgresql:///zelta?host=/nonexistent'");
    EXPECT_EQ(down.exitCode, 1);
    EXPECT_NE(down.output.find("não foi possível conectar ao servidor"), std::string::npos) << down.output;
}

TEST(CommandLine, RefusesBadArgumentsAndBadFolders)
{
    TempFolder folder;
    const std::string dir = folder.sub("demo");
    // Code 2 is for a command line that is wrong in itself, code 1 for a well-formed command that
    // cannot be carried out. The last case also needs the refused create commands to have left no
    // folder behind.
    const std::vector<std::pair<std::string, int>> cases = {
        {"create " + dir + " --scale 0", 2},
        {"create " + dir + " --demo --scale", 2},
        {"clock " + dir + " --offset-minutes x", 2},
        {"jobs", 2},
        {"jobs " + dir, 1},
    };
    for (const auto& [arguments, exitCode] : cases)
        EXPECT_EQ(runTool(arguments).exitCode, exitCode) << arguments;
    const Outcome missing = runTool("jobs " + dir);
    EXPECT_NE(missing.output.find("\"" + dir + "\": a pasta não existe."), std::string::npos) << missing.output;
}

// Folders that cannot be reached (a name too long, a loop of links; for a user who is
// not root also a folder they may not enter): every command says why, none aborts.
TEST(CommandLine, UnreachableFoldersGiveAMessageNotACrash)
{
    TempFolder folder;
    // The relative target names the link itself, so resolving it never ends. The 300-character
    // name below exceeds the usual limit of 255.
    std::filesystem::create_symlink("laco", folder.sub("laco"));
    std::vector<std::string> unreachable = {folder.sub(std::string(300, 'x')) + "/banco", folder.sub("laco") + "/banco"};
    // Root passes permission checks, so for that user the closed folder would be reachable and the
    // case would not fail.
    if (geteuid() != 0) {
        std::filesystem::create_directory(folder.sub("fechada"));
        std::filesystem::permissions(folder.sub("fechada"), std::filesystem::perms::none);
        unreachable.push_back(folder.sub("fechada") + "/banco");
    }
    for (const std::string& dir : unreachable) {
        // The offset of 5 is valid, so the expected code 1 can come only from the folder.
        for (const std::string& command : {"create " + dir, "jobs " + dir, "clock " + dir + " --offset-minutes 5"}) {
            const Outcome outcome = runTool(command);
            EXPECT_EQ(outcome.exitCode, 1) << command << "\n" << outcome.output;
            EXPECT_NE(outcome.output.find("Banco de dados da suíte em \"" + dir + "\": não foi possível"),
                      std::string::npos)
                << command << "\n" << outcome.output;
        }
    }
}

TEST(CommandLine, RefusesAClockOffsetOfMoreThanAFewYears)
{
    TempFolder folder;
    const std::string dir = folder.sub("demo");
    ASSERT_EQ(runTool("create " + dir).exitCode, 0);
    const long long limit = suite::kMaxClockOffsetMinutes;
    // The nearest values outside the range on both sides, plus the largest 64-bit number, which
    // would overflow if it were scaled before being compared.
    for (const long long minutes : {limit + 1, -limit - 1, 9223372036854775807LL}) {
        const Outcome outcome = runTool("clock " + dir + " --offset-minutes " + std::to_string(minutes));
        EXPECT_EQ(outcome.exitCode, 1) << minutes;
        EXPECT_NE(outcome.output.find("cinco anos"), std::string::npos) << outcome.output;
    }
    // None of the refused values was stored. The limit itself is still allowed, as the next call
    // shows.
    EXPECT_EQ(suite::clockOffsetMinutes(dir), 0);
    EXPECT_EQ(runTool("clock " + dir + " --offset-minutes " + std::to_string(-limit)).exitCode, 0);
    EXPECT_EQ(suite::clockOffsetMinutes(dir), -limit);
}

TEST(CommandLine, CreateChecksTheRolePasswordItIsGiven)
{
    TempFolder folder;
    // The inner quotes keep the value with its space together as one variable; without them the
    // shell would try to run "def'" as a command.
    const Outcome refused = runTool("create " + folder.sub("a") + " ", "ZELTA_ROLE_PASSWORD='abc def'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("use apenas letras e dígitos"), std::string::npos) << refused.output;
    // The password is checked before the database is written, so a refusal leaves no MAIN.db.
    EXPECT_FALSE(std::filesystem::exists(folder.sub("a") + "/MAIN.db"));
    EXPECT_EQ(runTool("create " + folder.sub("b"), "ZELTA_ROLE_PASSWORD=Senha2024").exitCode, 0);
}

// zelta_sql runs in the session the plug-in gets: the suite's routines and the
// session's own tables are there.
TEST(CommandLine, SqlRunsInASessionOfTheSuite)
{
    TempFolder folder;
    const std::string dir = folder.sub("demo");
    ASSERT_EQ(runTool("create " + dir + " --demo").exitCode, 0);
    const struct {
        const char* options;
        const char* statement;
        const char* expected;
        int exitCode = 0;
    } cases[] = {
        {"", "\"BEGIN ZELTA.SET_NLS_PARAMETERS; END;\"", "afetada"},
        {"", "\"INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 5)\"", "1 linha afetada"},
        {"", "\"SELECT ZELTA.PERMISSAO_EMPRESA(2) P FROM DUAL\"", "\n1\n(1 linha)"},
        {"--user DEMO ", "\"SELECT ZELTA.PERMISSAO_EMPRESA(2) P FROM DUAL\"", "\n0\n(1 linha)"},
        // The tool enables the suite's role as the host does: a user without it gets no session.
        {"--user SEM_PAPEL ", "\"SELECT ZELTA.PKG_ZELTA.GET_NO_UPDATE N FROM DUAL\"",
         "O papel ZELTA_USER não foi concedido ao usuário SEM_PAPEL.", 1},
    };
    for (const auto& c : cases) {
        const std::string arguments = "run " + std::string(c.options) + dir + " " + c.statement;
        const Outcome run = runSql(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << arguments << "\n" << run.output;
    }
    EXPECT_NE(runSql("run --user NINGUEM " + dir + " \"SELECT 1 FROM DUAL\"").output.find("NINGUEM"), std::string::npos);
}

// A user without the suite's role reaches on the files what a server gives it: the
// session's own objects and the routines a host calls first, none of the tables.
TEST(CommandLine, SqlRefusesTheSuitesTablesAndRoutinesToAUserWithoutTheRole)
{
    TempFolder folder;
    const std::string dir = folder.sub("demo");
    ASSERT_EQ(runTool("create " + dir + " --demo").exitCode, 0);
    const char* refused[] = {
        "\"UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PORTA_IMPRESSAO_ETIQUETAS = 'LPT9' WHERE CODIGO_EMPRESA = 2\"",
        "\"SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA\"",
        "\"SELECT NAME FROM SYS.USER$\"",
        "\"SELECT ZELTA.CONVERTE_NUMERO_EM_HORAS(0.5) FROM DUAL\"",
        "\"UPDATE DUAL SET DUMMY = 'Y'\"",
        "\"CREATE TABLE ZELTA.INTRUSA (N NUMBER)\"",
    };
    for (const char* statement : refused) {
        const Outcome run = runSql("run --user SEM_PAPEL " + dir + " " + statement);
        EXPECT_EQ(run.exitCode, 1) << statement << "\n" << run.output;
    }
    const Outcome member = runSql("run --user DEMO " + dir
                                  + " \"UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PORTA_IMPRESSAO_ETIQUETAS = 'LPT9' "
                                    "WHERE CODIGO_EMPRESA = 2\"");
    EXPECT_EQ(member.exitCode, 0) << member.output;
    EXPECT_NE(runSql("run " + dir + " \"SELECT PORTA_IMPRESSAO_ETIQUETAS FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                    "WHERE CODIGO_EMPRESA = 2\"").output.find("LPT9"), std::string::npos);
}

// A tool that reads leaves a folder that is not a suite database as it was, so it can
// still be created there.
TEST(CommandLine, ToolsThatReadCreateNoFiles)
{
    TempFolder folder;
    const std::string empty = folder.sub("vazia");
    std::filesystem::create_directories(empty);
    const std::string missing = folder.sub("ausente");
    for (const std::string& dir : {empty, missing}) {
        SCOPED_TRACE(dir);
        const Outcome run = runSql("run " + dir + " \"SELECT 1 FROM DUAL\"");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("\"" + dir + "\""), std::string::npos) << run.output;
        EXPECT_EQ(runTool("jobs " + dir).exitCode, 1);
    }
    // Checked after both tools have run on both folders: opening must neither add files to an
    // existing folder nor create an absent one.
    EXPECT_TRUE(std::filesystem::is_empty(empty));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(runTool("create " + empty).exitCode, 0);
}

} // namespace
