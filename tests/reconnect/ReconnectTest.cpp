#include "platform/sql/Error.h"
#include "platform/sql/PgReconnect.h"
#include "tests/common/EditorFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The host's session on a server that restarts, stops and comes back, and a save cut
// off halfway. The server is this program's own (scripts/pg_test_server.sh), started
// by main before the tests and stopped after them.
namespace {

std::string serverFolder; // empty: no server could be started, the tests skip

// Runs a shell line with the project's server scripts loaded; its output.
std::string runWithScripts(const std::string& line)
{
    const std::string command = "bash -c 'source \"" ZELTA_SOURCE_DIR "/scripts/pg_test_server.sh\" && " + line + "'";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe))
            output += buffer.data();
        if (pclose(pipe) != 0)
            output.clear();
    }
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

void pgCtl(const std::string& action)
{
    const std::string done = runWithScripts("pg_as_owner \"$PG_BIN/pg_ctl\" -D " + serverFolder + "/data -l "
                                            + serverFolder + "/server.log -m fast -w " + action + " >/dev/null && echo ok");
    ASSERT_EQ(done, "ok") << "pg_ctl " << action;
}

class ServerRestart : public EditorFixture {
protected:
    void SetUp() override
    {
        if (serverFolder.empty())
            GTEST_SKIP() << "no PostgreSQL server of its own could be started (scripts/pg_test_server.sh)";
        EditorFixture::SetUp();
        login();
    }

    // As the host prepares its session.
    void chooseCompany(int company)
    {
        sql::Statement prepare =
            session->prepare("BEGIN ZELTA.SET_NLS_PARAMETERS; ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");
        prepare.bind("EMPRESA", static_cast<double>(company));
        prepare.step();
    }

    std::string stored(const char* column, int id)
    {
        const sql::Value value = scalar(*otherSession(), std::string("SELECT ") + column
                                                             + " FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE "
                                                               "ID_PARAMETRO_MATERIAIS = "
                                                             + std::to_string(id));
        const auto* text = std::get_if<std::string>(&value);
        return text ? *text : "";
    }
};

// Four databases of one fresh server made at once: the logins and the role are made
// once, the other creates wait their turn and take them as they are. Runs first, while
// the server has no login of the suite yet.
TEST(ServerCreate, FourDatabasesMadeAtOnceOnAFreshServerAllSucceed)
{
    if (serverFolder.empty())
        GTEST_SKIP() << "no PostgreSQL server of its own";
    std::vector<std::unique_ptr<test_engines::ServerDatabase>> databases;
    for (int i = 0; i < 4; ++i)
        databases.push_back(std::make_unique<test_engines::ServerDatabase>());
    std::vector<std::string> failures(databases.size());
    std::vector<std::thread> creates;
    for (std::size_t i = 0; i < databases.size(); ++i)
        creates.emplace_back([&, i] {
            try {
                suite::createDatabase(databases[i]->uri(), {.demo = true, .rolePassword = demo_database::kRolePassword});
            } catch (const std::exception& error) {
                failures[i] = error.what();
            }
        });
    for (std::thread& create : creates)
        create.join();
    EXPECT_EQ(failures, std::vector<std::string>(databases.size()));
    for (const auto& database : databases)
        EXPECT_NO_THROW(demo_database::openSession(database->uri(), "DEMO"));
}

TEST_F(ServerRestart, TheListTheEditorAndASaveWorkAfterARestart)
{
    chooseCompany(2);
    session->execute("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '3', 1)");
    abreEditor();

    pgCtl("restart");
    Q_Parametros.close();
    ASSERT_NO_THROW(Q_Parametros.open()) << "the list opens again";
    EXPECT_EQ(scalar("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL"), sql::Value{std::int64_t{2}});
    EXPECT_EQ(scalar("SELECT C_VALUE FROM zelta.zelta_session WHERE NAME = '*BDE*LANGUAGE'"), sql::Value{"3"})
        << "the session's hand-off rows are its own again";

    pgCtl("restart");
    altera(1, [&] {
        digita("DBEdit1", "DEPOIS DO REINICIO");
        clica("B_Grava");
        EXPECT_FALSE(editor->isVisible()) << "saved and closed";
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
    EXPECT_EQ(stored("COMPLEMENTO_TITULO", 1), "DEPOIS DO REINICIO");
}

// The connection breaks inside the save's transaction (the server ends the session as
// the row is written): the user is told, the editor keeps the values, nothing of that
// save is stored, and the next save goes through.
TEST_F(ServerRestart, ASaveCutOffHalfwayIsReportedAndTheEditorKeepsTheValues)
{
    asOwner("CREATE FUNCTION zelta_mat.corta_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ "
            "BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$; "
            "CREATE TRIGGER corta_sessao BEFORE UPDATE ON zelta_mat.parametro_materiais FOR EACH ROW "
            "WHEN (NEW.complemento_titulo = 'CORTA') EXECUTE FUNCTION zelta_mat.corta_sessao()");
    const std::string before = stored("COMPLEMENTO_TITULO", 1);
    abreEditor();
    altera(1, [&] {
        digita("DBEdit1", "CORTA");
        clica("B_Grava");
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_NE(erros.front().find(sql::kSaveNotCompletedText), std::string::npos) << erros.front();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(valor("COMPLEMENTO_TITULO"), "CORTA");
        EXPECT_EQ(stored("COMPLEMENTO_TITULO", 1), before);

        digita("DBEdit1", "INTEIRA");
        clica("B_Grava");
        EXPECT_EQ(erros.size(), 1u) << erros.back();
    });
    EXPECT_EQ(stored("COMPLEMENTO_TITULO", 1), "INTEIRA");
}

TEST_F(ServerRestart, AServerThatStaysAwayIsToldAndTheSessionComesBackWithIt)
{
    abreEditor();
    setenv("ZELTA_RECONNECT_SECONDS", "1", 1);
    pgCtl("stop");
    Q_Parametros.close();
    sql::ErrorKind kind = sql::ErrorKind::Failure;
    try {
        Q_Parametros.open();
    } catch (const sql::Error& error) {
        kind = error.kind();
        EXPECT_NE(error.message().find(sql::kServerUnavailableText), std::string::npos) << error.message();
    }
    pgCtl("start");
    unsetenv("ZELTA_RECONNECT_SECONDS");
    EXPECT_EQ(kind, sql::ErrorKind::ServerUnavailable);
    EXPECT_NO_THROW(Q_Parametros.open());
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    serverFolder = runWithScripts("pg_test_server_start >/dev/null && echo \"$ZELTA_TEST_PG_DIR\"");
    if (!serverFolder.empty())
        setenv("ZELTA_TEST_PG", ("postgresql:///zelta_test?host=" + serverFolder + "&user=postgres").c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (!serverFolder.empty())
        runWithScripts("pg_test_server_stop " + serverFolder);
    return result;
}
