// zelta_params history and restore, run as a user runs them.
#include "tests/common/ParamsDatabase.h"
#include "tests/common/ParamsToolRun.h"
#include "tests/common/TempFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using ToolRun = ParamsToolRun;

class HistoryTool : public ParamsDatabase {
protected:
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        login("ZELTA");
    }

    ToolRun tool(const QStringList& arguments) { return runParamsTool(arguments); }
    QString db() const { return QString::fromStdString(dir()); }

    QJsonArray history(const QStringList& more = {})
    {
        const ToolRun run = tool(QStringList{"history", db(), "--company", "1", "--json", "--user", "ZELTA"} << more);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).array();
    }

    // Company 1's exported file with one column set to a text.
    QString fileWithComplement(const QString& complement)
    {
        const ToolRun exported = tool({"export", db(), "--company", "1", "--user", "ZELTA"});
        QJsonObject content = QJsonDocument::fromJson(QByteArray::fromStdString(exported.out)).object();
        QJsonObject columns = content["parametros"].toObject();
        columns["COMPLEMENTO_TITULO"] = complement;
        content["parametros"] = columns;
        const QString path = QString::fromStdString(folder_.sub("alterado.json"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(content).toJson());
        return path;
    }

    TempFolder folder_;
};

TEST_F(HistoryTool, AnImportIsOneChangeSetOfTheToolsUserWithTheValuesItMoved)
{
    const ToolRun imported = tool({"import", db(), fileWithComplement("importado"), "--company", "1", "--yes", "--user", "ZELTA"});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    const QJsonArray sets = history();
    ASSERT_EQ(sets.size(), 1) << QJsonDocument(sets).toJson().toStdString();
    const QJsonObject set = sets[0].toObject();
    EXPECT_EQ(set["user"].toString(), "ZELTA");
    EXPECT_EQ(set["program"].toString(), "zelta_params");
    // The lists rewritten whole with the same users and materials show no change.
    bool complement = false;
    for (const QJsonValue change : set["changes"].toArray()) {
        const QJsonObject column = change.toObject();
        EXPECT_NE(column["table"].toString(), "PARAMETRO_MATERIAIS_USUARIO_CP");
        EXPECT_NE(column["table"].toString(), "MATERIAL_SAIDA_CODBARRAS");
        if (column["column"].toString() == "COMPLEMENTO_TITULO") {
            complement = true;
            EXPECT_TRUE(column["old"].isNull());
            EXPECT_EQ(column["new"].toString(), "importado");
        }
    }
    EXPECT_TRUE(complement);
    EXPECT_EQ(history({"--column", "ISENTA_IPI"}).size(), 0);
    EXPECT_EQ(history({"--since", "01/01/2099"}).size(), 0);

    const ToolRun wrong = tool({"history", db(), "--company", "1", "--since", "ontem"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--since espera DD/MM/AAAA"), std::string::npos) << wrong.err;
}

// Two changes of one user, then the restores: the change set undone, then the whole record
// as it was before both; each restore a change set of its own, a dry run none.
TEST_F(HistoryTool, ARestoreBringsTheEarlierValuesBackAndIsLoggedItself)
{
    const auto complement = [&] {
        return joined(*session, "SELECT NVL(COMPLEMENTO_TITULO, '-') FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1");
    };
    const auto purchasingUsers = [&] {
        return joined(*session, "SELECT USUARIO FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = 1 "
                                "ORDER BY USUARIO");
    };
    const std::string usersBefore = purchasingUsers();
    ASSERT_FALSE(usersBefore.empty());
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'a' WHERE CODIGO_EMPRESA = 1");
    session->begin();
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'b' WHERE CODIGO_EMPRESA = 1");
    session->execute("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = 1");
    session->commit();
    const QJsonArray before = history();
    ASSERT_EQ(before.size(), 2);
    const QString second = QString::number(before[0].toObject()["change_set"].toInteger());

    const ToolRun dry = tool({"restore", db(), "--company", "1", "--change-set", second, "--dry-run", "--user", "ZELTA"});
    EXPECT_EQ(dry.exitCode, 0) << dry.out << dry.err;
    EXPECT_NE(dry.out.find("COMPLEMENTO_TITULO: b -> a"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find(": volta a existir"), std::string::npos) << dry.out;
    EXPECT_EQ(history().size(), 2);
    EXPECT_EQ(complement(), "b");

    const ToolRun undo = tool({"restore", db(), "--company", "1", "--change-set", second, "--yes", "--user", "ZELTA"});
    ASSERT_EQ(undo.exitCode, 0) << undo.out << undo.err;
    EXPECT_EQ(complement(), "a");
    EXPECT_EQ(purchasingUsers(), usersBefore);
    const QJsonArray afterUndo = history();
    ASSERT_EQ(afterUndo.size(), 3);
    EXPECT_EQ(afterUndo[0].toObject()["user"].toString(), "ZELTA");
    EXPECT_EQ(afterUndo[0].toObject()["program"].toString(), "zelta_params");

    // Every change from the minute of the first one on is undone.
    const std::string firstMinute = joined(*session, "SELECT TO_CHAR(MIN(DATA_HORA), 'DD/MM/YYYY HH24:MI') "
                                                     "FROM ZELTA_MAT.HISTORICO_PARAMETROS");
    const ToolRun back = tool({"restore", db(), "--company", "1", "--at", QString::fromStdString(firstMinute), "--yes",
                               "--user", "ZELTA"});
    ASSERT_EQ(back.exitCode, 0) << back.out << back.err;
    EXPECT_EQ(complement(), "-");
    EXPECT_EQ(purchasingUsers(), usersBefore);
    EXPECT_EQ(history().size(), 4);

    const ToolRun unknown = tool({"restore", db(), "--company", "1", "--change-set", "999999", "--user", "ZELTA"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.out.find("não está no histórico desta empresa"), std::string::npos) << unknown.out;
    const ToolRun both = tool({"restore", db(), "--company", "1", "--change-set", "1", "--at", "01/01/2027 10:00"});
    EXPECT_EQ(both.exitCode, 2);
}

} // namespace
