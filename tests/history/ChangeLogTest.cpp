// The history the database keeps of the supplies parameters, whoever writes them.
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/Suite.h"
#include "tests/common/ParamsDatabase.h"

#include <gtest/gtest.h>

namespace {

class ChangeLog : public ParamsDatabase {
protected:
    // The history's rows of a table as "CONJUNTO|EMPRESA|CHAVE|OPERACAO|COLUNA|ANTES|DEPOIS|USUARIO", oldest first.
    std::string history(const std::string& table, const std::string& column = "")
    {
        return joined(*session, "SELECT CONJUNTO || '|' || CODIGO_EMPRESA || '|' || CHAVE || '|' || OPERACAO || '|' || "
                                "COLUNA || '|' || VALOR_ANTERIOR || '|' || VALOR_NOVO || '|' || USUARIO "
                                "FROM ZELTA_MAT.HISTORICO_PARAMETROS WHERE TABELA = '" + table + "'"
                                + (column.empty() ? "" : " AND COLUNA = '" + column + "'")
                                + " ORDER BY DATA_HORA, CONJUNTO, CHAVE, COLUNA");
    }
    std::int64_t lastChangeSet()
    {
        return std::get<std::int64_t>(scalar("SELECT MAX(CONJUNTO) FROM ZELTA_MAT.HISTORICO_PARAMETROS"));
    }
};

TEST_F(ChangeLog, APlainStatementIsKeptWithItsUserValuesAndOneChangeSetPerTransaction)
{
    login("DEMO");
    EXPECT_EQ(history("PARAMETRO_MATERIAIS"), ""); // the demo data is no one's change
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'primeiro' WHERE CODIGO_EMPRESA = 1");
    const std::int64_t first = lastChangeSet();
    session->begin();
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'segundo', ISENTA_IPI = 1 "
                     "WHERE CODIGO_EMPRESA = 1");
    session->execute("INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, "
                     "CODIGO_EMPRESA) VALUES (900, 'CONSULTA', 1)");
    session->commit();
    const std::int64_t second = lastChangeSet();
    EXPECT_GT(second, first);
    const std::string isenta = joined(*session, ("SELECT VALOR_ANTERIOR FROM ZELTA_MAT.HISTORICO_PARAMETROS WHERE CONJUNTO = "
                                               + std::to_string(second) + " AND COLUNA = 'ISENTA_IPI'"));
    EXPECT_EQ(history("PARAMETRO_MATERIAIS"),
              std::to_string(first) + "|1||U|COMPLEMENTO_TITULO||primeiro|DEMO," // no complement in the demo
                  + std::to_string(second) + "|1||U|COMPLEMENTO_TITULO|primeiro|segundo|DEMO,"
                  + std::to_string(second) + "|1||U|ISENTA_IPI|" + isenta + "|1|DEMO");
    EXPECT_EQ(history("PARAMETRO_MATERIAIS_USUARIO_CP"), std::to_string(second) + "|1|CONSULTA|I|USUARIO||CONSULTA|DEMO");

    session->execute("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE ID_PARAMETRO_MATERIAIS_USUARIO = 900");
    EXPECT_EQ(history("PARAMETRO_MATERIAIS_USUARIO_CP"), std::to_string(second) + "|1|CONSULTA|I|USUARIO||CONSULTA|DEMO,"
                                                             + std::to_string(lastChangeSet())
                                                             + "|1|CONSULTA|D|USUARIO|CONSULTA||DEMO");
}

