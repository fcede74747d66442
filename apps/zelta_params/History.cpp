#include "apps/zelta_params/HistoryCommands.h"

#include "apps/zelta_params/ToolSession.h"
#include "platform/data/TextConversion.h"
#include "src/supplies_parameters/historico/HistoricoParametros.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace params {

const char* const kHistoryUsage =
    "  zelta_params history DB --company N [--since DATA] [--column COLUNA] [--json] [--user NOME]\n"
    "      as alterações dos parâmetros da empresa N (e das configurações comuns), da mais nova à mais antiga\n"
    "      --since  a partir de DD/MM/AAAA [HH:MI]\n"
    "  zelta_params restore DB --company N (--change-set K | --at 'DD/MM/AAAA HH:MI') [--dry-run] [--yes] [--user NOME]\n"
    "      desfaz o conjunto de alterações K, ou volta o registro ao que era naquele momento, gravando como o editor\n"
    "      --dry-run  só lista o que mudaria e o que as regras recusam; não grava nada\n";

namespace {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HistoryOptions {
    std::string verb;
    std::string database;
    std::string user = "DEMO";
    std::optional<std::int64_t> company;
    std::optional<double> since;
    std::string column;
    bool json = false;
    std::optional<std::int64_t> changeSet;
    std::optional<double> at;
    bool dryRun = false;
    bool yes = false;
};

std::int64_t positiveNumber(const std::string& option, const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        throw UsageError(option + " espera um número inteiro positivo, recebeu \"" + text + "\"");
    return value;
}

double moment(const std::string& option, const std::string& text)
{
    try {
        return data::textToDateTime(text);
    } catch (const std::exception&) {
        throw UsageError(option + " espera DD/MM/AAAA ou DD/MM/AAAA HH:MI, recebeu \"" + text + "\"");
    }
}

HistoryOptions parse(const std::vector<std::string>& args)
{
    HistoryOptions options;
    options.verb = args.at(0);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " espera um valor");
            return args[++i];
        };
        const bool restore = options.verb == "restore";
        if (arg == "--company")
            options.company = positiveNumber(arg, value());
        else if (arg == "--user")
            options.user = value();
        else if (arg == "--since" && !restore)
            options.since = moment(arg, value());
        else if (arg == "--column" && !restore)
            options.column = value();
        else if (arg == "--json" && !restore)
            options.json = true;
        else if (arg == "--change-set" && restore)
            options.changeSet = positiveNumber(arg, value());
        else if (arg == "--at" && restore)
            options.at = moment(arg, value());
        else if (arg == "--dry-run" && restore)
            options.dryRun = true;
        else if (arg == "--yes" && restore)
            options.yes = true;
        else if (arg.starts_with("-"))
            throw UsageError("opção desconhecida para " + options.verb + ": " + arg);
        else if (options.database.empty())
            options.database = arg;
        else
            throw UsageError("argumento a mais: " + arg);
    }
    if (options.database.empty())
        throw UsageError(options.verb + " espera o banco (pasta ou URI)");
    if (!options.company)
        throw UsageError(options.verb + " espera --company");
    if (options.verb == "restore" && options.changeSet.has_value() == options.at.has_value())
        throw UsageError("restore espera --change-set ou --at, um dos dois");
    return options;
}

std::string shown(const std::optional<std::string>& value) { return value ? *value : "(nulo)"; }

QJsonValue jsonOf(const std::optional<std::string>& value)
{
    return value ? QJsonValue(QString::fromStdString(*value)) : QJsonValue(QJsonValue::Null);
}

void printJson(const std::vector<ConjuntoHistorico>& sets)
{
    QJsonArray out;
    for (const ConjuntoHistorico& set : sets) {
        QJsonArray changes;
        for (const AlteracaoHistorico& change : set.alteracoes) {
            changes.append(QJsonObject{{"table", QString::fromStdString(change.tabela)},
                                       {"row", QString::fromStdString(change.chave)},
                                       {"operation", QString::fromStdString(change.operacao)},
                                       {"column", QString::fromStdString(change.coluna)},
                                       {"old", jsonOf(change.anterior)},
                                       {"new", jsonOf(change.novo)}});
        }
        out.append(QJsonObject{{"change_set", static_cast<qint64>(set.conjunto)},
                               {"time", QString::fromStdString(data::dateTimeToText(set.dataHora))},
                               {"user", QString::fromStdString(set.usuario)},
                               {"program", QString::fromStdString(set.programa)},
                               {"changes", changes}});
    }
    std::cout << QJsonDocument(out).toJson(QJsonDocument::Indented).toStdString();
}

void printText(const std::vector<ConjuntoHistorico>& sets)
{
    for (const ConjuntoHistorico& set : sets) {
        std::cout << "Conjunto " << set.conjunto << "  " << data::dateTimeToText(set.dataHora) << "  " << set.usuario
                  << "  " << set.programa << "\n";
        for (const AlteracaoHistorico& change : set.alteracoes) {
            std::cout << "  " << change.tabela << (change.chave.empty() ? "" : " [" + change.chave + "]") << " "
                      << change.coluna << ": " << shown(change.anterior) << " -> " << shown(change.novo) << "\n";
        }
    }
    if (sets.empty())
        std::cout << "Nenhuma alteração.\n";
}

int runHistory(const HistoryOptions& options)
{
    ToolSession session(options.database, options.user);
    session.useCompany(*options.company);
    FiltroHistorico filter;
    filter.empresa = *options.company;
    filter.desde = options.since;
    filter.coluna = options.column;
    const auto sets = LeHistorico(filter);
    options.json ? printJson(sets) : printText(sets);
    return 0;
}

} // namespace

bool isHistoryVerb(const std::string& verb) { return verb == "history" || verb == "restore"; }

int runHistoryVerb(const std::vector<std::string>& args)
{
    try {
        const HistoryOptions options = parse(args);
        if (options.verb == "history")
            return runHistory(options);
        return runRestore(options.database, options.user, *options.company, options.changeSet, options.at,
                          options.dryRun, options.yes);
    } catch (const UsageError& error) {
        std::cerr << "zelta_params: " << error.what() << "\n\nuso:\n" << kHistoryUsage;
        return 2;
    }
}

} // namespace params
