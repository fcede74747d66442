#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sql {

using Blob = std::vector<unsigned char>;

// One value crossing the driver boundary. Dates travel as ISO text
// "YYYY-MM-DD HH:MM:SS"; the column's declared type says when text is a date.
using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

} // namespace sql
