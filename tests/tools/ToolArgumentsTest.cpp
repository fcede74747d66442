// The command-line tools as a new user meets them: --help, wrong arguments and no
// display. Each case runs the real program and reads its exit status and the first
// line it prints; the manual pages name the options the programs take.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QString firstLine;
    QString output;
};

// Run as from a terminal without a display (nor the test's offscreen platform).
Outcome run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QDir(QStringLiteral(ZELTA_PROGRAM_FOLDER)).filePath(program), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Outcome outcome;
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    outcome.output = out + err;
    const QString shown = outcome.exitCode == 0 ? out : err;
    outcome.firstLine = shown.section(QLatin1Char('\n'), 0, 0);
    return outcome;
}

struct Case {
    const char* program;
    QStringList arguments;
    int exitCode;
    const char* firstLine; // what the first line starts with
};

TEST(ToolArguments, EveryToolSaysWhatIsWrongAndExitsWithItsStatus)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("banco"));
    const QString shots = scratch.filePath(QStringLiteral("telas"));
    const std::vector<Case> cases = {
        {"zelta_host", {"--help"}, 0, "Usage: zelta_host [options]"},
        {"zelta_host", {}, 1, "zelta_host: é preciso uma tela (DISPLAY)"},
        {"zelta_host", {"--language", "7"}, 2, "zelta_host: --language espera um número inteiro de 1 a 3, não \"7\""},
        {"zelta_host", {"--language", "9", "--screenshot", shots}, 2, "zelta_host: --language espera"},
        {"zelta_host", {"--company", "abc"}, 2, "zelta_host: --company espera um número inteiro"},
        {"zelta_host", {"--db"}, 2, "zelta_host: Missing value after '--db'."},
        {"zelta_host", {"--bogus"}, 2, "zelta_host: opção desconhecida: --bogus"},
        {"zelta_host", {"stray"}, 2, "zelta_host: argumento inesperado: \"stray\""},
        {"zelta_ui_gallery", {"--help"}, 0, "Usage: zelta_ui_gallery [options]"},
        {"zelta_ui_gallery", {}, 1, "zelta_ui_gallery: needs a display (DISPLAY)"},
        {"zelta_ui_gallery", {"--language", "9"}, 2, "zelta_ui_gallery: --language espera um número inteiro de 1 a 3"},
        {"zelta_ui_gallery", {"x"}, 2, "zelta_ui_gallery: argumento inesperado: \"x\""},
        {"zelta_suite_db", {"--help"}, 0, "uso:"},
        {"zelta_suite_db", {}, 2, "zelta_suite_db: falta o comando (create, jobs ou clock)"},
        {"zelta_suite_db", {"frob", folder}, 2, "zelta_suite_db: o comando aceita create, jobs, clock, não \"frob\""},
        {"zelta_suite_db", {"create"}, 2, "zelta_suite_db: create espera a pasta ou o URI do banco"},
        {"zelta_suite_db", {"create", folder, "--scale", "abc"}, 2, "zelta_suite_db: --scale espera um número inteiro de 1 a 10000, não \"abc\""},
        {"zelta_suite_db", {"create", folder, "--scale", "4294967297"}, 2, "zelta_suite_db: --scale espera"},
        {"zelta_suite_db", {"create", folder, "--scale", "99999999999"}, 2, "zelta_suite_db: --scale espera"},
        {"zelta_suite_db", {"create", folder, "--scale"}, 2, "zelta_suite_db: --scale espera um valor"},
        {"zelta_suite_db", {"create", folder, "--demo", "extra"}, 2, "zelta_suite_db: argumento inesperado: \"extra\""},
        {"zelta_suite_db", {"clock", folder}, 2, "zelta_suite_db: clock espera --offset-minutes M"},
        {"zelta_suite_db", {"clock", folder, "--offset-minutes"}, 2, "zelta_suite_db: --offset-minutes espera um valor"},
        {"zelta_suite_db", {"clock", folder, "--offset-minutes", "99999999999999999999"}, 2, "zelta_suite_db: --offset-minutes espera"},
        {"zelta_suite_db", {"jobs", folder, "extra"}, 2, "zelta_suite_db: argumento inesperado: \"extra\""},
        {"zelta_sql", {"--help"}, 0, "uso:"},
        {"zelta_sql", {}, 2, "zelta_sql: falta o comando (run ou translate)"},
        {"zelta_sql", {"frob"}, 2, "zelta_sql: o comando aceita run, translate, não \"frob\""},
        {"zelta_sql", {"translate"}, 2, "zelta_sql: translate espera a instrução"},
        {"zelta_sql", {"translate", "--engine", "oracle", "SELECT 1 FROM dual"}, 2, "zelta_sql: --engine aceita sqlite, postgresql, não \"oracle\""},
        {"zelta_sql", {"translate", "SELECT 1 FROM dual", "extra"}, 2, "zelta_sql: argumento inesperado: \"extra\""},
        {"zelta_sql", {"run"}, 2, "zelta_sql: run espera a pasta ou o URI do banco e a instrução"},
        {"zelta_sql", {"run", "--user"}, 2, "zelta_sql: --user espera um valor"},
        {"zelta_sql", {"run", folder, "SELECT 1 FROM dual", "X"}, 2, "zelta_sql: um parâmetro se escreve NOME=VALOR, não \"X\""},
        {"zelta_params", {"--help"}, 0, "uso:"},
        {"zelta_params", {}, 2, "zelta_params: falta o comando"},
        {"zelta_params", {"frob", folder}, 2, "zelta_params: comando desconhecido: frob"},
        {"zelta_params", {"check", folder, "--user"}, 2, "zelta_params: --user espera um valor"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(QString::fromLatin1(c.program), c.arguments);
        const QString shown = QStringLiteral("%1 %2").arg(QLatin1String(c.program), c.arguments.join(QLatin1Char(' ')));
        EXPECT_EQ(outcome.exitCode, c.exitCode) << shown.toStdString() << "\n" << outcome.output.toStdString();
        EXPECT_TRUE(outcome.firstLine.startsWith(QString::fromUtf8(c.firstLine)))
            << shown.toStdString() << "\nfirst line: " << outcome.firstLine.toStdString();
    }
    EXPECT_FALSE(QDir(folder).exists()) << "a refused command left a database behind";
}

