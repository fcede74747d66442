/*
 * Builds quoted SQL tokens by doubling the quote character inside them, and undoes this when a
 * token is read back.
 */
#include "platform/sql/Quoting.h"

namespace sql {

namespace {

std::string quoted(std::string_view text, char quote)
{
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    return out + quote;
}

} // namespace

std::string doubleQuoted(std::string_view name) { return quoted(name, '"'); }

std::string singleQuoted(std::string_view text) { return quoted(text, '\''); }

std::string unquoted(std::string_view quotedToken)
{
    if (quotedToken.size() < 2) return {};
    const char quote = quotedToken.front();
    std::string value;
    for (std::size_t i = 1; i + 1 < quotedToken.size(); ++i) {
        value += quotedToken[i];
        // The first quote of a doubled pair is already copied, so the second is skipped: 'it''s'
        // gives it's.
        if (quotedToken[i] == quote) ++i;
    }
    return value;
}

} // namespace sql
