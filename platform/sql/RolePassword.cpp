/*
 * Accepts a password only if it is non-empty and each character is an ASCII letter or digit.
 */
#include "platform/sql/RolePassword.h"

#include <algorithm>

namespace sql {

bool isValidRolePassword(std::string_view password)
{
    return !password.empty() && std::all_of(password.begin(), password.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace sql
