// load_test: several users of one suite database at once (a server's, or the embedded
// folder that programs on one machine share), each in a process of its own with the
// plug-in's list and editor: they open the list, run lookups and save the same few
// companies for a while; then every save is checked against what the database holds,
// and the figures are printed.
//
//   ZELTA_ROLE_PASSWORD=... load_test URI|DBDIR [--sessions N] [--seconds S] [--server-lost-at FILE]
// Besides the N sessions one more keeps a refusal box or the reservation question open
// for seconds at a time: the others' saves must not wait for it.
//
// With --server-lost-at, a failover test stops the server on the way and writes the
// moment (wall clock, ms) into FILE: reads cut short are expected then, and the
// figures around that moment are printed.
#include "bench/load/LoadCheck.h"
#include "bench/load/SessionLoop.h"
#include "platform/sql/Connection.h"
#include "suite/Suite.h"

#include <QApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string database;
    int sessions = 8;
    int seconds = 60;
    int session = -1; // a worker's own index (Qt takes -session for itself)
    std::string log;
    bool holds = false; // the worker holds boxes open
    std::string serverLostAt;
};

// The limit of 3600 applies to the session count, the seconds and the worker index alike. Index 0
// is refused too, so workers are numbered from 1.
int positive(const char* text, const char* option)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // A character left after the digits rejects "12x". Empty text gives 0 and an overflowing
    // number gives the largest or smallest long, so the range check rejects both.
    if (*end || value < 1 || value > 3600)
        throw std::runtime_error(std::string(option) + " expects a whole number from 1 to 3600");
    return static_cast<int>(value);
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--sessions" && hasValue)
            options.sessions = positive(argv[++i], "--sessions");
        else if (arg == "--seconds" && hasValue)
            options.seconds = positive(argv[++i], "--seconds");
        else if (arg == "--worker" && hasValue)
            options.session = positive(argv[++i], "--worker");
        else if (arg == "--log" && hasValue)
            options.log = argv[++i];
        else if (arg == "--holds")
            options.holds = true;
        else if (arg == "--server-lost-at" && hasValue)
            options.serverLostAt = argv[++i];
        else if (options.database.empty() && arg.rfind("--", 0) != 0)
            options.database = arg;
        else
            throw std::runtime_error("unexpected argument " + arg);
    }
    if (options.database.empty())
        throw std::runtime_error("usage: load_test URI|DBDIR [--sessions N] [--seconds S] (a suite database)");
    return options;
}

// Unset and empty are treated alike. Workers inherit the environment through fork and exec, so
// each reads the password here itself and it never appears among their arguments.
std::string rolePassword()
{
    const char* password = std::getenv("ZELTA_ROLE_PASSWORD");
    if (!password || !*password)
        throw std::runtime_error("set ZELTA_ROLE_PASSWORD, the suite's role password");
    return password;
}

// The role belongs to the connection, so it is set on each one opened; workers do the same in
// runSession().
std::shared_ptr<sql::Connection> openSession(const std::string& database)
{
    auto session = suite::openSession(database, "ZELTA");
    session->execute("SET ROLE ZELTA_USER IDENTIFIED BY " + rolePassword());
    return session;
}

pid_t startSession(const char* program, const Options& options, int index, const std::string& log, bool holds)
{
    const pid_t child = fork();
    if (child == 0) {
        setenv("ZELTA_LOAD_WORKER", "1", 1);
        const std::string indexText = std::to_string(index), secondsText = std::to_string(options.seconds);
        execl(program, program, options.database.c_str(), "--worker", indexText.c_str(), "--seconds",
              secondsText.c_str(), "--log", log.c_str(), holds ? "--holds" : static_cast<char*>(nullptr),
              static_cast<char*>(nullptr));
        std::perror("load_test");
        _exit(127);
    }
    if (child < 0)
        throw std::runtime_error("cannot start a session process");
    return child;
}

int runAll(const char* program, const Options& options)
{
    const std::string folder = std::filesystem::temp_directory_path() / ("zelta_load_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    auto session = openSession(options.database);
    const auto initialTokens = load::storedTokens(*session);
    const auto initialJobs = load::jobNumbers(*session);

    std::cout << options.sessions << " sessions for " << options.seconds << " s on "
              << (sql::Connection::namesServer(options.database) ? "one server database" : "one embedded folder")
              << ", and one more that holds a refusal box or the reservation question open "
              << load::kHoldSeconds << " s at a time" << std::endl;
    std::vector<std::string> logs;
    std::vector<pid_t> children;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= options.sessions + 1; ++i) {
        logs.push_back(folder + "/session_" + std::to_string(i) + ".log");
        children.push_back(startSession(program, options, i, logs.back(), i > options.sessions));
    }
    int failedSessions = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failedSessions += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const load::SessionLogs read = load::readLogs(logs);
    load::printFigures(read, seconds);
    long long serverLostAt = 0;
    if (!options.serverLostAt.empty() && (std::ifstream(options.serverLostAt) >> serverLostAt))
        load::printFailoverFigures(*session, read, serverLostAt);
    else if (!options.serverLostAt.empty())
        std::cout << "  the server was not stopped during the run\n";
    std::vector<std::string> faults = load::check(*session, read, initialTokens, initialJobs, serverLostAt != 0);
    if (failedSessions)
        faults.push_back(std::to_string(failedSessions) + " session(s) stopped with an error");
    std::filesystem::remove_all(folder);
    for (const std::string& fault : faults)
        std::cout << "FAULT: " << fault << "\n";
    std::cout << (faults.empty() ? "Every save landed whole or was refused with the message; none was lost.\n"
                                 : "The load test found faults.\n");
    return faults.empty() ? 0 : 1;
}

// The offscreen platform's notice about window size hints says nothing about the test.
void quietOffscreenNotices(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!message.contains(QStringLiteral("propagateSizeHints")))
        std::cerr << (type == QtDebugMsg ? "" : "qt: ") << message.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(quietOffscreenNotices);
    QApplication app(argc, argv);
    try {
        const Options options = parse(argc, argv);
        if (options.session < 0) {
            if (std::getenv("ZELTA_LOAD_WORKER"))
                throw std::runtime_error("a worker was started without its index");
            return runAll(argv[0], options);
        }
        return load::runSession(
            {options.database, rolePassword(), options.session, options.seconds, options.log, options.holds});
    } catch (const std::exception& error) {
        std::cerr << "load_test: " << error.what() << std::endl;
        return 1;
    }
}
