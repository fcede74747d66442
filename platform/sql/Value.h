#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sql {

using Blob = std::vector<unsigned char>;

// One value crossing the driver boundary. Dates travel as ISO text
// "YYYY-MM-DD HH:MM:SS"; the column's declared type says when text is a date.
using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

// A column value read in place: text and blob bytes stay in the driver's
// current row, valid until the next step or reset, so a reader that keeps
// them somewhere of its own copies them once.
using ValueView = std::variant<std::monostate, std::int64_t, double, std::string_view, std::span<const unsigned char>>;

} // namespace sql
