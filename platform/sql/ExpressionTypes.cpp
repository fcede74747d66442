#include "platform/sql/ExpressionTypes.h"

#include <algorithm>
#include <array>
#include <string>

namespace sql {

namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The name alone settles the kind for the functions in this list and the next two; their arguments
// are not looked at.
constexpr std::array<std::string_view, 4> kDateFunctions = {"TO_DATE", "ADD_MONTHS", "LAST_DAY", "NEXT_DAY"};
constexpr std::array<std::string_view, 14> kNumberFunctions = {
    "TO_NUMBER", "LENGTH", "INSTR", "COUNT", "SUM", "AVG", "ABS", "MOD", "CEIL", "FLOOR", "SIGN", "POWER", "SQRT",
    "MONTHS_BETWEEN"};
constexpr std::array<std::string_view, 13> kTextFunctions = {"TO_CHAR", "SUBSTR", "UPPER", "LOWER",  "LPAD",
                                                             "RPAD",    "TRIM",   "LTRIM", "RTRIM",  "REPLACE",
                                                             "INITCAP", "CHR",    "CONCAT"};
// These yield the kind of the first of their arguments (or results) whose kind is known.
constexpr std::array<std::string_view, 7> kFirstKnownFunctions = {"NVL", "COALESCE", "GREATEST", "LEAST",
                                                                  "MAX", "MIN",      "NVL2"};

bool isArithmeticSymbol(const Token& t) { return isSymbol(t, "+") || isSymbol(t, "-"); }

// Tokens after which an expression begins.
bool opensExpression(const Token& t)
{
    static constexpr std::array<std::string_view, 11> symbols = {"(", ",", "=", "<>", "!=", "<", ">", "<=", ">=", ":=", "=>"};
    if (t.kind == TokenKind::Symbol)
        return std::find(symbols.begin(), symbols.end(), t.text) != symbols.end();
    return isOperatorKeyword(t);
}

} // namespace

// Needs e <= tokens.size(): positions are indexes into the whole token list, of which only b up to
// but not including e is read.
ExpressionTypes::ExpressionTypes(std::span<const Token* const> tokens, std::size_t b, std::size_t e, std::string_view text)
    : tokens_(tokens), b_(b), e_(e), text_(text), partner_(tokens.size(), npos), recorded_(tokens.size(), false)
{
    std::vector<std::size_t> open;
    for (std::size_t s = b; s < e; ++s) {
        // One stack serves both kinds of pair, and a closer counts only if it fits the innermost
        // opener. partner_ is set at the opener alone; an opener without its closer keeps npos,
        // and primary() then gives no operand.
        if (isSymbol(tok(s), "(") || equalsWord(tok(s), "CASE")) {
            open.push_back(s);
        } else if (!open.empty() && (isSymbol(tok(s), ")") ? isSymbol(tok(open.back()), "(")
                                                          : equalsWord(tok(s), "END") && equalsWord(tok(open.back()), "CASE"))) {
            partner_[open.back()] = s;
            open.pop_back();
        }
    }
}

std::vector<Arithmetic> ExpressionTypes::arithmetic()
{
    // Reading from b_ alone would miss operations, since callKind() returns for TO_CHAR(a - b)
    // without reading the argument. The tokens after "(" and "," are therefore tried too; what was
    // already read comes from parsed_.
    for (std::size_t s = b_; s < e_; ++s)
        if (startsExpression(s)) expressionAt(s);
    // Operations are found from the inside out: in a + (b * c) the * is recorded before the +.
    // Sorting puts them in the order of the text.
    std::sort(found_.begin(), found_.end(), [](const Arithmetic& x, const Arithmetic& y) { return x.at < y.at; });
    return found_;
}

bool ExpressionTypes::startsExpression(std::size_t s) const { return s == b_ || opensExpression(tok(s - 1)); }

// + - and || bind alike, from the left.
std::optional<ExpressionTypes::Typed> ExpressionTypes::expressionAt(std::size_t s)
{
    if (s >= e_) return std::nullopt;
    // A stored empty result counts as well: a position where no expression was found is not tried
    // again.
    if (auto known = parsed_.find(s); known != parsed_.end()) return known->second;
    parsed_[s] = std::nullopt;
    std::optional<Typed> result = term(s);
    // Folds from the left, each result becoming the next left operand. SYSDATE - 7 + 1 is first a
    // date minus a number, giving a date, and then that date plus a number, with s still the first
    // token of both operations.
    while (result && result->last + 1 < e_) {
        const std::size_t op = result->last + 1;
        const bool concatenation = isSymbol(tok(op), "||");
        if (!concatenation && !isArithmeticSymbol(tok(op))) break;
        const std::optional<Typed> right = term(op + 1);
        // Without a right operand the expression ends before the operator, and what was read so
        // far stands.
        if (!right) break;
        if (concatenation) {
            result = Typed{right->last, ValueKind::Text};
            continue;
        }
        result = operation({tok(op).text[0], s, op, right->last, result->kind, right->kind});
    }
    parsed_[s] = result;
    return result;
}

