#include "suite/EmbeddedRights.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/Routines.h"
#include "suite/RawDb.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace suite {
namespace {

// Set once, when the session opens.
constexpr const char* kHoldsRoleKey = "SUITE.ZELTA_USER_CONCEDIDO";

bool userHoldsSuiteRole(sqlite3* db, const std::string& user)
{
    RawStatement holder(db, "SELECT 1 FROM SYS.\"SYSAUTH$\" A JOIN SYS.\"USER$\" U ON U.\"USER#\" = A.\"GRANTEE#\" "
                            "JOIN SYS.\"USER$\" R ON R.\"USER#\" = A.\"PRIVILEGE#\" "
                            "WHERE U.NAME = ? AND U.\"TYPE#\" = 1 AND R.NAME = 'ZELTA_USER'");
    holder.bind(1, user);
    return holder.step();
}

bool equalsAny(const char* name, std::initializer_list<const char*> names)
{
    if (!name)
        return false;
    const std::string upper = sql::upperAscii(name);
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return upper == n; });
}

// The session's private tables, the hand-off view and what its triggers touch; to read,
// DUAL and the engine's own catalogue.
bool isPublicTable(int action, const char* table, const char* database, const char* through)
{
    if (equalsAny(database, {"TEMP"}) || equalsAny(table, {"ZELTA_SESSION"})
        || equalsAny(through, {"ZELTA_SESSION", "ZELTA_SESSION_INSERE", "ZELTA_SESSION_ALTERA", "ZELTA_SESSION_EXCLUI"}))
        return true;
    const bool catalogue = table && std::string(table).rfind("sqlite_", 0) == 0;
    return action == SQLITE_READ && (catalogue || equalsAny(table, {"DUAL"}));
}

// The routines a server grants to every login.
bool isPublicRoutine(const char* name)
{
    return equalsAny(name, {"ZELTA.PKG_ZELTA.SET_EMPRESA", "ZELTA.PKG_ZELTA.GET_EMPRESA",
                            "ZELTA.PKG_ZELTA.GET_NO_INSERT", "ZELTA.PKG_ZELTA.GET_NO_UPDATE",
                            "ZELTA.PKG_ZELTA.GET_NO_DELETE", "ZELTA.SET_NLS_PARAMETERS", "ZELTA.PERMISSAO_EMPRESA",
                            "ZELTA.PKG_ERRO.MENSAGEM_ERRO", sql::kSetRoleProcedure});
}

int authorize(void* data, int action, const char* first, const char* second, const char* database,
              const char* through)
{
    const auto* session = static_cast<const sql::Connection*>(data);
    if (session->insideRoutine() || holdsSuiteRole(*session))
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return isPublicTable(action, first, database, through) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_FUNCTION:
        return sql::findRoutine(sql::upperAscii(second ? second : "")) && !isPublicRoutine(second) ? SQLITE_DENY
                                                                                                   : SQLITE_OK;
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_SELECT:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        return second == nullptr ? SQLITE_OK : SQLITE_DENY; // reading a setting, not changing one
    default:
        return SQLITE_DENY; // the files' definitions, attachments
    }
}

} // namespace

void installEmbeddedRights(sql::Connection& session)
{
    sqlite3* db = session.handle();
    if (userHoldsSuiteRole(db, sql::upperAscii(session.user())))
        session.setSessionValue(kHoldsRoleKey, std::int64_t{1});
    // The session outlives its handle, which it closes.
    sqlite3_set_authorizer(db, authorize, &session);
}

bool holdsSuiteRole(const sql::Connection& session)
{
    return !sql::isNull(session.sessionValue(kHoldsRoleKey));
}

} // namespace suite
