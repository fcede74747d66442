#pragma once

#include <string>
#include <string_view>

namespace sql {

// Quoting as both engines and the original dialect spell it: the quote character
// doubled inside.
std::string doubleQuoted(std::string_view name); // "name"
std::string singleQuoted(std::string_view text); // 'text'
// The value of a quoted name or text literal token, quotes removed and undoubled.
std::string unquoted(std::string_view quotedToken);

} // namespace sql
