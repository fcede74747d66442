#pragma once

#include <string>

namespace suite {

// "salt$hex(sha256(salt + password))"; the password itself is never stored.
std::string hashRolePassword(const std::string& password);
bool rolePasswordMatches(const std::string& stored, const std::string& password);

} // namespace suite
