#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PrivateTables.h"
#include "platform/sql/RolePassword.h"
#include "suite/ChangeLog.h"
#include "suite/EmbeddedCompanyRights.h"
#include "suite/Clock.h"
#include "suite/EmbeddedRights.h"
#include "suite/Folder.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/Routines.h"
#include "suite/ServerSession.h"
#include "suite/Suite.h"

#include <cstdint>
#include <cstdlib>

// A session of the suite database. The hand-off table zelta.zelta_session is a view
// filtered by ZELTA_SESSAO_ID(), a function each session installs on its own handle
// with its own random id. The scratch list ZELTA.CLAUSULA_IN, rewritten at every
// showing of the editor, is a TEMP table of the connection: its rows never reach the
// disk. SYSDATE is replaced on the handle by the server clock. All are installed by a
// connection setup, so every way of opening a suite database gets them, not only
// openSession.

namespace suite {
namespace {

void requireUser(const std::string& dir, const std::string& user)
{
    RawDb db(schemaFilePath(dir, "SYS"), RawDb::Mode::ReadWrite);
    RawStatement find(db.handle(), "SELECT 1 FROM \"USER$\" WHERE NAME = ? AND \"TYPE#\" = 1");
    find.bind(1, user);
    if (!find.step())
        throwFolderError(dir, "o usuário " + user + " não existe neste banco.");
}

std::int64_t newSessionId()
{
    std::int64_t id = 0;
    sqlite3_randomness(sizeof id, &id);
    return id & 0x3FFFFFFFFFFFFFFF; // positive
}

void sessionIdFunction(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int64(context, *static_cast<std::int64_t*>(sqlite3_user_data(context)));
}

void installSessionId(sqlite3* db, std::int64_t id)
{
    auto* stored = new std::int64_t(id);
    // SQLite owns `stored` from here on, also when the call fails.
    const int rc = sqlite3_create_function_v2(db, "ZELTA_SESSAO_ID", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, stored,
                                              sessionIdFunction, nullptr, nullptr,
                                              [](void* p) { delete static_cast<std::int64_t*>(p); });
    if (rc != SQLITE_OK)
        throwEngineError(db);
}

// SYSDATE of this session: the machine clock plus the offset stored in MAIN.db.
void serverClockFunction(sqlite3_context* context, int, sqlite3_value**)
{
    try {
        const std::string now = isoDate(serverNowDays(sqlite3_context_db_handle(context)));
        sqlite3_result_text(context, now.c_str(), static_cast<int>(now.size()), SQLITE_TRANSIENT);
    } catch (const sql::Error& error) {
        sqlite3_result_error(context, error.message().c_str(), -1);
    }
}

void installServerClock(sqlite3* db)
{
    if (sqlite3_create_function_v2(db, "SYSDATE", 0, SQLITE_UTF8, nullptr, serverClockFunction, nullptr, nullptr,
                                   nullptr)
        != SQLITE_OK)
        throwEngineError(db);
}

bool isSuiteDatabase(sqlite3* db)
{
    RawStatement clock(db, "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'RELOGIO_SERVIDOR'");
    return clock.step();
}

void prepareSession(sql::Connection& connection)
{
    if (connection.engine() == sql::Engine::Postgresql) {
        prepareServerSession(connection);
        return;
    }
    sqlite3* db = connection.handle();
    if (!isSuiteDatabase(db))
        return;
    installSessionId(db, newSessionId());
    installServerClock(db);
    executeScript(db, kClausulaInDdl);
    executeScript(db, "PRAGMA foreign_keys = ON");
    installChangeLog(db);
    // The triggers of the materials' search index call it by its engine name.
    connection.prepare("SELECT ZELTA.TEXTO_PESQUISA(NULL) FROM DUAL");
    installEmbeddedCompanyRights(connection);
    installEmbeddedRights(connection);
}

// Rows a session leaves in the private tables are its own; nobody else can see
// them, so they go when the session ends.
void purgeSessionRows(sqlite3* db)
{
    try {
        executeScript(db, "DELETE FROM ZELTA.ZELTA_SESSION_LINHAS WHERE SESSAO = ZELTA_SESSAO_ID();");
    } catch (const sql::Error&) {
        // Closing must not fail; the rows stay invisible to every other session.
    }
}

} // namespace

void registerSessionSetup()
{
    sql::registerPrivateTable("ZELTA.CLAUSULA_IN");
    sql::registerConnectionSetup("suite.session", prepareSession);
}

std::shared_ptr<sql::Connection> openSession(const std::string& dir, const std::string& user)
{
    if (sql::Connection::namesServer(dir))
        return openServerSession(dir, user);
    checkDatabaseFolder(dir);
    registerRoutines();
    const std::string name = sql::upperAscii(user);
    requireUser(dir, name);
    auto connection = sql::Connection::openFolder(dir, name);
    return {connection.get(), [connection](sql::Connection* session) mutable {
                if (!session->inTransaction())
                    purgeSessionRows(session->handle());
                connection.reset();
            }};
}

namespace {

constexpr const char* kHolderCheck =
    "SELECT 1 FROM sys.sysauth$ privs JOIN sys.user$ usuario ON usuario.user# = privs.grantee# "
    "JOIN sys.user$ papel ON papel.user# = privs.privilege# WHERE usuario.name = USER AND papel.name = 'ZELTA_USER'";

void refuseWithoutRole(const sql::Connection& session)
{
    throw sql::Error("O papel ZELTA_USER não foi concedido ao usuário " + session.user() + ".");
}

const char* rolePassword()
{
    const char* password = std::getenv("ZELTA_ROLE_PASSWORD");
    if (!password || !*password)
        throw sql::Error("num servidor, a senha do papel ZELTA_USER é necessária: defina ZELTA_ROLE_PASSWORD");
    if (!sql::isValidRolePassword(password))
        throw sql::Error("ZELTA_ROLE_PASSWORD tem caracteres inválidos: use apenas letras e dígitos");
    return password;
}

// The role set with its password and the suite's own record of the grant read back, in
// one round trip: the check runs only once the role is in force.
void setRoleOnServer(sql::Connection& session)
{
    sql::Statement setRole = session.prepare(std::string("SET ROLE ZELTA_USER IDENTIFIED BY ") + rolePassword());
    sql::Statement holder = session.prepare(kHolderCheck);
    session.startTogether({&setRole, &holder});
    try {
        while (setRole.step()) {
        }
    } catch (const sql::Error& error) {
        throw sql::Error(error.message()); // the reason, without the (masked) statement
    }
    if (!holder.step())
        refuseWithoutRole(session);
}

} // namespace

void requireSuiteRole(sql::Connection& session)
{
    if (session.engine() == sql::Engine::Postgresql)
        setRoleOnServer(session);
    else if (!holdsSuiteRole(session)) // the session's rights know it, and keep the tables from others
        refuseWithoutRole(session);
}

} // namespace suite
