#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sql {
class Connection;
}

struct pg_conn;
struct pg_result;

namespace suite {

using ServerValue = std::optional<std::string>; // text; nullopt is NULL
using ServerRow = std::vector<ServerValue>;

// Minimal RAII over libpq for the suite's work below the dialect layer on a server:
// creating the suite, administering jobs and the clock. Every failure throws
// sql::Error with the server's text and SQLSTATE.
class ServerDb {
public:
    // Logged in as `user` (the suite's upper-case name) when one is given; to another
    // database of the same server when `database` names one.
    explicit ServerDb(const std::string& uri, const std::string& user = {}, const std::string& database = {});
    ~ServerDb();
    ServerDb(const ServerDb&) = delete;
    ServerDb& operator=(const ServerDb&) = delete;

    // A script without parameters or rows.
    void execute(const std::string& sql);
    // One statement with text parameters ($1, $2, ...).
    std::vector<ServerRow> query(const std::string& sql, const std::vector<ServerValue>& parameters = {});
    // `copyCommand` is COPY ... FROM STDIN; `data` its rows in the text format.
    void copyIn(const std::string& copyCommand, const std::string& data);

private:
    [[noreturn]] void fail(const std::string& statement, pg_result* result = nullptr) const;
    pg_conn* conn_ = nullptr;
};

// "dbname em host": what messages show of a URI, which may carry a password.
std::string describeServer(const std::string& uri);

// The database's name as given, less its password: what may be written down. A folder
// comes back unchanged; a server's address as libpq keywords.
std::string withoutPassword(const std::string& database);

// The one message format for a server database that cannot be used. The URI may
// carry a password, so the message names only the database and its host.
[[noreturn]] void throwServerError(const std::string& uri, const std::string& problem);

// Whether the database holds a suite database of this version; checkServerDatabase
// throws, with the reason, when it does not.
void checkServerDatabase(const std::string& uri, ServerDb& server);
// A session's check reads what its setup read (kStampQuery) as it connected.
void checkServerDatabase(const std::string& uri, sql::Connection& session);
inline constexpr const char* kStampQuery =
    "SELECT obj_description(oid, 'pg_namespace') FROM pg_namespace WHERE nspname = 'zelta'";

// A schema name of the suite, as the server knows it, quoted.
std::string quotedServerName(const std::string& name);

} // namespace suite
