#include "DemoSession.h"

#include "platform/sql/Error.h"
#include "suite/Clock.h"

#include <QImage>

#include <cmath>

namespace {

class Routines : public EngineDemoSession {
protected:
    // Runs on the DEMO session and returns what(), the full technical text, which the error-text
    // test passes on to mensagem_erro. Failures on another session need their own try block.
    std::string failureOf(const std::string& text, const Binds& binds = {})
    {
        try {
            run(text, binds);
        } catch (const sql::Error& error) {
            return error.what();
        }
        return "(no error)";
    }

    std::int64_t jobCount(long long job)
    {
        // The cast picks the integer type that sql::Value holds, which need not be long long.
        // std::get throws if the count comes back as another type.
        return std::get<std::int64_t>(scalar("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = :job",
                                             {{"job", static_cast<std::int64_t>(job)}}));
    }
};

TEST_P(Routines, SessionCompanyIsPrivateToTheSession)
{
    // Opened before the company is set and kept open, so both sessions live side by side on one
    // database.
    auto other = sessionOf("ZELTA");
    run("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {{"empresa", 3.0}});
    // The company is bound as the floating value 3.0 but must come back as the integer 3.
    EXPECT_EQ(scalar("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"), sql::Value(std::int64_t{3}));
    // A session that set no company reads null, not 0.
    EXPECT_TRUE(sql::isNull(scalar(*other, "select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual")));
}

TEST_P(Routines, CompanyPermissionFollowsTheUserTable)
{
    const std::string permission = "SELECT ZELTA.PERMISSAO_EMPRESA(:empresa) FROM DUAL";
    EXPECT_EQ(scalar(permission, {{"empresa", 1.0}}), sql::Value(std::int64_t{1}));
    EXPECT_EQ(scalar(permission, {{"empresa", 2.0}}), sql::Value(std::int64_t{0})); // hidden from DEMO
    // An id such as 999 gives 0 as well, rather than null or an error.
    EXPECT_EQ(scalar(permission, {{"empresa", 999.0}}), sql::Value(std::int64_t{0}));
    auto owner = sessionOf("ZELTA");
    // The same company 2 is allowed for ZELTA, so the 0 above comes from the user and not from the
    // company.
    EXPECT_EQ(scalar(*owner, permission, {{"empresa", 2.0}}), sql::Value(std::int64_t{1}));
}

TEST_P(Routines, RestrictionFlagsAreNullUnlessSetForTheUser)
{
    const std::string flags = "SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, NVL(zelta.pkg_zelta.get_NO_UPDATE,0) "
                              "NO_UPDATE, NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL";
    // Read without NVL first, because the query above turns null into 0 and would hide the
    // difference.
    EXPECT_TRUE(sql::isNull(scalar("SELECT zelta.pkg_zelta.get_NO_INSERT FROM DUAL")));
    const auto demo = rows(*db, flags).at(0);
    EXPECT_EQ(demo, (std::vector<sql::Value>{std::int64_t{0}, std::int64_t{0}, std::int64_t{0}}));
    auto storekeeper = sessionOf("ALMOXARIFE");
    const auto restricted = rows(*storekeeper, flags).at(0);
    // The flags are not plain booleans: the update flag comes back as 2 here.
    EXPECT_EQ(restricted, (std::vector<sql::Value>{std::int64_t{1}, std::int64_t{2}, std::int64_t{1}}));
}

// Both engines fold alike, so a lookup finds the same rows on either.
TEST_P(Routines, SearchTextIsUpperCaseWithoutAccents)
{
    const std::vector<std::pair<sql::Value, std::string>> cases = {
        {std::string("Material de Manutenção"), "MATERIAL DE MANUTENCAO"},
        {std::string("matéria-prima QUÍMICA ÀÂÄÅ ÿ ñ"), "MATERIA-PRIMA QUIMICA AAAA Y N"},
        {std::string("%caneta azul 1%"), "%CANETA AZUL 1%"},
        {std::string("über straße"), "UBER STRASSE"},
        {std::int64_t{125}, "125"},
    };
    for (const auto& [text, folded] : cases) {
        if (folded.find("STRASSE") != std::string::npos && GetParam() == sql::Engine::Postgresql)
            continue; // the server's upper() keeps ß as it is
        EXPECT_EQ(scalar("SELECT ZELTA.TEXTO_PESQUISA(:t) FROM DUAL", {{"t", text}}), sql::Value(folded));
    }
    EXPECT_TRUE(sql::isNull(scalar("SELECT ZELTA.TEXTO_PESQUISA(:t) FROM DUAL", {{"t", sql::Value{}}})));
}

TEST_P(Routines, NumberToHoursText)
{
    // The value is a fraction of a day. 0.2708333 is 23399.997 seconds and must show 06:30, so
    // cutting it off directly would give 06:29. 0.99999 is 86399.136 seconds, or 1439.99 minutes,
    // and must show 23:59, so rounding to minutes would give 24:00. Rounding to seconds and then
    // dropping them fits both. A whole day shows 24:00 and does not wrap to 00:00.
    const std::vector<std::pair<sql::Value, std::string>> cases = {
        {0.2708333, "06:30"}, {0.5, "12:00"}, {0.0, "00:00"}, {0.99999, "23:59"}, {std::int64_t{1}, "24:00"},
    };
    for (const auto& [fraction, text] : cases) {
        const auto shown = scalar("SELECT SUBSTR(ZELTA.CONVERTE_NUMERO_EM_HORAS(:h),1,10) FROM DUAL", {{"h", fraction}});
        EXPECT_EQ(shown, sql::Value(text));
    }
    EXPECT_TRUE(sql::isNull(scalar("SELECT ZELTA.CONVERTE_NUMERO_EM_HORAS(:h) FROM DUAL", {{"h", sql::Value{}}})));
    // 1e17 still fits a 64-bit integer, but times 1440 minutes it is 1.44e20 and no longer does,
    // so the range has to be checked on the product too.
    for (const double beyond : {1e300, -1e300, 1e17}) {
        try {
            scalar("SELECT ZELTA.CONVERTE_NUMERO_EM_HORAS(:h) FROM DUAL", {{"h", beyond}});
            ADD_FAILURE() << beyond << " gave an hour";
        } catch (const sql::Error& e) {
            EXPECT_EQ(e.message(), "ORA-01426: numeric overflow") << beyond;
        }
    }
}

TEST_P(Routines, ReadableErrorTextForTheEngineErrors)
{
    struct Failure {
        const char* statement;
        const char* readable;
    };
    const std::vector<Failure> failures = {
        {"INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS (ID_PARAMETRO_MATERIAIS, CODIGO_EMPRESA) VALUES (50, 1)",
         "Registro duplicado: já existe um cadastro com os mesmos dados (PARAMETRO_MATERIAIS.CODIGO_EMPRESA)."},
        {"INSERT INTO ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS (ID_MATERIAL_SAIDA_CODBARRAS, CODIGO_EMPRESA, "
         "CODIGO_MATERIAL) VALUES (50, 1, 987654)",
         "Operação não permitida: o registro faz referência a um cadastro que não existe ou outros cadastros "
         "dependem dele."},
        {"INSERT INTO ZELTA.AUTO_TEXTO (ID_AUTO_TEXTO) VALUES (99)",
         "Um campo obrigatório não foi informado (AUTO_TEXTO.NOME)."},
        {"UPDATE ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS SET TIPO_CODIGO_BARRA = 7",
         "O valor informado não é permitido pela regra do cadastro"},
        {"SELECT * FROM ZELTA.TABELA_QUE_NAO_EXISTE", "A tabela ou visão não existe no banco de dados"},
    };
    for (const auto& failure : failures) {
        const std::string technical = failureOf(failure.statement);
        const auto readable = scalar("select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", technical}});
        ASSERT_TRUE(std::holds_alternative<std::string>(readable)) << technical;
        // The server names its constraints, not the table and column.
        const std::string expected = engine() == sql::Engine::Sqlite
                                         ? failure.readable
                                         : std::string(failure.readable).substr(0, std::string(failure.readable).find(" ("));
        EXPECT_EQ(std::get<std::string>(readable).rfind(expected, 0), 0u)
            << technical << "\n -> " << std::get<std::string>(readable);
    }
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"modify touched no row affected", "O registro foi alterado ou excluído por outro usuário. "
                                           "Atualize os dados e tente novamente."},
        {"unknown routine ZELTA.PKG_X.Y at 8", "A rotina não existe no banco de dados (ZELTA.PKG_X.Y at 8)."},
        {"Falha de comunicação com o servidor", "Falha de comunicação com o servidor"},
        {"access to SYS.USER$.NAME is prohibited", "O usuário não tem permissão para esta operação."},
        {"permission denied for table empresa", "O usuário não tem permissão para esta operação."},
    };
    for (const auto& [technical, readable] : texts)
        EXPECT_EQ(scalar("select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", technical}}),
                  sql::Value(readable));
}

