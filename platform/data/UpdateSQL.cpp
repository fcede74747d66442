/*
 * Joins the lines kept for a kind of change, prepares them as one statement, binds its parameters
 * through the caller's lookup and runs it.
 */
#include "platform/data/UpdateSQL.h"

#include "platform/data/Error.h"
#include "platform/data/Lines.h"
#include "platform/data/SqlValue.h"
#include "platform/sql/Connection.h"

namespace data {

std::string UpdateSQL::sqlText(UpdateKind kind) const
{
    return joinLines(sql(kind));
}

void UpdateSQL::setSqlText(UpdateKind kind, std::string_view text)
{
    setSql(kind, splitLines(text));
}

long long UpdateSQL::execute(sql::Connection& connection, UpdateKind kind,
                             const ValueLookup& valueOf) const
{
    const std::string text = sqlText(kind);
    // Blanks and line breaks alone count as no statement.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw Error("Não há comando para gravar esta alteração");
    sql::Statement statement = connection.prepare(text);
    for (const std::string& name : statement.parameterNames()) {
        const Variant* value = valueOf(name);
        // An unknown name throws before step(), so the change has not been run. The statement's
        // text goes along with the error.
        if (!value)
            throw Error("O parâmetro :" + name + " não corresponde a nenhum campo", text);
        statement.bind(name, toSqlValue(*value));
    }
    statement.step();
    return statement.changes();
}

} // namespace data
