// The embedded folder as the README's tools use it beside the host on one machine.
#include "tests/common/ParamsDatabase.h"
#include "tests/common/TempFolder.h"

#include "platform/ui/TestDialogs.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>

namespace {

class SharedFolder : public ParamsDatabase {
protected:
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        previousDialogs_ = ui::installDialogs(std::make_unique<ui::TestDialogs>());
    }
    void TearDown() override
    {
        form.reset();
        ui::installDialogs(std::move(previousDialogs_));
        ParamsDatabase::TearDown();
    }

    ui::TestDialogs& dialogs() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }

    std::unique_ptr<QProcess> start(const char* program, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZELTA_ROLE_PASSWORD", demo_database::kRolePassword);
        process->setProcessEnvironment(environment);
        process->start(QString::fromUtf8(program), arguments);
        EXPECT_TRUE(process->waitForStarted()) << program;
        return process;
    }

    // As the host waits for its user: in its event loop, which sleeps between events.
    static void waitAsTheHostDoes(QProcess& process)
    {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    }

    std::unique_ptr<TF_Parametros_Materiais> form;
    TempFolder files;

private:
    std::unique_ptr<ui::Dialogs> previousDialogs_;
};

// A writer held back by a reader that waits for its user would wait the whole bounded
// time and then fail: every program ending well shows that none waited on another
// beyond a commit.
TEST_F(SharedFolder, TheHostsOpenListEditorAndPartReadQueryHoldNoOtherProgramBack)
{
    if (sql::Connection::namesServer(dir()))
        GTEST_SKIP() << "the embedded files only";
    login("ZELTA");
    form = std::make_unique<TF_Parametros_Materiais>();
    form->show();
    ASSERT_TRUE(form->Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{1})}));
    bool editorShown = false;
    dialogs().operate([&](QDialog& editor) {
        editorShown = true;
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    form->findChild<QToolButton*>("B_Altera")->click();
    ASSERT_TRUE(editorShown);

    data::Query materials;
    materials.setSqlText("SELECT CODIGO_MATERIAL FROM ZELTA_MAT.MATERIAL ORDER BY CODIGO_MATERIAL");
    materials.open();
    ASSERT_FALSE(materials.eof());
    ASSERT_FALSE(materials.allRowsFetched()) << "the query must stop short of its last row";

    const QString db = QString::fromStdString(dir());
    const QString file = QString::fromStdString(files.sub("empresa1.json"));
    auto exporter = start(ZELTA_PARAMS_PROGRAM, {"export", db, "--company", "1", "-o", file, "--user", "ZELTA"});
    waitAsTheHostDoes(*exporter);
    ASSERT_EQ(exporter->exitCode(), 0) << exporter->readAllStandardError().toStdString();

    auto importer = start(ZELTA_PARAMS_PROGRAM, {"import", db, file, "--company", "4", "--yes", "--user", "ZELTA"});
    auto reader = start(ZELTA_SQL_PROGRAM, {"run", db, "SELECT COUNT(*) N FROM ZELTA_MAT.PARAMETRO_MATERIAIS"});
    waitAsTheHostDoes(*importer);
    waitAsTheHostDoes(*reader);
    const std::string imported = importer->readAllStandardOutput().toStdString();
    EXPECT_EQ(importer->exitCode(), 0) << imported << importer->readAllStandardError().toStdString();
    EXPECT_NE(imported.find("Parâmetros da empresa 4 incluídos."), std::string::npos) << imported;
    EXPECT_EQ(reader->exitCode(), 0) << reader->readAllStandardError().toStdString();
    EXPECT_NE(reader->readAllStandardOutput().toStdString().find("(1 linha)"), std::string::npos);

    // The host goes on as if nothing happened: its query reads on, its list sees the new record.
    const std::int64_t first = materials.fieldByName("CODIGO_MATERIAL").asInteger();
    materials.next();
    EXPECT_GT(materials.fieldByName("CODIGO_MATERIAL").asInteger(), first);
    EXPECT_FALSE(sql::isNull(scalar("SELECT ID_PARAMETRO_MATERIAIS FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                    "WHERE CODIGO_EMPRESA = 4")));
}

} // namespace
