#pragma once

#include <string>

namespace sql {

// The script that creates, in a server database, the functions the PostgreSQL
// translation calls where the server's own answer otherwise (PostgresDialect.sql).
// Whoever creates a database runs it once; running it again replaces them.
const std::string& postgresDialectFunctions();

} // namespace sql