// Each operation is found once, however often its expression is read again.
ExpressionTypes::Typed ExpressionTypes::operation(Arithmetic a)
{
    a.leftBound = a.first + 1 == a.at && tok(a.first).kind == TokenKind::Bind;
    a.rightBound = a.at + 1 == a.last && tok(a.last).kind == TokenKind::Bind;
    if (!recorded_[a.at]) {
        recorded_[a.at] = true;
        found_.push_back(a);
    }
    return Typed{a.last, combine(a)};
}

// The same fold as in expressionAt(), one level tighter, so that a + b * c takes b * c as the
// right operand of the +.
std::optional<ExpressionTypes::Typed> ExpressionTypes::term(std::size_t s)
{
    std::optional<Typed> result = factor(s);
    while (result && result->last + 1 < e_) {
        const std::size_t op = result->last + 1;
        const bool modulo = isSymbol(tok(op), "%"); // SQLite's own, left to it; it binds as * does
        if (!modulo && !isSymbol(tok(op), "*") && !isSymbol(tok(op), "/")) break;
        const std::optional<Typed> right = factor(op + 1);
        if (!right) break;
        // Typed as a number, but never added to found_.
        if (modulo) {
            result = Typed{right->last, ValueKind::Number};
            continue;
        }
        result = operation({tok(op).text[0], s, op, right->last, result->kind, right->kind});
    }
    return result;
}

std::optional<ExpressionTypes::Typed> ExpressionTypes::factor(std::size_t s)
{
    std::size_t p = s;
    while (p < e_ && isArithmeticSymbol(tok(p))) ++p; // signs, however many
    if (p >= e_) return std::nullopt;
    const std::optional<Typed> operand = primary(p);
    // Without a sign the operand passes through with its kind unchanged, a date included.
    if (!operand || p == s) return operand;
    if (operand->kind == ValueKind::Date)
        failAt("a date cannot take a sign: " + std::string(textOf(s, operand->last)), tok(s), text_);
    // A sign keeps a number a number; signed text or an operand of unknown kind comes out as
    // Unknown.
    return Typed{operand->last, operand->kind == ValueKind::Number ? ValueKind::Number : ValueKind::Unknown};
}

std::optional<ExpressionTypes::Typed> ExpressionTypes::primary(std::size_t p)
{
    const Token& t = tok(p);
    if (isSymbol(t, "(")) {
        const std::size_t close = partner_[p];
        if (close == npos) return std::nullopt;
        // The bracket is an operand in any case, but has a known kind only if a single expression
        // fills it: (SYSDATE - 1) is a date, (1, 2) is Unknown.
        return Typed{close, kindOfExactly(p + 1, close - 1)};
    }
    if (equalsWord(t, "CASE")) {
        if (partner_[p] == npos) return std::nullopt;
        return Typed{partner_[p], caseKind(p)};
    }
    switch (t.kind) {
    case TokenKind::String: return Typed{p, ValueKind::Text};
    case TokenKind::Number: return Typed{p, ValueKind::Number};
    case TokenKind::Bind: return Typed{p, ValueKind::Unknown};
    default: break;
    }
    // An operator keyword may look like a name, but cannot be an operand.
    if (!isName(t) || isOperatorKeyword(t)) return std::nullopt;
    // Takes a dotted name such as s.t.c as one operand, moving on by a dot and a name at a time.
    std::size_t last = p;
    while (last + 2 < e_ && isSymbol(tok(last + 1), ".") && isName(tok(last + 2))) last += 2;
    if (last + 1 < e_ && isSymbol(tok(last + 1), "(")) {
        const std::size_t close = partner_[last + 1];
        if (close == npos) return std::nullopt;
        // Only a bare name is looked up as a function; a qualified call such as p.TO_DATE(x) stays
        // Unknown.
        return Typed{close, last == p ? callKind(p, last + 1) : ValueKind::Unknown};
    }
    return Typed{last, last == p && equalsWord(t, "SYSDATE") ? ValueKind::Date : ValueKind::Unknown};
}

