#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

// Statements and parameter lists are kept as lines. The text form ends every
// line with a line break, so text appended later never joins a trailing comment.
std::string joinLines(const std::vector<std::string>& lines);
// Splits on LF or CRLF; a final line break adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace data