TEST_F(ChangeLog, TheSharedSettingsAreKeptWithoutACompany)
{
    login("DEMO");
    session->execute("UPDATE ZELTA.CONFIG_ZELTA SET FAIXA_NUMERICA_PRODUTO_FIM = 777");
    session->execute("UPDATE ZELTA_MAT.GRUPO SET NOME = 'sem histórico'");
    EXPECT_NE(history("CONFIG_ZELTA").find("||U|FAIXA_NUMERICA_PRODUTO_FIM|"), std::string::npos) << history("CONFIG_ZELTA");
    EXPECT_NE(history("CONFIG_ZELTA").find("|777|DEMO"), std::string::npos);
    EXPECT_EQ(history("GRUPO"), "");
    const std::string group = joined(*session, "SELECT MIN(CODIGO_FAMILIA || '.' || CODIGO_GRUPO) FROM ZELTA_MAT.GRUPO");
    session->execute("UPDATE ZELTA_MAT.GRUPO SET SEQUENCIAL_LINHA = NULL WHERE CODIGO_FAMILIA || '.' || CODIGO_GRUPO = '"
                     + group + "' AND SEQUENCIAL_LINHA IS NOT NULL");
    session->execute("UPDATE ZELTA_MAT.GRUPO SET SEQUENCIAL_LINHA = 1 WHERE CODIGO_FAMILIA || '.' || CODIGO_GRUPO = '"
                     + group + "'");
    EXPECT_NE(history("GRUPO").find("||" + group + "|U|SEQUENCIAL_LINHA||1|DEMO"), std::string::npos)
        << history("GRUPO");
}

// Nobody writes the history but the database's own triggers, not even the suite's owner in a suite session.
TEST_F(ChangeLog, TheHistoryRefusesEveryWriteOfAUser)
{
    for (const char* user : {"DEMO", "ZELTA"}) {
        SCOPED_TRACE(user);
        login(user);
        session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'x' || USER WHERE CODIGO_EMPRESA = 1");
        const std::string before = dump("ZELTA_MAT.HISTORICO_PARAMETROS");
        for (const std::string& attempt : {
                 std::string("UPDATE ZELTA_MAT.HISTORICO_PARAMETROS SET VALOR_NOVO = 'forjado'"),
                 std::string("DELETE FROM ZELTA_MAT.HISTORICO_PARAMETROS"),
                 std::string("INSERT INTO ZELTA_MAT.HISTORICO_PARAMETROS (CONJUNTO, TABELA, OPERACAO, COLUNA, USUARIO, "
                             "DATA_HORA) VALUES (1, 'PARAMETRO_MATERIAIS', 'U', 'ISENTA_IPI', 'OUTRO', SYSDATE)"),
                 std::string("UPDATE ZELTA_MAT.CONFIG_HISTORICO SET DIAS_RETENCAO = 1"),
             }) {
            SCOPED_TRACE(attempt);
            EXPECT_THROW(session->execute(attempt), sql::Error);
        }
        EXPECT_EQ(dump("ZELTA_MAT.HISTORICO_PARAMETROS"), before);
        Data_Base.detach();
        session.reset();
    }
}

// Rows older than the retention go as new ones are written, and only those: the owner of
// the database sets the days.
TEST_F(ChangeLog, RowsOlderThanTheRetentionGoAsNewOnesAreWritten)
{
    login("DEMO");
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'velho' WHERE CODIGO_EMPRESA = 1");
    if (session->engine() == sql::Engine::Postgresql) {
        asOwner("UPDATE ZELTA_MAT.CONFIG_HISTORICO SET DIAS_RETENCAO = 2");
    } else { // the file's owner, outside the suite's session
        suite::RawDb file(suite::schemaFilePath(dir(), "ZELTA_MAT"), suite::RawDb::Mode::ReadWrite);
        file.execute("UPDATE CONFIG_HISTORICO SET DIAS_RETENCAO = 2");
    }
    suite::setClockOffsetMinutes(dir(), 24 * 60); // a day on: still kept
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'meio' WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(history("PARAMETRO_MATERIAIS").find("velho") != std::string::npos, true);
    // Two and a half days on: the first change goes, the second (a day and a half old) stays,
    // with half a day to spare whatever the seconds between the statements.
    suite::setClockOffsetMinutes(dir(), 60 * 60);
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'novo' WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(joined(*session, "SELECT VALOR_NOVO FROM ZELTA_MAT.HISTORICO_PARAMETROS ORDER BY CONJUNTO"), "meio,novo");
    EXPECT_THROW(session->execute("DELETE FROM ZELTA_MAT.HISTORICO_PARAMETROS"), sql::Error);
}

} // namespace
