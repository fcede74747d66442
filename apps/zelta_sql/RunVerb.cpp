#include "RunVerb.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "apps/common/Arguments.h"
#include "platform/data/Database.h"
#include "platform/data/Error.h"
#include "platform/data/Query.h"
#include "platform/data/TextConversion.h"
#include "platform/sql/Connection.h"
#include "suite/Suite.h"

namespace {

std::size_t displayLength(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width)
{
    return text + std::string(width - std::min(width, displayLength(text)), ' ');
}

// A whole number binds as an integer, anything else as text.
void bindArgument(data::Query& query, const std::string& argument)
{
    const std::size_t equals = argument.find('=');
    data::Param& param = query.paramByName(argument.substr(0, equals));
    const std::string value = argument.substr(equals + 1);
    try {
        param.setAsInteger(data::textToInteger(value));
    } catch (const data::Error&) {
        param.setAsString(value);
    }
}

void printTable(data::Query& query)
{
    std::vector<std::vector<std::string>> cells(1);
    for (std::size_t i = 0; i < query.fieldCount(); ++i)
        cells[0].push_back(query.field(i).fieldName());
    for (; !query.eof(); query.next()) {
        std::vector<std::string>& row = cells.emplace_back();
        for (std::size_t i = 0; i < query.fieldCount(); ++i)
            row.push_back(query.field(i).displayText());
    }
    std::vector<std::size_t> widths(query.fieldCount(), 0);
    for (const auto& row : cells)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayLength(row[i]));
    for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t i = 0; i < cells[r].size(); ++i)
            std::cout << (i ? " | " : "") << padded(cells[r][i], widths[i]);
        std::cout << '\n';
        if (r == 0) {
            for (std::size_t i = 0; i < widths.size(); ++i)
                std::cout << (i ? "-+-" : "") << std::string(widths[i], '-');
            std::cout << '\n';
        }
    }
    std::cout << "(" << cells.size() - 1 << (cells.size() == 2 ? " linha)\n" : " linhas)\n");
}

} // namespace

// The session the plug-in gets: the folder is checked first (so a folder that is not a
// suite database is refused and left as it was), then the suite's routines and the
// session's own tables are there.
int runStatement(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    std::optional<std::string> user;
    if (!args.empty() && args[0] == "--user") {
        std::size_t i = 0;
        user = tool::valueOf(args, i);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2)
        throw tool::UsageError(args.empty() ? "run espera a pasta ou o URI do banco e a instrução"
                                            : "run espera a instrução depois do banco");
    for (std::size_t i = 2; i < args.size(); ++i)
        if (args[i].find('=') == std::string::npos)
            throw tool::UsageError("um parâmetro se escreve NOME=VALOR, não \"" + args[i] + "\"");
    data::Database database("Data_Base");
    // Without --user a server's URI logs in as it says; a folder opens as ZELTA.
    const bool server = sql::Connection::namesServer(args[0]);
    const auto session = suite::openSession(args[0], user.value_or(server ? "" : "ZELTA"));
    // A suite user's session has the user's role, enabled as the plug-in enables it;
    // a server's URI without --user is its own login's, as an administrator uses it.
    if (user || !server)
        suite::requireSuiteRole(*session);
    database.attach(session);
    data::Query query;
    query.setSqlText(args[1]);
    for (std::size_t i = 2; i < args.size(); ++i)
        bindArgument(query, args[i]);
    if (query.returnsRows()) {
        query.open();
        printTable(query);
    } else {
        query.execSql();
        std::cout << query.rowsAffected() << (query.rowsAffected() == 1 ? " linha afetada\n" : " linhas afetadas\n");
    }
    return 0;
}
