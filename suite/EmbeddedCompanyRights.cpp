#include "suite/EmbeddedCompanyRights.h"

#include "platform/sql/Connection.h"
#include "suite/RawDb.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace suite {
namespace {

constexpr const char* kPermitted = "\"ZELTA.PERMISSAO_EMPRESA\"";
constexpr const char* kRefusal = "O usuário não tem permissão nesta empresa.";
constexpr const char* kOtherCompany =
    "Dos parâmetros de uma empresa que o usuário não vê só muda o horário comum da reserva.";
constexpr const char* kAdministration = "Só o usuário ZELTA altera quem vê cada empresa e as restrições dos usuários.";

std::string refusedWhen(const std::string& name, const std::string& event, const std::string& table,
                        const std::string& condition, const char* message)
{
    return "CREATE TEMP TRIGGER " + name + " BEFORE " + event + " ON " + table + " WHEN " + condition
           + " BEGIN SELECT RAISE(ABORT, '" + message + "'); END;\n";
}

std::string visible(const std::string& row) { return std::string(kPermitted) + "(" + row + ".CODIGO_EMPRESA) = 1"; }
std::string hidden(const std::string& row) { return std::string(kPermitted) + "(" + row + ".CODIGO_EMPRESA) = 0"; }

// A table of one company's rows: written only for a company the user sees.
std::string companyRows(const std::string& name, const std::string& table)
{
    return refusedWhen(name + "_INSERE", "INSERT", table, hidden("NEW"), kRefusal)
           + refusedWhen(name + "_ALTERA", "UPDATE", table, hidden("OLD") + " OR " + hidden("NEW"), kRefusal)
           + refusedWhen(name + "_EXCLUI", "DELETE", table, hidden("OLD"), kRefusal);
}

std::vector<std::string> columnsOf(sqlite3* db, const std::string& schema, const std::string& table)
{
    std::vector<std::string> columns;
    RawStatement info(db, "PRAGMA " + schema + ".table_info(" + table + ")");
    while (info.step())
        columns.push_back(info.text(1));
    return columns;
}

std::string anyColumnButTheCommonHourMoved(const std::vector<std::string>& columns)
{
    std::string moved;
    for (const std::string& column : columns)
        if (column != "HR_EXECUCAO_RESERVA")
            moved += (moved.empty() ? "" : " OR ") + ("OLD." + column + " IS NOT NEW." + column);
    return "(" + moved + ")";
}

std::string parameterRecord(const std::vector<std::string>& columns)
{
    const std::string table = "ZELTA_MAT.PARAMETRO_MATERIAIS";
    return refusedWhen("EMPRESA_PARAMETRO_INSERE", "INSERT", table, hidden("NEW"), kRefusal)
           + refusedWhen("EMPRESA_PARAMETRO_EXCLUI", "DELETE", table, hidden("OLD"), kRefusal)
           + refusedWhen("EMPRESA_PARAMETRO_DESTINO", "UPDATE", table, visible("OLD") + " AND " + hidden("NEW"),
                         kRefusal)
           + refusedWhen("EMPRESA_PARAMETRO_ALTERA", "UPDATE", table,
                         hidden("OLD") + " AND (OLD.GERA_RESERVA_PREVENTIVA IS NOT 1 OR "
                             + anyColumnButTheCommonHourMoved(columns) + ")",
                         kOtherCompany);
}

std::string administration(const std::string& name, const std::string& table)
{
    const std::string notZelta = "USER() IS NOT 'ZELTA'";
    return refusedWhen(name + "_INSERE", "INSERT", table, notZelta, kAdministration)
           + refusedWhen(name + "_ALTERA", "UPDATE", table, notZelta, kAdministration)
           + refusedWhen(name + "_EXCLUI", "DELETE", table, notZelta, kAdministration);
}

} // namespace

void installEmbeddedCompanyRights(sql::Connection& session)
{
    sqlite3* db = session.handle();
    // The triggers call the routine by its engine name: a statement naming it installs it.
    session.prepare("SELECT ZELTA.PERMISSAO_EMPRESA(NULL) FROM DUAL");
    // A damaged database lacks a table: the session opens, and what reads the table says so.
    const auto present = [&](const std::string& schema, const std::string& table) {
        return !columnsOf(db, schema, table).empty();
    };
    std::string rules;
    if (const auto columns = columnsOf(db, "ZELTA_MAT", "PARAMETRO_MATERIAIS"); !columns.empty())
        rules += parameterRecord(columns);
    if (present("ZELTA_MAT", "PARAMETRO_MATERIAIS_USUARIO_CP"))
        rules += companyRows("EMPRESA_USUARIO_CP", "ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP");
    if (present("ZELTA_MAT", "MATERIAL_SAIDA_CODBARRAS"))
        rules += companyRows("EMPRESA_CODBARRAS", "ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS");
    if (present("ZELTA", "USUARIO_EMPRESA"))
        rules += administration("ADMINISTRA_USUARIO_EMPRESA", "ZELTA.USUARIO_EMPRESA");
    if (present("ZELTA", "RESTRICAO_USUARIO"))
        rules += administration("ADMINISTRA_RESTRICAO_USUARIO", "ZELTA.RESTRICAO_USUARIO");
    executeScript(db, rules);
}

} // namespace suite
