#pragma once

#include <string_view>

namespace sql {

// The one rule for a role password, wherever it is set or used: letters and digits
// (ASCII) only, as the password is written into the SET ROLE statement.
bool isValidRolePassword(std::string_view password);

} // namespace sql
