#pragma once

#include <string>

namespace suite {

// The server's row rules on the suite's tables: a login reaches the rows of the
// companies it may see, and the rights tables answer to the suite's administrator.
// Runs after the tables and routines exist.
std::string serverCompanyPolicies();

} // namespace suite
