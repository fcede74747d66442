#pragma once

#include "platform/sql/Lexer.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sql {

// What an expression yields, as far as the statement's text tells. Columns, binds
// and routines are Unknown: their values carry their kind, so the engine decides
// row by row.
enum class ValueKind { Unknown, Number, Text, Date };

// One binary + - * / of the statement: its left operand starts at token `first`,
// the operator is token `at`, the right operand ends at token `last` (indexes into
// the significant tokens), with what the text tells of each operand.
struct Arithmetic {
    char op;
    std::size_t first, at, last;
    ValueKind left, right;
    bool leftBound = false, rightBound = false; // the operand is one bound value, whose type the engine may not know
};

// Reads the expressions of tokens [b, e) of a statement with the original dialect's
// precedence (signs, then * and / (and SQLite's %), then + - and ||). Arithmetic the original engine
// refuses whatever the rows hold (a date plus a date, a number minus a date, a date
// multiplied, divided or negated) is an sql::Error naming the expression.
class ExpressionTypes {
public:
    ExpressionTypes(std::span<const Token* const> tokens, std::size_t b, std::size_t e, std::string_view text);

    // Every binary arithmetic operator of the range, in text order.
    std::vector<Arithmetic> arithmetic();

    struct Typed {
        std::size_t last; // the expression's last token
        ValueKind kind;
    };
    // The expression that starts at token `s`, if one does.
    std::optional<Typed> expressionAt(std::size_t s);
    // The operand of * and / (and of ||) that starts at token `s`, if one does.
    std::optional<Typed> termAt(std::size_t s) { return s < e_ ? term(s) : std::nullopt; }

private:
    const Token& tok(std::size_t s) const { return *tokens_[s]; }
    bool startsExpression(std::size_t s) const;
    std::optional<Typed> term(std::size_t s);
    std::optional<Typed> factor(std::size_t s);
    std::optional<Typed> primary(std::size_t s);
    ValueKind callKind(std::size_t name, std::size_t open);
    ValueKind caseKind(std::size_t caseAt);
    ValueKind kindOfExactly(std::size_t first, std::size_t last);
    ValueKind combine(const Arithmetic& a) const;
    Typed operation(Arithmetic a);
    std::string_view textOf(std::size_t first, std::size_t last) const;
    [[noreturn]] void refuse(const std::string& what, const Arithmetic& a) const;

    std::span<const Token* const> tokens_;
    std::size_t b_, e_;
    std::string_view text_;
    std::vector<std::size_t> partner_; // '(' -> its ')', CASE -> its END; npos when unmatched
    std::unordered_map<std::size_t, std::optional<Typed>> parsed_;
    std::vector<Arithmetic> found_;
    std::vector<bool> recorded_; // per operator token
};

} // namespace sql
