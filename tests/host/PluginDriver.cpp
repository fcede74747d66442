// Loads the built plug-in in a process of its own, as a host does, drives its
// three exports against a demo database and reports each step on stdout.
// Exit code 0 when every step held.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "apps/host/Plugin.h"
#include "platform/sql/Connection.h"
#include "platform/ui/Language.h"
#include "suite/Suite.h"

namespace {

void check(bool condition, const char* step)
{
    if (!condition)
        throw std::runtime_error(std::string("falhou: ") + step);
    std::cout << step << std::endl;
}

void writeRow(sql::Connection& session, const std::string& name, const std::string& value, std::int64_t order)
{
    sql::Statement insert =
        session.prepare("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (:N, :C, :O)");
    insert.bind("N", "*BDE*" + name);
    insert.bind("C", value);
    insert.bind("O", order);
    insert.step();
}

std::int64_t handOffRows(sql::Connection& session)
{
    sql::Statement count = session.prepare("select count(*) from zelta.zelta_session");
    count.step();
    return std::get<std::int64_t>(count.column(0));
}

const QWidget* visibleWindowTitled(const QString& title)
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    return nullptr;
}

// The session a host hands over: the suite's role enabled with the password the
// test gives (a server's tables answer only to the role).
std::shared_ptr<sql::Connection> openHostSession(const std::string& database)
{
    std::shared_ptr<sql::Connection> session = suite::openSession(database, "DEMO");
    const char* password = std::getenv("ZELTA_ROLE_PASSWORD");
    if (!password || !*password)
        throw std::runtime_error("defina ZELTA_ROLE_PASSWORD, a senha do papel ZELTA_USER");
    session->execute(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + password);
    return session;
}

void drive(const std::string& pluginFile, const std::string& database)
{
    std::shared_ptr<sql::Connection> session = openHostSession(database);
    writeRow(*session, "LANGUAGE", "2", 1);
    writeRow(*session, "DEFAULT COMPANY", "5", 2);
    {
        Plugin plugin(pluginFile);
        check(*static_cast<void**>(plugin.symbol("MapaTitulo")) != nullptr, "load built the bank-slip maps");

        plugin.dbSync(nullptr, &session, nullptr);
        check(handOffRows(*session) == 0, "DBSync consumed the hand-off rows");
        check(ui::LanguageDispatcher::instance().activeLanguage() == ui::Language::Spanish, "DBSync chose Spanish");

        plugin.openParameters(nullptr, 0);
        const QString title = QStringLiteral("Parámetros del Módulo Suministros"); // in Spanish
        check(visibleWindowTitled(title) != nullptr, "non-modal open shows the window");

        // The modal window may take a while to show on a loaded machine: look for it until it does.
        bool sawModal = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                sawModal = modal->windowTitle() == title;
                closer.stop();
                modal->close();
            }
        });
        closer.start(50);
        plugin.openParameters(nullptr, 1);
        check(sawModal, "modal open waits until the window closes");

        plugin.libExit();
    }
    std::cout << "unloaded" << std::endl;
    check(QApplication::topLevelWidgets().isEmpty(), "no window of the plug-in outlives it");

    // A host that opens the screen again loads the library again.
    writeRow(*session, "LANGUAGE", "3", 1);
    Plugin again(pluginFile);
    again.dbSync(nullptr, &session, nullptr);
    check(ui::LanguageDispatcher::instance().activeLanguage() == ui::Language::English, "a second load works again");
    again.openParameters(nullptr, 0);
    again.libExit();
}

// A window nobody answers (an error shown modal) would hold the run until the
// test gives up on it: fail soon instead, naming what stayed open.
void failWhenStuck()
{
    auto* watchdog = new QTimer(qApp);
    watchdog->setSingleShot(true);
    QObject::connect(watchdog, &QTimer::timeout, [] {
        std::cerr << "falhou: parado com janelas abertas:";
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                std::cerr << " \"" << window->windowTitle().toStdString() << "\"";
        std::cerr << std::endl;
        std::_Exit(1);
    });
    watchdog->start(120000);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "uso: host_plugin_driver PLUGIN.so PASTA_OU_URI_DO_BANCO" << std::endl;
        return 2;
    }
    failWhenStuck();
    try {
        drive(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
