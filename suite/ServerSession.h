#pragma once

#include <memory>
#include <string>

namespace sql {
class Connection;
}

namespace suite {

// A server session's private state, set up as it opens: its random session id (the
// hand-off view ZELTA.ZELTA_SESSION shows only rows tagged with it) and its own
// TEMP table ZELTA.CLAUSULA_IN. Leaves a database without the suite alone.
void prepareServerSession(sql::Connection& connection);

// openSession on a server: the database must hold the suite, the user must exist.
std::shared_ptr<sql::Connection> openServerSession(const std::string& uri, const std::string& user);

} // namespace suite
