#include "HostFixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QProcessEnvironment>

namespace {

struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

// The environment a deployment gives the programs: the suite's role password.
QProcessEnvironment deployment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELTA_ROLE_PASSWORD", kRolePassword);
    return environment;
}

ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = deployment())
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

// The shot of the editor on one page, in one language, whatever its number in the run.
QImage editorShot(const QDir& folder, const QString& language, const QString& page)
{
    const QStringList files =
        folder.entryList({QStringLiteral("??_F_Parametros_Materiais_Detalhe_%1_%2.png").arg(language, page)});
    return files.size() == 1 ? QImage(folder.filePath(files.front())) : QImage();
}

TEST(ZeltaHost, ScreenshotWritesThePngOfEveryWindowAndExits)
{
    TempFolder out;
    const ProgramRun run = runProgram(ZELTA_HOST_FILE, {"--db", QString::fromStdString(demoDatabase()), "--screenshot",
                                                 QString::fromStdString(out.path())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QDir folder(QString::fromStdString(out.path()));
    const QImage shot(folder.filePath("01_F_Parametros_Materiais.png"));
    ASSERT_FALSE(shot.isNull()) << run.out.toStdString();
    EXPECT_GT(shot.width(), 100);

    // The editor opened from the list, on every tab and inner page, in both languages.
    const QStringList pages = {
        "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "tbRequisicoes", "tbRequisicoes_TabSheet10",
        "tbRequisicoes_tsCancelaAutoRequisicoes", "tbNotaEnergia", "tbNomativaBRC",
        "tbNomativaBRC_tabConfiguracaoConversaoMaterialProduto", "tbNomativaBRC_tabRecepcaoMateriaisReastreados",
        "Compra", "Compra_tsGeral", "Compra_tsGeral_TabSheet5", "tabDevolucao", "TbS_DIFAL"};
    for (const QString& page : pages) {
        const QImage portugues = editorShot(folder, "pt", page);
        const QImage ingles = editorShot(folder, "en", page);
        ASSERT_FALSE(portugues.isNull()) << page.toStdString() << "\n" << run.out.toStdString();
        ASSERT_FALSE(ingles.isNull()) << page.toStdString();
        EXPECT_NE(portugues, ingles) << page.toStdString() << " looks the same in both languages";
    }
    // The filter dialog opened from the list, on both tabs, in both languages.
    for (const QString& tab : {QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2")}) {
        const QStringList portugues = folder.entryList({"??_F_FiltroGlobal_pt_" + tab + ".png"});
        const QStringList ingles = folder.entryList({"??_F_FiltroGlobal_en_" + tab + ".png"});
        ASSERT_EQ(portugues.size(), 1) << tab.toStdString() << "\n" << run.out.toStdString();
        ASSERT_EQ(ingles.size(), 1) << tab.toStdString();
        EXPECT_NE(QImage(folder.filePath(portugues.front())), QImage(folder.filePath(ingles.front())));
    }
    // Walking the pages runs their change handlers; none of them may fail.
    EXPECT_TRUE(folder.entryList({"*TF_Erro*"}).isEmpty()) << run.out.toStdString();
}

// Every demo user's run ends by itself (a question box never holds it), each in the
// language it chose and only in that one.
TEST(ZeltaHost, ScreenshotRunEndsForEveryDemoUserInItsChosenLanguage)
{
    const struct {
        const char* user;
        const char* language;
        const char* code;
    } runs[] = {{"CONSULTA", "2", "es"}, {"DEMO", "3", "en"},        {"ZELTA", "2", "es"},
                {"COMPRADOR", "1", "pt"}, {"ALMOXARIFE", "3", "en"}};
    for (const auto& run : runs) {
        TempFolder out;
        const ProgramRun done = runProgram(ZELTA_HOST_FILE, {"--db", QString::fromStdString(demoDatabase()), "--user",
                                                             run.user, "--language", run.language, "--screenshot",
                                                             QString::fromStdString(out.path())});
        ASSERT_EQ(done.exitCode, 0) << run.user << "\n" << done.err.toStdString();
        const QStringList editor = QDir(QString::fromStdString(out.path())).entryList({"*_Detalhe_*.png"});
        EXPECT_FALSE(editor.isEmpty()) << run.user;
        for (const QString& shot : editor)
            EXPECT_TRUE(shot.contains(QStringLiteral("_Detalhe_%1_").arg(run.code))) << shot.toStdString();
    }
}

TEST(ZeltaHost, FirstRunCreatesTheDemoDatabaseInTheUserDataFolder)
{
    TempFolder home;
    TempFolder out;
    QProcessEnvironment environment = deployment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home.path()));
    const ProgramRun run = runProgram(ZELTA_HOST_FILE, {"--modeless", "--screenshot", QString::fromStdString(out.path())},
                               environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QDir(QString::fromStdString(home.sub("zelta_host/demo"))).exists());
    // The parameter screen first; then the preview of its printout, the comparison of the
    // listed companies, the editor's pages and the inconsistency listing of the accounting error the run raises, which waits
    // beneath whichever of the others is open when its turn comes.
    const QStringList shots = QDir(QString::fromStdString(out.path())).entryList({"*.png"});
    ASSERT_GT(shots.size(), 3) << shots.join(' ').toStdString();
    EXPECT_EQ(shots[0], "01_F_Parametros_Materiais.png");
    const auto saved = [&](const QString& window) {
        return !shots.filter(QRegularExpression(QStringLiteral("^\\d\\d_") + window)).isEmpty();
    };
    EXPECT_TRUE(saved(QStringLiteral("report__PreviewDialog\\.png$"))) << shots.join(' ').toStdString();
    EXPECT_TRUE(saved(QStringLiteral("F_ProcessarContabilizacaoInconsistencia\\.png$"))) << shots.join(' ').toStdString();
    EXPECT_TRUE(saved(QStringLiteral("F_Parametros_Materiais_Detalhe_pt_"))) << shots.join(' ').toStdString();
    EXPECT_TRUE(saved(QStringLiteral("F_Comparacao_Parametros\\.png$"))) << shots.join(' ').toStdString();
}

// Named as the database knows him, and never with the password the address carries.
TEST(ZeltaHost, ReportsAnUnknownUserAndFails)
{
    TempFolder out;
    const QString database = QString::fromStdString(demo_database::withPassword(demoDatabase(), "Segredo77"));
    const ProgramRun run = runProgram(ZELTA_HOST_FILE, {"--db", database, "--user", "NINGUEM", "--screenshot",
                                                        QString::fromStdString(out.path())});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("o usuário NINGUEM não existe neste banco.")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Segredo77")) << run.err.toStdString();
}

// A folder the user names is a suite database or is refused and left as it was; a
// user without the suite's role, a company that does not exist or that the user may
// not see, are refused like an unknown user.
TEST(ZeltaHost, RefusesANonSuiteFolderAUserWithoutTheRoleAndACompanyOutOfReach)
{
    TempFolder out;
    TempFolder folders;
    const QString empty = QString::fromStdString(folders.sub("vazia"));
    QDir().mkpath(empty);
    const QString missing = QString::fromStdString(folders.sub("ausente"));
    const QString demo = QString::fromStdString(demoDatabase());
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"--db", empty}, "zelta_suite_db create " + empty + " --demo"},
        {{"--db", missing}, "zelta_suite_db create " + missing + " --demo"},
        {{"--db", demo, "--user", "SEM_PAPEL"}, "O papel ZELTA_USER não foi concedido ao usuário SEM_PAPEL."},
        {{"--db", demo, "--company", "99"}, "a empresa 99 não existe"},
        {{"--db", demo, "--company", "2", "--user", "DEMO"}, "o usuário DEMO não tem permissão na empresa 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run =
            runProgram(ZELTA_HOST_FILE, c.arguments + QStringList{"--screenshot", QString::fromStdString(out.path())});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    EXPECT_TRUE(QDir(empty).isEmpty());
    EXPECT_FALSE(QDir(missing).exists());
}

TEST(ZeltaHost, WithoutADisplaySaysInOneLineHowToRunAndFails)
{
    QProcessEnvironment environment = deployment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    const ProgramRun run = runProgram(ZELTA_HOST_FILE, {"--db", QString::fromStdString(demoDatabase())}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("xvfb-run")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("--screenshot")) << run.err.toStdString();
}

} // namespace
