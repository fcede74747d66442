#include "suite/ServerSession.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PgConnection.h"
#include "platform/sql/PgReconnect.h"
#include "suite/Schema.h"
#include "suite/ServerDb.h"
#include "suite/Suite.h"

// Why rows keyed by a session id rather than TEMP tables for the hand-off: the
// plug-in's statements and the host name ZELTA.ZELTA_SESSION with its schema, and a
// view can stand there for every session at once. The id is 60 random bits that only
// the session itself holds: the base table is readable by no login, the view shows
// nothing else. CLAUSULA_IN, which no view reads, is a plain TEMP table, gone with
// the connection.

namespace suite {

void prepareServerSession(sql::Connection& connection)
{
    // What the session holds on the server comes back when it connects again: its id
    // (so its hand-off rows are its own again) and its company.
    sql::registerSessionSetting("zelta.sessao_id");
    sql::registerSessionSetting("zelta.empresa");
    auto& server = dynamic_cast<sql::PgConnection&>(connection);
    server.readAtSetup(kStampQuery); // which suite the database holds, checked as the session opens
    server.runAtSetup("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = 'zelta') THEN "
                   "PERFORM pg_catalog.set_config('zelta.sessao_id', "
                   "('x' || substr(md5(gen_random_uuid()::text), 1, 15))::bit(60)::bigint::text, false); "
                   "CREATE TEMP TABLE IF NOT EXISTS clausula_in "
                   + serverDdl(std::string(kClausulaInDdl).substr(std::string("CREATE TEMP TABLE CLAUSULA_IN ").size()))
                   + "; "
                   // Only this session ever reaches its TEMP table, under any role it sets.
                   "GRANT SELECT, INSERT, UPDATE, DELETE ON clausula_in TO PUBLIC; END IF; END $$");
}

namespace {

// Asked as the URI's own login, since a refused connection tells a program no reason
// it can read. When that login cannot ask either, the user is not known to be missing.
bool loginMissing(const std::string& uri, const std::string& name)
{
    try {
        ServerDb server(uri);
        return server.query("SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = lower($1) AND rolcanlogin", {name})
            .empty();
    } catch (const sql::Error&) {
        return false;
    }
}

// Logged in as the user, on a database that holds the suite, checked on the session
// itself (a connection more would cost its own round trips); a login that does not
// exist is named as the embedded database names an unknown user.
std::shared_ptr<sql::Connection> connectAs(const std::string& uri, const std::string& name)
{
    std::shared_ptr<sql::Connection> connection;
    try {
        connection = sql::Connection::connect(uri, name);
    } catch (const sql::Error&) {
        if (!name.empty() && loginMissing(uri, name))
            throwServerError(uri, "o usuário " + name + " não existe neste banco.");
        throw;
    }
    checkServerDatabase(uri, *connection);
    return connection;
}

} // namespace

std::shared_ptr<sql::Connection> openServerSession(const std::string& uri, const std::string& user)
{
    const std::string name = sql::upperAscii(user);
    registerRoutines();
    auto connection = connectAs(uri, name);
    return {connection.get(), [connection](sql::Connection* session) mutable {
                try {
                    // The server forgets the TEMP table; the hand-off rows are the session's to remove,
                    // unless the server went away: closing does not wait for it to come back.
                    if (!session->inTransaction() && !static_cast<sql::PgConnection&>(*session).hasGoneAway())
                        session->execute("DELETE FROM ZELTA.ZELTA_SESSION");
                } catch (const sql::Error&) {
                    // Closing must not fail; the rows stay invisible to every other session.
                }
                connection.reset();
            }};
}

} // namespace suite
