#pragma once

#include "platform/sql/Value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The original engine's scalar functions, on driver values. Dates are ISO text
// "YYYY-MM-DD HH:MM:SS"; '' is NULL, so an empty text result comes back as NULL.
// Invalid input throws sql::Error with the engine's own error text.
namespace sql::oracle {

using Args = std::vector<Value>;

Value nvl(const Args& a);
Value decode(const Args& a);
Value concat(const Args& a);
Value toChar(const Args& a);
Value toDate(const Args& a);
Value toNumber(const Args& a);
Value trunc(const Args& a);
Value substr(const Args& a);
Value instr(const Args& a);
Value upper(const Args& a);
Value lower(const Args& a);

enum class Case { Upper, Lower };
// UTF-8 text as UPPER or LOWER gives it, by Unicode rules (Portuguese accents included).
std::string changeCase(std::string_view text, Case wanted);
// The short way searches take over every row: cases `text` where no character changes
// length (ASCII, Latin-1 letters). False, with `text` partly changed, when a character
// needs the full rules of changeCase.
bool changeCaseInPlace(std::span<char> text, Case wanted);

// How the engine writes a number as text without a mask: 0.5 -> ".5", 2.0 -> "2".
std::string numberText(double value);

} // namespace sql::oracle
