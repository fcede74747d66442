// zelta_params: the supplies-module parameters as files, on the session the plug-in
// gets (same users, role and company rights).
//   zelta_params export DB --company N [-o FILE]
//   zelta_params import DB FILE --company M [--dry-run] [--yes]
//   zelta_params check DB [--company N]
//   zelta_params history DB --company N [--since DATE] [--column C] [--json]
//   zelta_params restore DB --company N (--change-set K | --at 'DD/MM/YYYY HH:MI') [--dry-run]
//   zelta_params diff DB --company A --company B [--json]
#include "apps/zelta_params/Commands.h"
#include "apps/zelta_params/HistoryCommands.h"
#include "apps/zelta_params/ParameterFile.h"
#include "apps/zelta_params/ToolSession.h"
#include "platform/data/Error.h"
#include "platform/sql/Error.h"

#include <QCoreApplication>

#include <charconv>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kUsage =
    "uso:\n"
    "  zelta_params export DB --company N [-o ARQUIVO] [--user NOME]\n"
    "      grava os parâmetros da empresa N (e suas listas) em JSON; sem -o, na saída padrão\n"
    "  zelta_params import DB ARQUIVO --company M[,M2...] [--only COLUNA,...] [--dry-run] [--yes] [--user NOME]\n"
    "      confere todas as regras e, se nenhuma falhar, grava em cada empresa como o editor grava\n"
    "      (uma empresa por vez; a que for recusada fica como estava)\n"
    "      --only     leva só as colunas dadas (as listas do arquivo ficam de fora)\n"
    "      --dry-run  só confere; não grava nada\n"
    "      --yes      responde Sim às perguntas da gravação (horário do job de reservas)\n"
    "  zelta_params check DB [--company N] [--user NOME]\n"
    "      confere os parâmetros de todas as empresas visíveis (ou de uma) contra todas as regras\n"
    "  zelta_params diff DB --company A --company B [...] [--json] [--user NOME]\n"
    "      lista os campos em que os parâmetros das empresas diferem, como o editor os mostra\n"
    "\n"
    "DB é a pasta do banco da suíte ou o seu URI num servidor (postgresql://...); --user é o usuário do banco (padrão DEMO).\n"
    "Saída 0: tudo certo; 1: alguma regra falhou, a gravação foi recusada ou (diff) as empresas diferem;\n"
    "2: argumentos errados; 3: não foi possível conferir nem gravar (o banco ou a conexão falhou; nada foi gravado).\n";

// Wrong arguments, kept apart from other runtime errors so that main can add the usage text and
// return 2. Its handler has to stay ahead of the one for std::exception, which would otherwise
// catch it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Accepts the text only when from_chars consumes it whole. For "12x" it stops at the x without an
// error, so the test on `end` refuses it; "0" and "-3" parse well and fail on value < 1; empty or
// overflowing text sets `error`.
std::int64_t companyNumber(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        throw UsageError("--company espera um número inteiro positivo, recebeu \"" + text + "\"");
    return value;
}

// "3,4,5": each a company number.
std::vector<std::int64_t> companyNumbers(const std::string& text)
{
    std::vector<std::int64_t> numbers;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        numbers.push_back(companyNumber(text.substr(start, comma - start)));
    numbers.push_back(companyNumber(text.substr(start)));
    return numbers;
}

std::vector<std::string> columnNames(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(text.substr(start, comma - start));
    names.push_back(text.substr(start));
    for (const std::string& name : names)
        if (name.empty())
            throw UsageError("--only espera nomes de colunas separados por vírgula, recebeu \"" + text + "\"");
    return names;
}

// The words of the command line after sorting: "import DB FILE" gives verb "import" and positional
// {DB, FILE}.
struct Parsed {
    std::string verb;
    std::vector<std::string> positional;
    params::Options options;
    bool help = false;
};

