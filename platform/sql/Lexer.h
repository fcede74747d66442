#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sql {

// Tokens of the Oracle dialect. Every byte of the input belongs to exactly one
// token, so joining the token texts gives the input back unchanged.
enum class TokenKind {
    Word,        // unquoted identifier or keyword; '#' and '$' are name characters
    QuotedName,  // "Código"
    String,      // 'text' with '' inside for a quote
    Number,
    Bind,        // :name
    Comment,     // /* ... */ or -- ... end of line
    Space,
    Symbol,      // operators and punctuation; "||", "<=", ">=", "<>", "!=", ":=" are one token
};

struct Token {
    TokenKind kind;
    std::string_view text;
    std::size_t offset; // byte position in the statement, 0-based
};

// Splits `text` into tokens; throws sql::Error for an unterminated string,
// quoted name or comment, or a byte that belongs to no token.
std::vector<Token> tokenize(std::string_view text);

std::string upperAscii(std::string_view text);
bool equalsWord(const Token& token, std::string_view upperWord);

bool isSymbol(const Token& t, std::string_view s);
bool isName(const Token& t); // a word or a quoted name
bool isSignificant(const Token& t); // not a blank or a comment
// Words after which a '+' or '-' is a sign rather than an operator.
bool isOperatorKeyword(const Token& t);
// Whether `t` can be the last token of an operand (so a following '+' or '-' is binary).
bool endsOperand(const Token& t);

// Throws sql::Error "<what> near '<token>' at position <n>" for `statement`.
[[noreturn]] void failAt(const std::string& what, const Token& t, std::string_view statement);

} // namespace sql
