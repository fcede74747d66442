// The suite on a PostgreSQL server: one server schema per suite schema, rendered
// from the same description as the embedded files; the rows come from an embedded
// database built with the same options, so both engines hold the same demo data.
// Everything but the logins (server-wide, see createLogins) happens in one
// transaction: a failure leaves the database as it was. Creates of several databases
// of one server take turns (ServerWideTurn), as they share the logins and the role.
#include "suite/ServerCreate.h"

#include "platform/sql/Error.h"
#include "platform/sql/PostgresDialect.h"
#include "suite/ChangeLog.h"
#include "suite/DemoData.h"
#include "suite/RawDb.h"
#include "suite/ServerCompanyRights.h"
#include "suite/Schema.h"
#include "suite/ServerDb.h"
#include "suite/ServerJobs.h"
#include "suite/ServerRoutines.h"

#include <libpq-fe.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace suite {
namespace {

// The embedded database the rows are copied from, removed with its folder.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zelta_suite_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("não foi possível criar uma pasta temporária");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string sub(const std::string& name) const { return (fs::path(path_) / name).string(); }

private:
    std::string path_;
};

// The logins and the role belong to the whole server, while an advisory lock belongs
// to one database: the creates of one server take their turn on a lock held in its
// maintenance database, on a connection of its own that releases it as it closes.
class ServerWideTurn {
public:
    explicit ServerWideTurn(const std::string& uri)
    {
        for (const char* maintenance : {"postgres", "template1"}) {
            // Only the first dbname is read as an address; the second names the database.
            const char* keywords[] = {"dbname", "dbname", nullptr};
            const char* values[] = {uri.c_str(), maintenance, nullptr};
            conn_ = PQconnectdbParams(keywords, values, 1);
            if (conn_ && PQstatus(conn_) == CONNECTION_OK)
                break;
            PQfinish(std::exchange(conn_, nullptr));
        }
        if (!conn_)
            throwServerError(uri, "não foi possível conectar ao banco de manutenção do servidor (postgres).");
        PGresult* locked = PQexec(conn_, "SELECT pg_catalog.pg_advisory_lock(pg_catalog.hashtext('zelta.create'))");
        const bool ok = PQresultStatus(locked) == PGRES_TUPLES_OK;
        PQclear(locked);
        if (!ok) {
            const std::string reason = PQerrorMessage(conn_);
            PQfinish(conn_);
            throwServerError(uri, "não foi possível aguardar a vez da criação (" + reason + ").");
        }
    }
    ~ServerWideTurn() { PQfinish(conn_); }
    ServerWideTurn(const ServerWideTurn&) = delete;
    ServerWideTurn& operator=(const ServerWideTurn&) = delete;

private:
    PGconn* conn_ = nullptr;
};

void createSchemas(ServerDb& server)
{
    for (const auto& file : schemaFiles()) {
        const std::string schema = serverSchemaName(file.name);
        if (schema != "public")
            server.execute("CREATE SCHEMA " + schema);
        server.execute("SET LOCAL search_path TO " + schema + ", oracle, pg_catalog, public");
        if (file.name == "ZELTA")
            server.execute(serverSessionIdFunction());
        server.execute(serverDdl(file.ddl));
    }
    server.execute("SET LOCAL search_path TO oracle, pg_catalog, public");
    server.execute(serverRoutines());
}

