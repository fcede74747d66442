#pragma once

#include <string>

namespace suite {

// "pbkdf2-sha256$iterations$salt$key" (hex); the password itself is never stored.
std::string hashRolePassword(const std::string& password);
bool rolePasswordMatches(const std::string& stored, const std::string& password);

} // namespace suite
