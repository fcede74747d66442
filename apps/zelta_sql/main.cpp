// zelta_sql: the SQL layer from the command line.
//   zelta_sql translate [--engine sqlite|postgresql] "<statement>"   prints what the engine will run
//   zelta_sql run [--user NAME] DBDIR|URI "<statement>" [NAME=VALUE ...]   runs it in a session of a suite
//   database folder, or on a server
#include "RunVerb.h"
#include "apps/common/Arguments.h"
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
    std::string engine = "sqlite";
    std::size_t i = 0;
    if (!args.empty() && args[0] == "--engine")
        engine = tool::choiceArgument("--engine", tool::valueOf(args, i), {"sqlite", "postgresql"}), ++i;
    if (i == args.size()) throw tool::UsageError("translate espera a instrução");
    if (i + 1 < args.size()) tool::unexpected(args[i + 1]);
    const sql::TranslationTarget* target = targetNamed(engine);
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

void printUsage(std::ostream& out)
{
    out << "uso:\n";
    for (const auto& [name, verb] : verbs()) out << "  zelta_sql " << verb.usage << "\n";
}

int runVerb(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) throw tool::UsageError("falta o comando (run ou translate)");
    const auto verb = verbs().find(tool::choiceArgument("o comando", arguments[0], {"run", "translate"}));
    return verb->second.run(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A statement may hold anything, so only a leading --help (or one after the verb) asks for help.
    if (!arguments.empty() && (tool::isHelp(arguments[0]) || (arguments.size() == 2 && tool::isHelp(arguments[1])))) {
        printUsage(std::cout);
        return 0;
    }
    try {
        return runVerb(arguments);
    } catch (const tool::UsageError& e) {
        std::cerr << "zelta_sql: " << e.what() << "\n";
        printUsage(std::cerr);
        return 2;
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