ValueKind ExpressionTypes::callKind(std::size_t name, std::size_t open)
{
    // Only a Word token is looked up, in upper case, so to_date and TO_DATE are the same.
    const std::string fn = tok(name).kind == TokenKind::Word ? upperAscii(tok(name).text) : std::string();
    if (among(kDateFunctions, fn)) return ValueKind::Date;
    if (among(kNumberFunctions, fn)) return ValueKind::Number;
    if (among(kTextFunctions, fn)) return ValueKind::Text;

    std::vector<std::pair<std::size_t, std::size_t>> arguments; // first and last token of each
    const std::size_t close = partner_[open];
    std::size_t start = open + 1;
    // Splits at the commas of this call only, by jumping from a nested opener to its partner:
    // NVL(f(a, b), c) has the two arguments f(a, b) and c. The closing bracket ends the last
    // argument, and empty ones are left out.
    for (std::size_t s = open + 1; s <= close; ++s) {
        if (s < close && partner_[s] != npos) s = partner_[s];
        else if (s == close || isSymbol(tok(s), ",")) {
            if (s > start) arguments.emplace_back(start, s - 1);
            start = s + 1;
        }
    }
    if (arguments.empty()) return ValueKind::Unknown;
    auto kindOfArgument = [&](std::size_t i) { return kindOfExactly(arguments[i].first, arguments[i].second); };

    // Both functions take a date or a number and return the same kind, so the first argument
    // decides.
    if (fn == "TRUNC" || fn == "ROUND") {
        const ValueKind k = kindOfArgument(0);
        return k == ValueKind::Date || k == ValueKind::Number ? k : ValueKind::Unknown;
    }
    std::vector<std::size_t> candidates;
    if (fn == "DECODE") {
        // After the tested value come pairs of search and result, so results stand at 2, 4 and so
        // on; an even count means a default at the end. DECODE(x, 1, SYSDATE, y) has four
        // arguments and the candidates 2 and 3.
        for (std::size_t i = 2; i < arguments.size(); i += 2) candidates.push_back(i);
        if (arguments.size() % 2 == 0) candidates.push_back(arguments.size() - 1);
    } else if (among(kFirstKnownFunctions, fn)) {
        // The first argument of NVL2 is only tested for null and never returned.
        for (std::size_t i = fn == "NVL2" ? 1 : 0; i < arguments.size(); ++i) candidates.push_back(i);
    }
    for (std::size_t i : candidates)
        if (const ValueKind k = kindOfArgument(i); k != ValueKind::Unknown) return k;
    return ValueKind::Unknown;
}

// The kind of the first THEN or ELSE result whose kind is known.
ValueKind ExpressionTypes::caseKind(std::size_t caseAt)
{
    const std::size_t end = partner_[caseAt];
    for (std::size_t s = caseAt + 1; s < end; ++s) {
        // Jumps over brackets and nested CASEs, whose own THEN and ELSE do not belong to this one.
        if (partner_[s] != npos) {
            s = partner_[s];
        } else if (equalsWord(tok(s), "THEN") || equalsWord(tok(s), "ELSE")) {
            if (const auto result = expressionAt(s + 1); result && result->kind != ValueKind::Unknown) return result->kind;
        }
    }
    return ValueKind::Unknown;
}

ValueKind ExpressionTypes::kindOfExactly(std::size_t first, std::size_t last)
{
    // Empty brackets arrive here with first one past last.
    if (first > last) return ValueKind::Unknown;
    const auto x = expressionAt(first);
    // An expression that stops short of last is only part of what stands there, as with the a of a
    // = b, so its kind says nothing about the whole.
    return x && x->last == last ? x->kind : ValueKind::Unknown;
}

// The original engine's rules: a date plus or minus days is a date, a date minus
// a date is days, and nothing else computes with dates.
ValueKind ExpressionTypes::combine(const Arithmetic& a) const
{
    using enum ValueKind;
    const bool leftDate = a.left == Date, rightDate = a.right == Date;
    const bool numbers = a.left == Number && a.right == Number;
    switch (a.op) {
    case '+':
        if (leftDate && rightDate) refuse("a date cannot be added to a date", a);
        // One date is enough: the other side, even if Unknown, is taken as days.
        return leftDate || rightDate ? Date : numbers ? Number : Unknown;
    case '-':
        if (rightDate && a.left == Number) refuse("a date cannot be subtracted from a number", a);
        // An operand of unknown kind on the left is therefore taken for a date, and the result is
        // days.
        if (rightDate) return Number; // only a date minus a date is allowed
        // With an unknown right side the result could be a date (minus days) or days (minus a
        // date), so it stays Unknown.
        if (leftDate) return a.right == Number ? Date : Unknown;
        return numbers ? Number : Unknown;
    default:
        if (leftDate || rightDate) refuse("a date cannot be multiplied or divided", a);
        // Multiplying and dividing give a number even when the operands' kinds are unknown.
        return Number;
    }
}

std::string_view ExpressionTypes::textOf(std::size_t first, std::size_t last) const
{
    // Cuts the piece out of the source text by token offsets, so that messages show it with its
    // own blanks and spelling.
    const std::size_t from = tok(first).offset;
    return text_.substr(from, tok(last).offset + tok(last).text.size() - from);
}

void ExpressionTypes::refuse(const std::string& what, const Arithmetic& a) const
{
    // Quotes the whole operation, but passes the operator's token as the place of the failure.
    failAt(what + ": " + std::string(textOf(a.first, a.last)), tok(a.at), text_);
}

} // namespace sql
