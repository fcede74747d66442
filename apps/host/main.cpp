// zelta_host: opens a session on a suite database as a user, hands it to the
// supplies-parameters plug-in and opens its screen, as the suite's host does.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>

#include <cstdlib>
#include <limits>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <variant>

#include "apps/common/Arguments.h"
#include "apps/common/Headless.h"
#include "apps/common/QtCommandLine.h"
#include "apps/host/Plugin.h"
#include "apps/host/WindowCapture.h"
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/ui/Application.h"
#include "platform/ui/Language.h"
#include "platform/ui/WindowSize.h"
#include "suite/Folder.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

namespace {

struct Options {
    std::string database;
    bool defaultDatabase = true;
    std::string user;
    int company = 1;
    int language = 1;
    bool modeless = false;
    QString screenshots;
    bool languageChosen = false;
    bool companyChosen = false;
};

int integerOption(const QCommandLineParser& parser, const QString& name, long long min, long long max)
{
    return static_cast<int>(tool::integerArgument("--" + name.toStdString(), parser.value(name).toStdString(), min, max));
}

std::string defaultDatabaseFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("demo").toStdString();
}

// The options of the command line; nullopt when it asked for --help (printed).
std::optional<Options> parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Abre a tela Parâmetros do Módulo Suprimentos sobre um banco da suíte.");
    parser.addHelpOption();
    parser.addOptions({
        {"db",
         "Pasta do banco da suíte, ou banco num servidor PostgreSQL (postgresql://...) (padrão: banco de "
         "demonstração na pasta de dados do usuário).",
         "DIR|URI"},
        {"user", "Usuário do banco.", "NAME", "DEMO"},
        {"company", "Empresa da sessão.", "N", "1"},
        {"language", "Idioma: 1 português, 2 espanhol, 3 inglês.", "N", "1"},
        {"modeless", "Abre a tela sem esperar que ela feche."},
        {"screenshot", "Sem tela: grava um PNG de cada janela nesta pasta e termina.", "DIR"},
    });
    if (!tool::parseOptions(parser, arguments, "zelta_host"))
        return std::nullopt;
    Options options;
    options.defaultDatabase = !parser.isSet("db");
    options.database = parser.value("db").toStdString();
    options.user = parser.value("user").toStdString();
    options.company = integerOption(parser, "company", 1, std::numeric_limits<int>::max());
    options.language = integerOption(parser, "language", 1, 3);
    options.modeless = parser.isSet("modeless");
    options.screenshots = parser.value("screenshot");
    options.languageChosen = parser.isSet("language");
    options.companyChosen = parser.isSet("company");
    return options;
}

// Only the default folder is created on the first run: a folder the user names is a
// suite database already, never one made behind their back (a mistyped path would give
// an empty demo database, an unrelated folder the suite's files beside its own).
void createDemoDatabaseIfMissing(const Options& options)
{
    // A server database is checked when the session opens.
    if (sql::Connection::namesServer(options.database) || suite::anySchemaFileExists(options.database))
        return;
    if (!options.defaultDatabase)
        throw std::runtime_error("\"" + options.database + "\" não é um banco da suíte; crie um com: zelta_suite_db create "
                                 + options.database + " --demo");
    std::cout << "Criando o banco de demonstração em " << options.database << std::endl;
    suite::createDatabase(options.database, {.demo = true});
}

double numberOf(const sql::Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    const auto* real = std::get_if<double>(&value);
    return real ? *real : 0;
}

// The session's company is one that exists and, when the user names it, one the user
// may see, as the suite's own login demands; a user who sees no company still opens the
// (empty) list on the default one. One read answers both.
void requireCompany(sql::Connection& session, const Options& options)
{
    sql::Statement company = session.prepare(
        "SELECT ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA");
    company.bind("EMPRESA", static_cast<double>(options.company));
    if (!company.step())
        throw std::runtime_error("a empresa " + std::to_string(options.company) + " não existe neste banco");
    if (options.companyChosen && numberOf(company.column(0)) != 1)
        throw std::runtime_error("o usuário " + options.user + " não tem permissão na empresa "
                                 + std::to_string(options.company));
}

