// zelta_suite_db: creates a suite database (a folder or a database on a PostgreSQL
// server), lists and runs its jobs and sets the server clock offset.
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::cerr << "uso:\n"
                 "  zelta_suite_db create PASTA|URI [--demo] [--scale N]\n"
                 "  zelta_suite_db jobs PASTA|URI\n"
                 "  zelta_suite_db jobs run PASTA|URI\n"
                 "  zelta_suite_db clock PASTA|URI --offset-minutes M\n"
                 "URI: postgresql://... ou palavras-chave da libpq (host=... dbname=...).\n"
                 "A senha do papel ZELTA_USER vem da variável de ambiente ZELTA_ROLE_PASSWORD (opcional).\n";
    return 2;
}

bool parseInteger(const std::string& text, long long& value)
{
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

int create(const std::string& dir, const std::vector<std::string>& options)
{
    suite::CreateOptions create;
    for (std::size_t i = 0; i < options.size(); ++i) {
        long long scale = 0;
        if (options[i] == "--demo")
            create.demo = true;
        else if (options[i] == "--scale" && i + 1 < options.size() && parseInteger(options[i + 1], scale) && scale >= 1)
            create.scale = static_cast<int>(scale), ++i;
        else
            return usage();
    }
    if (const char* password = std::getenv("ZELTA_ROLE_PASSWORD"))
        create.rolePassword = password;
    suite::createDatabase(dir, create);
    const std::string shown = sql::Connection::namesServer(dir) ? suite::describeServer(dir) : dir;
    std::cout << "Banco de dados da suíte criado em " << shown << (create.demo ? " com dados de demonstração" : "")
              << ".\n";
    return 0;
}

int jobs(const std::string& dir)
{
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
    long long minutes = 0;
    if (options.size() != 2 || options[0] != "--offset-minutes" || !parseInteger(options[1], minutes))
        return usage();
    suite::setClockOffsetMinutes(dir, minutes);
    std::cout << "Relógio do servidor: " << minutes << " minuto(s) em relação a esta máquina.\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    const std::string dir = argv[2];
    const std::vector<std::string> options(argv + 3, argv + argc);
    try {
        if (command == "create")
            return create(dir, options);
        if (command == "jobs" && options.empty())
            return jobs(dir);
        if (command == "jobs" && dir == "run" && options.size() == 1)
            return runJobs(options[0]);
        if (command == "clock")
            return clock(dir, options);
        return usage();
    } catch (const sql::Error& error) {
        std::cerr << error.message() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "zelta_suite_db: " << error.what() << '\n';
        return 1;
    }
}
