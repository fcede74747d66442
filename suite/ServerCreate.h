#pragma once

#include "suite/Suite.h"

#include <string>

namespace suite {

// Why the options cannot make a database; empty when they can.
std::string invalidCreateOption(const CreateOptions& options);

// createDatabase on a PostgreSQL server: refuses a database that holds a suite already.
void createServerDatabase(const std::string& uri, const CreateOptions& options);

} // namespace suite
