#include "HostFixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

ProgramRun runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment =
                                                                         QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(Plugin, LoadsInAFreshProcessAndDrivesTheThreeExports)
{
    const ProgramRun run = runProgram(ZELTA_DRIVER_FILE, {ZELTA_PLUGIN_FILE, QString::fromStdString(demoDatabase())});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("unloaded")) << run.out.toStdString();
}

TEST(ZeltaHost, ScreenshotWritesThePngOfEveryWindowAndExits)
{
    TempFolder out;
    const ProgramRun run = runProgram(ZELTA_HOST_FILE, {"--db", QString::fromStdString(demoDatabase()), "--screenshot",
                                                 QString::fromStdString(out.path())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage shot(QDir(QString::fromStdString(out.path())).filePath("01_F_Parametros_Materiais.png"));
    ASSERT_FALSE(shot.isNull()) << run.out.toStdString();
    EXPECT_GT(shot.width(), 100);
}

TEST(ZeltaHost, FirstRunCreatesTheDemoDatabaseInTheUserDataFolder)
{
    TempFolder home;
    TempFolder out;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home.path()));
    const ProgramRun run = runProgram(ZELTA_HOST_FILE, {"--modeless", "--screenshot", QString::fromStdString(out.path())},
                               environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QDir(QString::fromStdString(home.sub("zelta_host/demo"))).exists());
    // The parameter screen, the inconsistency listing of the accounting error the run
    // raises, then the preview of the parameter list's printout.
    const QStringList shots = QDir(QString::fromStdString(out.path())).entryList({"*.png"});
    ASSERT_EQ(shots.size(), 3) << shots.join(' ').toStdString();
    EXPECT_EQ(shots[1], "02_F_ProcessarContabilizacaoInconsistencia.png");
}

TEST(ZeltaHost, ReportsAnUnknownUserAndFails)
{
    TempFolder out;
    const ProgramRun run = runProgram(ZELTA_HOST_FILE, {"--db", QString::fromStdString(demoDatabase()), "--user",
                                                 "NINGUEM", "--screenshot", QString::fromStdString(out.path())});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("NINGUEM")) << run.err.toStdString();
}

} // namespace
