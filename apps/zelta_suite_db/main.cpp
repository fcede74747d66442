// zelta_suite_db: creates a suite database (a folder or a database on a PostgreSQL
// server), lists and runs its jobs and sets the server clock offset.
#include "apps/common/Arguments.h"
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <cstdlib>
#include <limits>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The demo data grows by ten companies and 2,000 materials a unit of scale.
constexpr long long kMaxScale = 10000;

void printUsage(std::ostream& out)
{
    out << "uso:\n"
           "  zelta_suite_db create PASTA|URI [--demo] [--scale N]   (N de 1 a "
        << kMaxScale
        << ")\n"
           "  zelta_suite_db jobs PASTA|URI\n"
           "  zelta_suite_db jobs run PASTA|URI\n"
           "  zelta_suite_db clock PASTA|URI --offset-minutes M\n"
           "URI: postgresql://... ou palavras-chave da libpq (host=... dbname=...).\n"
           "A senha do papel ZELTA_USER vem da variável de ambiente ZELTA_ROLE_PASSWORD (opcional).\n";
}

int create(const std::string& dir, const std::vector<std::string>& options)
{
    suite::CreateOptions create;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == "--demo")
            create.demo = true;
        else if (options[i] == "--scale")
            create.scale = static_cast<int>(tool::integerArgument("--scale", tool::valueOf(options, i), 1, kMaxScale));
        else
            tool::unexpected(options[i]);
    }
    if (const char* password = std::getenv("ZELTA_ROLE_PASSWORD"))
        create.rolePassword = password;
    suite::createDatabase(dir, create);
    const std::string shown = sql::Connection::namesServer(dir) ? suite::describeServer(dir) : dir;
    std::cout << "Banco de dados da suíte criado em " << shown << (create.demo ? " com dados de demonstração" : "")
              << ".\n";
    return 0;
}

int jobs(const std::string& dir, const std::vector<std::string>& options)
{
    if (!options.empty())
        tool::unexpected(options.front());
    const auto list = suite::listJobs(dir);
    std::cout << "JOB\tLAST_DATE\tNEXT_DATE\tLAST_OUTCOME\tINTERVAL\tWHAT\n";
    for (const auto& job : list)
        std::cout << job.job << '\t' << job.lastDate << '\t' << job.nextDate << '\t' << job.lastOutcome << '\t'
                  << job.interval << '\t' << job.what << '\n';
    return 0;
}

// Every due job once, for a cron line or a timer; each run's outcome is in the log.
int runJobs(const std::string& dir)
{
    std::cout << suite::runDueJobs(dir) << " job(s) executado(s).\n";
    return 0;
}

int clock(const std::string& dir, const std::vector<std::string>& options)
{
    if (options.empty())
        throw tool::UsageError("clock espera --offset-minutes M");
    if (options[0] != "--offset-minutes")
        tool::unexpected(options[0]);
    std::size_t i = 0;
    // The suite itself refuses an offset beyond its limit, naming it.
    const long long minutes = tool::integerArgument("--offset-minutes", tool::valueOf(options, i),
                                                    std::numeric_limits<long long>::min(),
                                                    std::numeric_limits<long long>::max());
    if (options.size() > 2)
        tool::unexpected(options[2]);
    suite::setClockOffsetMinutes(dir, minutes);
    std::cout << "Relógio do servidor: " << minutes << " minuto(s) em relação a esta máquina.\n";
    return 0;
}

int runCommand(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw tool::UsageError("falta o comando (create, jobs ou clock)");
    const std::string command = tool::choiceArgument("o comando", arguments[0], {"create", "jobs", "clock"});
    if (arguments.size() < 2)
        throw tool::UsageError(command + " espera a pasta ou o URI do banco");
    const std::string& dir = arguments[1];
    const std::vector<std::string> options(arguments.begin() + 2, arguments.end());
    if (command == "create")
        return create(dir, options);
    if (command == "jobs" && dir == "run") {
        if (options.empty())
            throw tool::UsageError("jobs run espera a pasta ou o URI do banco");
        if (options.size() > 1)
            tool::unexpected(options[1]);
        return runJobs(options[0]);
    }
    if (command == "jobs")
        return jobs(dir, options);
    return clock(dir, options);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (tool::helpRequested(arguments)) {
        printUsage(std::cout);
        return 0;
    }
    try {
        return runCommand(arguments);
    } catch (const tool::UsageError& error) {
        std::cerr << "zelta_suite_db: " << error.what() << '\n';
        printUsage(std::cerr);
        return 2;
    } catch (const sql::Error& error) {
        std::cerr << error.message() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "zelta_suite_db: " << error.what() << '\n';
        return 1;
    }
}