TEST_P(Routines, AccountingInconsistenciesAreRecordedForTheSessionCompanyAndCleared)
{
    const std::string count = "SELECT COUNT(*) FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO";
    run("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {{"empresa", 3.0}});
    run("BEGIN\n  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;\nEND;");
    // Company 3 adds no rows, so the 3 counted later come from company 1 alone and show that the
    // routine follows the session company.
    EXPECT_EQ(scalar(count), sql::Value(std::int64_t{0}));
    run("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {{"empresa", 1.0}});
    run("BEGIN\n  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;\nEND;");
    EXPECT_EQ(scalar(count), sql::Value(std::int64_t{3}));
    // One block mixes a routine call with a DELETE that has no FROM, and both engines must accept
    // it.
    run("BEGIN\n  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;\n  DELETE "
        "ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;\nEND;");
    EXPECT_EQ(scalar(count), sql::Value(std::int64_t{0}));
}

TEST_P(Routines, LeafAccountsHaveNoChildren)
{
    const std::string children = "SELECT ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:conta) FROM DUAL";
    // The answer is a number, 1 for an account with children and 0 for a leaf.
    EXPECT_EQ(scalar(children, {{"conta", std::int64_t{101}}}), sql::Value(std::int64_t{1}));
    EXPECT_EQ(scalar(children, {{"conta", std::int64_t{102}}}), sql::Value(std::int64_t{0}));
}

TEST_P(Routines, JobsAppearInAndVanishFromTheJobView)
{
    EXPECT_EQ(jobCount(200000), 1); // company 3 of the demo monitors purchases
    // Without arguments the pair of routines works on the notification job, here 200000; the forms
    // used below take the job number.
    run("BEGIN\n  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO;\nEND;");
    EXPECT_EQ(jobCount(200000), 0);
    run("BEGIN\n  ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO;\nEND;");
    EXPECT_EQ(jobCount(200000), 1);
    // The date is written with slashes while its mask has dashes, and must still be read as 16
    // December 2026. The interval and the command are stored as text, leading blanks included.
    run("  BEGIN\n     ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job ,     to_date( '16/12/2026 14:30:00', "
        "'dd-mm-yyyy hh24:mi:ss'), ' sysdate + 1', :p_what); \n  END;",
        {{"job", 7.0}, {"p_what", std::string(" begin   zelta.set_nls_parameters; end;")}});
    EXPECT_EQ(scalar("SELECT NEXT_DATE FROM DBA_JOBS WHERE JOB = 7"), sql::Value(std::string("2026-12-16 14:30:00")));
    EXPECT_EQ(scalar("SELECT INTERVAL FROM DBA_JOBS WHERE JOB = 7"), sql::Value(std::string(" sysdate + 1")));

    bool listed = false;
    // listJobs gets the folder or URI and not the session, so the job must also be visible outside
    // the session that created it.
    for (const auto& job : suite::listJobs(dir()))
        listed = listed || job.job == 7;
    EXPECT_TRUE(listed);

    run("BEGIN\n  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); \nEND;", {{"JOB", 7.0}});
    EXPECT_EQ(jobCount(7), 0);
    // Dropping a job that is already gone is no error.
    EXPECT_NO_THROW(run("BEGIN\n  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); \nEND;", {{"JOB", 7.0}}));
}

TEST_P(Routines, RoleIsEnabledOnlyWithItsPasswordAndGrant)
{
    // The fixture has already set the role; setting it again must be accepted.
    EXPECT_NO_THROW(run(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kTestRolePassword));
    const std::string wrong = failureOf("SET ROLE ZELTA_USER IDENTIFIED BY OUTRASENHA123");
    EXPECT_NE(wrong.find("Senha ausente ou inválida para o papel ZELTA_USER"), std::string::npos) << wrong;
    // The rejected password must not be repeated in the error text.
    EXPECT_EQ(wrong.find("OUTRASENHA123"), std::string::npos) << wrong;

    // Opened without the role, because sessionOf would otherwise run SET ROLE itself and throw
    // here. The password used below is the right one, so only the missing grant can cause the
    // refusal.
    auto withoutRole = sessionOf("SEM_PAPEL", false);
    std::string refused;
    try {
        run(*withoutRole, std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + kTestRolePassword);
    } catch (const sql::Error& error) {
        refused = error.what();
    }
    EXPECT_NE(refused.find("não foi concedido ao usuário SEM_PAPEL"), std::string::npos) << refused;
}

TEST_P(Routines, SysdateIsTheMachineClockPlusTheStoredOffset)
{
    const auto serverNow = [&] {
        // SYSDATE arrives as ISO text and is turned into a day number, so differences are in days.
        return suite::dayNumberFromIso(std::get<std::string>(scalar("SELECT SYSDATE \"Data\" FROM DUAL")));
    };
    // The tolerance of 2.0 / 86400 is two seconds, for the time that passes between the two
    // readings.
    EXPECT_NEAR(serverNow(), suite::machineNowDays(), 2.0 / 86400);
    // 181 minutes are 3 hours and 1 minute, so an offset rounded to whole hours would miss the
    // tolerance.
    suite::setClockOffsetMinutes(dir(), -181);
    EXPECT_EQ(suite::clockOffsetMinutes(dir()), -181);
    db = sessionOf("DEMO"); // a server takes its database's settings as a session opens
    EXPECT_NEAR(serverNow(), suite::machineNowDays() - 181.0 / 1440, 2.0 / 86400);
}

ZELTA_ON_BOTH_ENGINES(Routines);

// GoogleTest expands parameterized tests when the run starts, so this one also runs on the engines
// although it stands after the instantiation.
TEST_P(Routines, UserIsTheSessionsDatabaseUser)
{
    EXPECT_EQ(scalar("select user \"USER\" from dual"), sql::Value(std::string("DEMO")));
    // The name is given in lower case and must be reported in upper case.
    auto lowerCase = sessionOf("comprador");
    EXPECT_EQ(scalar(*lowerCase, "select user \"USER\" from dual"), sql::Value(std::string("COMPRADOR")));
}

} // namespace

namespace {

// A separate suite name needs its own instantiation below; without one its tests would not run.
class DemoData : public EngineDemoSession {};

// The error paths of the company logo need one picture that is not a bitmap and one company without any.
TEST_P(DemoData, CompanyLogosAreBitmapsExceptTheInvalidAndTheMissingOne)
{
    const auto logos = rows(*db, "SELECT CODIGO_EMPRESA, LOGOTIPO FROM ZELTA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
    // Stops the test on a wrong count, since the loop would otherwise pass on an empty result.
    ASSERT_EQ(logos.size(), 10u);
    for (const auto& row : logos) {
        const auto company = std::get<std::int64_t>(row[0]);
        // Company 5 has no logo; the loop moves on because std::get on a null value would throw.
        if (company == 5) {
            EXPECT_TRUE(sql::isNull(row[1]));
            continue;
        }
        const auto& bytes = std::get<sql::Blob>(row[1]);
        QImage image;
        const bool loaded = image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
        // Loading must fail for company 4 and succeed for the others, so a valid picture in
        // company 4 fails the test too.
        EXPECT_EQ(loaded, company != 4) << "company " << company;
    }
}

ZELTA_ON_BOTH_ENGINES(DemoData);

} // namespace
