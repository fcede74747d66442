#pragma once

#include <string>

namespace suite {

// The session id function the hand-off view filters on; runs before the schemas' DDL.
std::string serverSessionIdFunction();
// Every stored routine of the suite in the server's language; runs after the DDL.
std::string serverRoutines();

} // namespace suite