// The host prepares its own session (national settings, company), which the plug-in
// uses as it is, and writes the rows DBSync reads (and deletes): its language, company
// and what the plug-in would need to open a session of its own. One block: one round
// trip to a server.
void prepareSessionAndHandOff(sql::Connection& session, const Options& options)
{
    const std::pair<const char*, std::string> rows[] = {
        {"LANGUAGE", std::to_string(options.language)},
        {"DEFAULT COMPANY", std::to_string(options.company)},
        {"PATH", suite::withoutPassword(options.database)}, // a server's login finds it in ~/.pgpass
        {"USER NAME", options.user},
    };
    std::string block = "BEGIN ZELTA.SET_NLS_PARAMETERS; ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); ";
    for (std::size_t i = 1; i <= std::size(rows); ++i) {
        const std::string n = std::to_string(i);
        block += "INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (:NAME" + n + ", :C_VALUE" + n + ", " + n
                 + "); ";
    }
    sql::Statement insert = session.prepare(block + "END;");
    insert.bind("EMPRESA", static_cast<double>(options.company));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::string n = std::to_string(i + 1);
        insert.bind("NAME" + n, std::string("*BDE*") + rows[i].first);
        insert.bind("C_VALUE" + n, rows[i].second);
    }
    insert.step();
}

bool anyWindowVisible()
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return true;
    return false;
}

// The error a failed online accounting leaves unhandled, so the screenshots show the
// listing of accounting inconsistencies the plug-in opens for it.
void raiseAccountingError()
{
    const std::runtime_error error("ORA-20001: CTB_ONLINE: contabilização com inconsistências");
    ui::Application::instance().handleException(std::make_exception_ptr(error));
}

// The language the run was asked for, or Portuguese and English.
std::vector<ui::Language> screenshotLanguages(const Options& options)
{
    if (options.languageChosen)
        return {static_cast<ui::Language>(options.language)};
    return {ui::Language::Portuguese, ui::Language::English};
}

int run(QApplication& app, Options options)
{
    if (options.defaultDatabase)
        options.database = defaultDatabaseFolder();
    std::unique_ptr<WindowCapture> capture;
    if (!options.screenshots.isEmpty()) {
        if (!QDir().mkpath(options.screenshots))
            throw std::runtime_error("Não foi possível criar a pasta " + options.screenshots.toStdString());
        capture = std::make_unique<WindowCapture>(options.screenshots, screenshotLanguages(options));
        app.installEventFilter(capture.get());
    } else {
        ui::setRemembersWindows(true); // screenshots keep the designed sizes
    }

    createDemoDatabaseIfMissing(options);
    std::shared_ptr<sql::Connection> session = suite::openSession(options.database, options.user);
    suite::requireSuiteRole(*session);
    requireCompany(*session, options);
    prepareSessionAndHandOff(*session, options);

    Plugin plugin(pluginBesideExecutable());
    try {
        plugin.dbSync(nullptr, &session, nullptr);
        plugin.openParameters(nullptr, options.modeless ? 0 : 1);
        if (capture)
            raiseAccountingError();
        if (options.modeless && anyWindowVisible())
            app.exec();
    } catch (...) {
        plugin.libExit();
        throw;
    }
    plugin.libExit();

    if (capture) {
        for (const QString& file : capture->written())
            std::cout << file.toStdString() << std::endl;
        for (const QString& file : capture->failures())
            std::cerr << "Não foi possível gravar " << file.toStdString() << std::endl;
        const QStringList errors = capture->written().filter(QStringLiteral("_TF_Erro"));
        if (!errors.isEmpty())
            std::cerr << "zelta_host: a tela mostrou " << errors.size() << " erro(s) durante a gravação: "
                      << errors.join(QStringLiteral(", ")).toStdString() << std::endl;
        return capture->failures().isEmpty() && errors.isEmpty() ? 0 : 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<Options> options;
    try {
        options = parseOptions(tool::argumentList(argc, argv));
    } catch (const tool::UsageError& error) {
        std::cerr << "zelta_host: " << error.what() << "\n(zelta_host --help lista as opções)" << std::endl;
        return 2;
    }
    if (!options)
        return 0;
    if (!options->screenshots.isEmpty()) {
        tool::useOffscreenPlatform();
    }
    else if (tool::displayMissing()) {
        std::cerr << "zelta_host: é preciso uma tela (DISPLAY); sem ela, rode-o com xvfb-run (xvfb-run zelta_host ...) ou "
                     "grave as telas em PNG com --screenshot PASTA"
                  << std::endl;
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("zelta_host");
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELTA_DESKTOP_FILE_NAME));
    try {
        return run(app, *options);
    } catch (const std::exception& error) {
        std::cerr << "zelta_host: " << error.what() << std::endl;
        return 1;
    }
}