// A list whose query fails shows the error box and then goes on: the run captures
// what it can, ends by itself and says that the screen showed errors.
TEST(ToolArguments, ScreenshotRunOnADamagedDatabaseEndsWithAMessage)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("banco"));
    ASSERT_EQ(run(QStringLiteral("zelta_suite_db"), {"create", folder, "--demo"}).exitCode, 0);
    ASSERT_EQ(run(QStringLiteral("zelta_sql"),
                  {"run", folder, "ALTER TABLE zelta_mat.parametro_materiais RENAME TO parametro_guardado"})
                  .exitCode,
              0);
    const Outcome shots = run(QStringLiteral("zelta_host"), {"--db", folder, "--user", "ZELTA", "--language", "1",
                                                            "--screenshot", scratch.filePath(QStringLiteral("telas"))});
    EXPECT_EQ(shots.exitCode, 1) << shots.output.toStdString();
    EXPECT_TRUE(shots.output.contains(QStringLiteral("zelta_host: a tela mostrou"))) << shots.output.toStdString();
    EXPECT_TRUE(QFile::exists(scratch.filePath(QStringLiteral("telas/01_TF_Erro.png"))));
}

// The long options a manual page's troff names, "\-\-db" written as "--db".
QSet<QString> optionsIn(const QString& text)
{
    QSet<QString> options;
    QString plain = text;
    plain.replace(QLatin1String("\\-"), QLatin1String("-"));
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    for (auto match = option.globalMatch(plain); match.hasNext();)
        options.insert(match.next().captured());
    return options;
}

QString section(const QString& page, const QString& name)
{
    const qsizetype start = page.indexOf(QStringLiteral(".SH ") + name);
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

TEST(ToolArguments, ManualPagesAndProgramsNameTheSameOptions)
{
    for (const char* program : {"zelta_host", "zelta_params", "zelta_sql", "zelta_suite_db", "zelta_ui_gallery"}) {
        QFile file(QDir(QStringLiteral(ZELTA_MAN_FOLDER)).filePath(QString::fromLatin1(program) + QLatin1String(".1")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << program;
        const QString page = QString::fromUtf8(file.readAll());
        const Outcome help = run(QString::fromLatin1(program), {QStringLiteral("--help")});
        ASSERT_EQ(help.exitCode, 0) << program;
        const QSet<QString> inHelp = optionsIn(help.output);
        const QSet<QString> inPage = optionsIn(page);
        for (const QString& option : optionsIn(section(page, QStringLiteral("SYNOPSIS"))))
            EXPECT_TRUE(inHelp.contains(option)) << program << ": the manual's synopsis names " << option.toStdString()
                                                 << ", which --help does not";
        for (const QString& option : inHelp)
            EXPECT_TRUE(inPage.contains(option)) << program << ": --help names " << option.toStdString()
                                                 << ", which the manual page does not";
    }
}

} // namespace