Parsed parse(const std::vector<std::string>& args)
{
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        const bool inlineValue = arg.starts_with("--") && arg.find('=') != std::string::npos;
        if (inlineValue) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        const auto takeValue = [&]() -> std::string {
            if (inlineValue)
                return value;
            if (i + 1 >= args.size())
                throw UsageError(arg + " espera um valor");
            return args[++i];
        };
        if (arg == "-h" || arg == "--help")
            parsed.help = true;
        else if (arg == "--company") {
            for (const std::int64_t company : companyNumbers(takeValue()))
                parsed.options.companies.push_back(company);
            parsed.options.company = parsed.options.companies.front();
        } else if (arg == "--only")
            parsed.options.only = columnNames(takeValue());
        else if (arg == "--json")
            parsed.options.json = true;
        else if (arg == "-o" || arg == "--output")
            parsed.options.output = takeValue();
        else if (arg == "--user")
            parsed.options.user = takeValue();
        else if (arg == "--dry-run")
            parsed.options.dryRun = true;
        else if (arg == "--yes")
            parsed.options.yes = true;
        else if (arg.starts_with("-") && arg != "-")
            throw UsageError("opção desconhecida: " + arg);
        else if (parsed.verb.empty())
            parsed.verb = arg;
        else
            parsed.positional.push_back(arg);
    }
    return parsed;
}

void require(bool condition, const std::string& problem)
{
    if (!condition)
        throw UsageError(problem);
}

int run(Parsed parsed)
{
    params::Options& options = parsed.options;
    const std::size_t expected = parsed.verb == "import" ? 2 : 1;
    require(parsed.verb == "export" || parsed.verb == "import" || parsed.verb == "check" || parsed.verb == "diff",
            parsed.verb.empty() ? "falta o comando" : "comando desconhecido: " + parsed.verb);
    require(parsed.positional.size() >= expected, parsed.verb == "import" ? "import espera o banco (pasta ou URI) e o arquivo"
                                                                          : parsed.verb + " espera o banco (pasta ou URI)");
    if (parsed.positional.size() > expected)
        throw UsageError("argumento a mais: " + parsed.positional[expected]);
    require(parsed.verb == "check" || options.company.has_value(), parsed.verb + " espera --company");
    require(options.companies.size() <= 1 || parsed.verb == "import" || parsed.verb == "diff",
            parsed.verb + " espera uma só empresa");
    require(parsed.verb != "diff" || options.companies.size() >= 2, "diff espera duas ou mais empresas (--company)");
    require(options.only.empty() || parsed.verb == "import", "--only vale só para import");
    require(!options.json || parsed.verb == "diff", "--json vale só para diff");
    require(options.output.empty() || parsed.verb == "export", "-o vale só para export");
    require((!options.dryRun && !options.yes) || parsed.verb == "import", "--dry-run e --yes valem só para import");
    options.folder = parsed.positional[0];
    if (parsed.verb == "export")
        return params::runExport(options);
    if (parsed.verb == "import") {
        options.file = parsed.positional[1];
        return params::runImport(options);
    }
    if (parsed.verb == "diff")
        return params::runDiff(options);
    return params::runCheck(options);
}

// The engine stopped the work (a lost connection, a damaged file): nothing was judged,
// so it is not a rule's finding.
int couldNotFinish(const std::string& verb, const std::string& message)
{
    std::cerr << "zelta_params: não foi possível terminar " << verb << ": " << message << "\n";
    if (verb == "import" || verb == "restore")
        std::cerr << "Nada foi gravado.\n";
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    // No window and no display: the record's model is all the tool uses.
    QCoreApplication application(argc, argv);
    Parsed parsed;
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (!args.empty() && params::isHistoryVerb(args.front())) {
            parsed.verb = args.front();
            return params::runHistoryVerb(args);
        }
        parsed = parse(args);
        if (parsed.help) {
            std::cout << kUsage << params::kHistoryUsage;
            return 0;
        }
        return run(parsed);
    } catch (const sql::Error& error) {
        return couldNotFinish(parsed.verb, error.message());
    } catch (const data::Error& error) {
        return couldNotFinish(parsed.verb, error.message());
    } catch (const UsageError& error) {
        std::cerr << "zelta_params: " << error.what() << "\n\n" << kUsage << params::kHistoryUsage;
        return 2;
    } catch (const params::FileError& error) {
        for (const std::string& problem : error.problems())
            std::cerr << problem << "\n";
        std::cerr << "Nada foi gravado.\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "zelta_params: " << error.what() << "\n";
        return 1;
    }
}