// A value in COPY's text format.
void appendCopyValue(std::string& out, RawStatement& rows, int column)
{
    if (rows.isNull(column)) {
        out += "\\N";
        return;
    }
    if (rows.isBlob(column)) {
        static const char* const digits = "0123456789abcdef";
        out += "\\\\x";
        for (unsigned char byte : rows.blob(column)) {
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
        return;
    }
    for (char c : rows.text(column)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

bool serverHasTable(ServerDb& server, const std::string& schema, const std::string& table)
{
    return !server
                .query("SELECT 1 FROM information_schema.tables WHERE table_schema = $1 AND table_name = lower($2) "
                       "AND table_type = 'BASE TABLE'",
                       {schema, table})
                .empty();
}

void copyTable(ServerDb& server, sqlite3* source, const std::string& schema, const std::string& table)
{
    RawStatement rows(source, "SELECT * FROM \"" + table + "\"");
    std::string columns;
    for (int c = 0; c < rows.columnCount(); ++c)
        columns += (c ? ", " : "") + quotedServerName(rows.columnName(c));
    std::string data;
    while (rows.step()) {
        for (int c = 0; c < rows.columnCount(); ++c) {
            if (c)
                data += '\t';
            appendCopyValue(data, rows, c);
        }
        data += '\n';
    }
    if (!data.empty())
        server.copyIn("COPY " + schema + "." + quotedServerName(table) + " (" + columns + ") FROM STDIN", data);
}

void copyRows(ServerDb& server, const std::string& embeddedDir)
{
    for (const auto& file : schemaFiles()) {
        const std::string schema = serverSchemaName(file.name);
        RawDb source(schemaFilePath(embeddedDir, file.name), RawDb::Mode::ReadWrite);
        RawStatement tables(source.handle(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
        while (tables.step()) {
            const std::string table = tables.text(0);
            if (serverHasTable(server, schema, table))
                copyTable(server, source.handle(), schema, table);
        }
    }
}

void createSequences(ServerDb& server, bool demo)
{
    for (const auto& sequence : suiteSequences()) {
        const std::string name = sequence.name;
        const auto dot = name.find('.');
        const long long start = demo ? sequence.demoStart : 1;
        server.execute("CREATE SEQUENCE " + quotedServerName(name.substr(0, dot)) + "."
                       + quotedServerName(name.substr(dot + 1)) + " START WITH " + std::to_string(start)
                       + " MINVALUE " + std::to_string(std::min(start, 1LL)));
    }
}

// Only a salted hash reaches the table; the password travels as a parameter.
void storeRolePassword(ServerDb& server, const std::string& password)
{
    if (password.empty())
        return;
    server.query("UPDATE sys.\"user$\" SET password = crypt($1, gen_salt('bf', 10)) WHERE name = 'ZELTA_USER'",
                 {password});
}

// The suite's users are login roles. Roles belong to the whole server: they are
// created, committed, before the suite's transaction; logins that exist already are
// taken as they are.
void createLogins(ServerDb& server, const std::string& embeddedDir)
{
    std::vector<std::string> roles = {"ZELTA_USER"};
    RawDb sys(schemaFilePath(embeddedDir, "SYS"), RawDb::Mode::ReadWrite);
    RawStatement users(sys.handle(), "SELECT NAME FROM \"USER$\" WHERE \"TYPE#\" = 1 ORDER BY \"USER#\"");
    while (users.step())
        roles.push_back(users.text(0));
    for (const std::string& role : roles) {
        if (!server.query("SELECT 1 FROM pg_roles WHERE rolname = lower($1)", {role}).empty())
            continue;
        server.execute("CREATE ROLE " + quotedServerName(role) + (role == "ZELTA_USER" ? " NOLOGIN" : " LOGIN NOINHERIT"));
    }
}

// The users hold ZELTA_USER without inheriting it: its rights apply once the plug-in sets it.
void grantRole(ServerDb& server)
{
    server.execute(R"sql(
DO $$
DECLARE
    usuario record;
BEGIN
    FOR usuario IN SELECT lower(u.name) AS login,
                          EXISTS (SELECT 1 FROM sys."sysauth$" a JOIN sys."user$" r ON r."user#" = a."privilege#"
                                   WHERE a."grantee#" = u."user#" AND r.name = 'ZELTA_USER') AS papel
                     FROM sys."user$" u WHERE u."type#" = 1 LOOP
        EXECUTE format('ALTER ROLE %I NOINHERIT', usuario.login);
        IF usuario.papel THEN
            EXECUTE format('GRANT zelta_user TO %I', usuario.login);
        END IF;
    END LOOP;
END $$;
)sql");
}

// The role runs every routine that runs with the caller's rights (it can do no more
// than the caller could); of those that run with the owner's, only the ones the
// plug-in and the jobs call, each with one fixed job. The others, such as the
// scheduler's link to pg_cron, answer to the owner alone.
void grantRoutines(ServerDb& server, const std::string& schemaLiterals)
{
    server.execute("DO $$ DECLARE f regprocedure; BEGIN "
                   "FOR f IN SELECT p.oid::regprocedure FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                   "WHERE n.nspname IN (" + schemaLiterals + ") "
                   "AND NOT p.prosecdef AND p.prokind IN ('f', 'p') LOOP "
                   "EXECUTE format('GRANT EXECUTE ON ROUTINE %s TO zelta_user', f); END LOOP; END $$;"
                   "GRANT EXECUTE ON FUNCTION "
                   "zelta.\"pkg_notificacao.criar_job_notificacao\"(numeric, timestamp, text, text), "
                   "zelta.\"pkg_notificacao.drop_job_notificacao\"(numeric) "
                   "TO zelta_user;");
}

// The tables only through ZELTA_USER. What shows a session only its own values (the
// hand-off view, the session routines) is open to every login, so a host can hand
// its values over before the role is set.
void grantRights(ServerDb& server)
{
    std::string schemas, schemaLiterals;
    for (const auto& file : schemaFiles()) {
        if (file.name == "MAIN")
            continue;
        schemas += (schemas.empty() ? "" : ", ") + serverSchemaName(file.name);
        schemaLiterals += (schemaLiterals.empty() ? "'" : ", '") + serverSchemaName(file.name) + "'";
    }
    server.execute("GRANT USAGE ON SCHEMA " + schemas + " TO zelta_user;"
                   "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + schemas + " TO zelta_user;"
                   "GRANT SELECT ON public.dba_jobs, public.log_execucao_job TO zelta_user;"
                   "GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA " + schemas + " TO zelta_user;"
                   "REVOKE ALL ON zelta.zelta_session_linhas FROM zelta_user;"
                   "REVOKE ALL ON ALL FUNCTIONS IN SCHEMA " + schemas + " FROM PUBLIC;"
                   // The role's password hash and the dictionary are the owner's to write.
                   "REVOKE ALL ON ALL TABLES IN SCHEMA sys FROM zelta_user;"
                   "GRANT SELECT ON sys.\"sysauth$\" TO zelta_user;"
                   "GRANT SELECT (\"user#\", name, \"type#\") ON sys.\"user$\" TO zelta_user;"
                   "GRANT USAGE ON SCHEMA zelta, sys TO PUBLIC;"
                   "GRANT UPDATE ON oracle.dual TO zelta_user;"
                   "GRANT SELECT, INSERT, UPDATE, DELETE ON zelta.zelta_session TO PUBLIC;"
                   "GRANT EXECUTE ON FUNCTION zelta.zelta_sessao_id(), zelta.zelta_sysdate(), "
                   "zelta.\"pkg_zelta.set_empresa\"(numeric), zelta.\"pkg_zelta.get_empresa\"(), "
                   "zelta.\"pkg_zelta.get_no_insert\"(), zelta.\"pkg_zelta.get_no_update\"(), "
                   "zelta.\"pkg_zelta.get_no_delete\"(), zelta.set_nls_parameters(), zelta.permissao_empresa(numeric), "
                   "zelta.\"pkg_erro.mensagem_erro\"(text), sys.zelta_senha_papel_confere(text, text), "
                   "sys.\"dbms_session.set_role\"(text, text) TO PUBLIC;");
    grantRoutines(server, schemaLiterals);
    server.execute(serverChangeLogGrants());
}

// A lookup searching material names for a text they contain, or start with, reads a
// trigram index of the names as lookups compare them instead of every material (built
// after the rows are in, which is faster). The index holds the compared expression as
// the translated statements write it: LIKE reads its left side as text, so the search
// text (zelta.texto_pesquisa) arrives through dialect.to_char. The lookups name the
// search view v_material_pesquisa, which the embedded files serve from their own index;
// here it is the materials with their search text, read with the caller's rights.
void indexSearches(ServerDb& server)
{
    server.execute("CREATE EXTENSION IF NOT EXISTS pg_trgm WITH SCHEMA public;"
                   "CREATE INDEX material_nome_trigramas ON zelta_mat.material "
                   "USING gin (dialect.to_char(zelta.texto_pesquisa(nome)) public.gin_trgm_ops);"
                   "CREATE VIEW zelta_mat.v_material_pesquisa WITH (security_invoker = true) AS "
                   "SELECT m.*, zelta.texto_pesquisa(m.nome) AS nome_pesquisa FROM zelta_mat.material m");
}

// Everything of the suite in the database, in one transaction.
void writeSuite(ServerDb& server, const std::string& embeddedFolder, const CreateOptions& options)
{
    server.execute("BEGIN");
    server.execute("CREATE EXTENSION IF NOT EXISTS orafce; CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public");
    server.execute(sql::postgresDialectFunctions());
    createSchemas(server);
    copyRows(server, embeddedFolder);
    indexSearches(server);
    createSequences(server, options.demo);
    storeRolePassword(server, options.rolePassword);
    grantRole(server);
    server.execute(serverCompanyPolicies());
    server.execute(serverChangeLogDdl()); // after the rows: the copy is no change of anyone's
    grantRights(server);
    server.execute("COMMENT ON SCHEMA zelta IS '" + serverVersionStamp() + "'");
    server.execute("COMMIT");
}

void rollBack(ServerDb& server)
{
    try {
        server.execute("ROLLBACK");
    } catch (const sql::Error&) {
        // The connection closes without a commit: the server drops the work anyway.
    }
}

bool suiteExists(ServerDb& server)
{
    return !server.query("SELECT 1 FROM pg_namespace WHERE nspname = 'zelta'").empty();
}

} // namespace

void createServerDatabase(const std::string& uri, const CreateOptions& options)
{
    if (const std::string problem = invalidCreateOption(options); !problem.empty())
        throwServerError(uri, problem);
    ServerDb server(uri);
    if (suiteExists(server))
        throwServerError(uri, "já existe uma suíte neste banco; nada foi sobrescrito.");
    try {
        ScratchFolder scratch;
        CreateOptions embedded = options;
        embedded.rolePassword.clear();
        createDatabase(scratch.sub("banco"), embedded);
        {
            const ServerWideTurn turn(uri);
            createLogins(server, scratch.sub("banco"));
            // Before the suite: a suite never exists without the entry that runs its jobs.
            scheduleJobRunner(uri, server);
            writeSuite(server, scratch.sub("banco"), options);
        }
        server.execute("ANALYZE"); // the planner's figures for the rows just copied
    } catch (const std::exception& failure) {
        rollBack(server);
        unscheduleJobRunner(uri, server);
        const auto* error = dynamic_cast<const sql::Error*>(&failure);
        throwServerError(uri, "a criação falhou (" + (error ? error->message() : std::string(failure.what())) + ").");
    }
}

} // namespace suite
