#include "suite/ServerDb.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/PgConnection.h"
#include "suite/Schema.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace suite {
namespace {

// libpq ends its messages with a newline, which would otherwise land inside the parentheses of the
// thrown text.
std::string trimmed(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

using OwnedResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

} // namespace

std::string describeServer(const std::string& uri)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
    if (!options) {
        PQfreemem(error);
        return "(endereço inválido)";
    }
    std::string dbname, host;
    // The parser fills in only what the address itself gives, no defaults, so a missing dbname or
    // host stays empty here. With dbname loja and host db1 the result is "loja em db1"; without a
    // host it is just "loja".
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        if (!option->val)
            continue;
        if (std::string(option->keyword) == "dbname")
            dbname = option->val;
        else if (std::string(option->keyword) == "host")
            host = option->val;
    }
    PQconninfoFree(options);
    return (dbname.empty() ? "(banco padrão)" : dbname) + (host.empty() ? "" : " em " + host);
}

std::string withoutPassword(const std::string& database)
{
    if (!sql::Connection::namesServer(database))
        return database;
    PQconninfoOption* options = PQconninfoParse(database.c_str(), nullptr);
    // An address that cannot be parsed cannot be stripped of its password either, so the fixed
    // text of describeServer is returned in its place.
    if (!options)
        return describeServer(database);
    std::string keywords;
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        if (!option->val || std::string(option->keyword) == "password")
            continue;
        std::string value;
        // Inside a quoted libpq value a backslash and a single quote need a backslash before them:
        // d'agua becomes d\'agua. The quotes around each value keep spaces and empty values
        // intact.
        for (const char c : std::string(option->val))
            value += c == '\\' || c == '\'' ? std::string("\\") + c : std::string(1, c);
        keywords += (keywords.empty() ? "" : " ") + std::string(option->keyword) + "='" + value + "'";
    }
    PQconninfoFree(options);
    return keywords;
}

void throwServerError(const std::string& uri, const std::string& problem)
{
    throw sql::Error("Banco de dados da suíte \"" + describeServer(uri) + "\": " + problem);
}

ServerDb::ServerDb(const std::string& uri, const std::string& user, const std::string& database)
{
    char* parseError = nullptr;
    PQconninfoOption* parsed = PQconninfoParse(uri.c_str(), &parseError);
    if (!parsed) {
        const std::string reason = parseError ? trimmed(parseError) : "sem memória";
        PQfreemem(parseError);
        throwServerError(uri, "endereço do servidor inválido (" + reason + ").");
    }
    PQconninfoFree(parsed);
    std::string login = user;
    std::transform(login.begin(), login.end(), login.begin(), [](unsigned char c) { return std::tolower(c); });
    // Only the first dbname is read as a URI; a later one names the database.
    std::vector<const char*> keywords = {"dbname"};
    std::vector<const char*> values = {uri.c_str()};
    if (!login.empty())
        keywords.push_back("user"), values.push_back(login.c_str());
    if (!database.empty())
        keywords.push_back("dbname"), values.push_back(database.c_str());
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    conn_ = PQconnectdbParams(keywords.data(), values.data(), 1);
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        const std::string reason = conn_ ? trimmed(PQerrorMessage(conn_)) : "sem memória";
        PQfinish(conn_);
        throwServerError(uri, "não foi possível conectar ao servidor (" + reason + ").");
    }
    execute("SET client_min_messages TO error; SET client_encoding TO 'UTF8'; SET datestyle TO ISO, YMD");
}

ServerDb::~ServerDb() { PQfinish(conn_); }

// Without a result, as when the connection is lost, the text comes from the connection and the
// SQLSTATE is empty. Otherwise only the server's primary message is used, without its detail or
// hint.
void ServerDb::fail(const std::string& statement, PGresult* result) const
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    throw sql::Error(primary ? primary : trimmed(PQerrorMessage(conn_)), statement, code ? code : "");
}

void ServerDb::execute(const std::string& sql)
{
    // PQexec accepts several statements in one string, stops at the first error and returns only
    // the last result. Unless the script controls transactions itself, its statements take effect
    // together or not at all.
    OwnedResult result(PQexec(conn_, sql.c_str()), PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(sql, result.get());
}

std::vector<ServerRow> ServerDb::query(const std::string& sql, const std::vector<ServerValue>& parameters)
{
    std::vector<const char*> values;
    // These pointers borrow the caller's strings, which must stay alive until PQexecParams
    // returns; a null pointer sends NULL.
    for (const ServerValue& value : parameters)
        values.push_back(value ? value->c_str() : nullptr);
    OwnedResult result(PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                    nullptr, nullptr, 0),
                       PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(sql, result.get());
    std::vector<ServerRow> rows;
    for (int r = 0; r < PQntuples(result.get()); ++r) {
        ServerRow row;
        // PQgetvalue gives an empty string for NULL too, so PQgetisnull has to tell the two apart.
        // A statement without rows, such as an UPDATE, returns an empty vector.
        for (int c = 0; c < PQnfields(result.get()); ++c)
            row.push_back(PQgetisnull(result.get(), r, c) ? ServerValue{} : ServerValue{PQgetvalue(result.get(), r, c)});
        rows.push_back(std::move(row));
    }
    return rows;
}

void ServerDb::copyIn(const std::string& copyCommand, const std::string& data)
{
    OwnedResult started(PQexec(conn_, copyCommand.c_str()), PQclear);
    if (!started || PQresultStatus(started.get()) != PGRES_COPY_IN)
        fail(copyCommand, started.get());
    const bool sent = PQputCopyData(conn_, data.data(), static_cast<int>(data.size())) == 1;
    // Ending with an error text makes the server abort the COPY, so rows from an interrupted send
    // are not kept.
    if (PQputCopyEnd(conn_, sent ? nullptr : "envio interrompido") != 1)
        fail(copyCommand);
    OwnedResult finished(PQgetResult(conn_), PQclear);
    const bool ok = finished && PQresultStatus(finished.get()) == PGRES_COMMAND_OK;
    // The connection is ready for the next command only once every result is read.
    while (PGresult* extra = PQgetResult(conn_))
        PQclear(extra);
    // Failure is reported only after the results are drained, so the caller can still send a
    // ROLLBACK on this connection.
    if (!ok)
        fail(copyCommand, finished.get());
}

// Takes one identifier at a time: a dot stays inside the quotes, so createSequences splits schema
// and name first. USER$ becomes "user$", and a double quote within a name is doubled.
std::string quotedServerName(const std::string& name)
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string out = "\"";
    for (char c : lower) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

namespace {

void checkStamp(const std::string& uri, const std::optional<std::string>& stamp)
{
    if (!stamp)
        throwServerError(uri, "este banco não contém a suíte (crie-a com zelta_suite_db create).");
    if (*stamp != serverVersionStamp())
        throwServerError(uri, "a suíte deste banco é de outra versão (" + *stamp + "; esperada " + serverVersionStamp()
                                  + ").");
}

} // namespace

void checkServerDatabase(const std::string& uri, ServerDb& server)
{
    const auto stamp = server.query(kStampQuery);
    checkStamp(uri, stamp.empty() ? std::nullopt : stamp.front().front());
}

void checkServerDatabase(const std::string& uri, sql::Connection& session)
{
    checkStamp(uri, dynamic_cast<sql::PgConnection&>(session).setupAnswer(kStampQuery));
}

} // namespace suite
