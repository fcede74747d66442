// zelta_params history and restore, run as a user runs them.
#include "tests/common/ParamsDatabase.h"
#include "tests/common/TempFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

class HistoryTool : public ParamsDatabase {
protected:
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        login("ZELTA");
    }

    ToolRun tool(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZELTA_ROLE_PASSWORD", demo_database::kRolePassword);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZELTA_PARAMS_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }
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

} // namespace
