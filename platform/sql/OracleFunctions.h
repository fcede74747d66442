#pragma once

#include "platform/sql/Nls.h"
#include "platform/sql/Value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The original engine's scalar functions and operators, on driver values. A date
// is the text "YYYY-MM-DD HH:MM:SS"; '' is NULL, so an empty text result comes back
// as NULL. Invalid input throws sql::Error with the engine's own error text.
namespace sql::oracle {

using Args = std::vector<Value>;

Value nvl(const Args& a);
Value nvl2(const Args& a);
Value decode(const Args& a);
Value concat(const Nls& nls, const Args& a);
Value toChar(const Nls& nls, const Args& a);
Value toDate(const Nls& nls, const Args& a);
Value toNumber(const Nls& nls, const Args& a);
Value trunc(const Args& a);
Value round(const Args& a);
Value substr(const Args& a);
Value instr(const Args& a);
Value upper(const Args& a);
Value lower(const Args& a);

// + - * / where an operand may be a date or text: a date plus or minus days
// (fractions too: 1/24 is an hour) is a date, a date minus a date is days, text
// reads as a number, and division is exact.
Value add(const Args& a);
Value subtract(const Args& a);
Value multiply(const Args& a);
Value divide(const Args& a);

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
