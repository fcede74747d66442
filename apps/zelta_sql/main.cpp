// zelta_sql: the SQL layer from the command line.
//   zelta_sql translate [--engine sqlite|postgresql] "<statement>"   prints what the engine will run
//   zelta_sql run [--user NAME] DBDIR|URI "<statement>" [NAME=VALUE ...]   runs it in a session of a suite
//   database folder, or on a server
#include "RunVerb.h"
#include "platform/data/Error.h"
#include "platform/sql/Error.h"
#include "platform/sql/Translator.h"
#include "suite/Suite.h"

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Verb = std::function<int(const std::vector<std::string>& args)>;

struct VerbInfo {
    std::string usage;
    Verb run;
};

const sql::TranslationTarget* targetNamed(const std::string& engine)
{
    if (engine == "sqlite") return &sql::sqliteTarget();
    if (engine == "postgresql") return &sql::postgresTarget();
    return nullptr;
}

int translate(const std::vector<std::string>& args)
{
    const bool engineGiven = args.size() == 3 && args[0] == "--engine";
    if (args.size() != 1 && !engineGiven) return 2;
    const sql::TranslationTarget* target = engineGiven ? targetNamed(args[1]) : &sql::sqliteTarget();
    if (!target) return 2;
    suite::registerRoutines(); // so the suite's routine names translate to calls
    const sql::Translation t = sql::Translator(sql::findRoutine, *target).translate(args.back());
    std::cout << t.sqliteText << ";\n";
    return 0;
}

const std::map<std::string, VerbInfo>& verbs()
{
    static const std::map<std::string, VerbInfo> all = {
        {"translate", {"translate [--engine sqlite|postgresql] \"<statement>\"", translate}},
        {"run", {"run [--user NAME] DBDIR|URI \"<statement>\" [NAME=VALUE ...]", runStatement}},
    };
    return all;
}

int usage()
{
    std::cerr << "usage:\n";
    for (const auto& [name, verb] : verbs()) std::cerr << "  zelta_sql " << verb.usage << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    const auto verb = verbs().find(argv[1]);
    if (verb == verbs().end()) return usage();
    try {
        const int rc = verb->second.run(std::vector<std::string>(argv + 2, argv + argc));
        return rc == 2 ? usage() : rc;
    } catch (const sql::Error& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const data::Error& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zelta_sql: " << e.what() << "\n";
        return 1;
    }
}
