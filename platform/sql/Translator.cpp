#include "platform/sql/Translator.h"

#include "platform/sql/Error.h"
#include "platform/sql/ExpressionTypes.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PrivateTables.h"
#include "platform/sql/Quoting.h"

#include <algorithm>
#include <cctype>

namespace sql {

namespace {

// The parameter a SET ROLE password is bound to; the statement holds nothing else to bind.
constexpr const char* kRolePasswordParameter = "ROLE_PASSWORD";

// A quoted name keeps its case; an unquoted one is upper-cased as the original engine does.
std::string nameOf(const Token& t)
{
    return t.kind == TokenKind::Word ? upperAscii(t.text) : unquoted(t.text);
}

// BEGIN opens a PL/SQL block unless it is SQLite's own BEGIN [TRANSACTION].
bool opensBlock(const Token& first, const Token* next)
{
    // BEGIN with nothing or a ';' after it is no block either.
    return equalsWord(first, "BEGIN") && next && !isSymbol(*next, ";") && !equalsWord(*next, "TRANSACTION")
        && !equalsWord(*next, "DEFERRED") && !equalsWord(*next, "IMMEDIATE") && !equalsWord(*next, "EXCLUSIVE");
}

// Translates one text: tokens with one output piece each; rewrites replace pieces,
// so nested rewrites (a call inside a concatenation) compose.
class Rewriter {
public:
    Rewriter(std::string_view text, const RoutineLookup& lookup, const TranslationTarget& target)
        : text_(text), lookup_(lookup), target_(target), tokens_(tokenize(text))
    {
        // Significant token s is tokens_[sigIndex_[s]]. The positions s, b, e, first and last used
        // below mostly count significant tokens, with e exclusive; only join() and the token
        // bounds of translateStatement() count raw tokens. sig_ points into tokens_, which must
        // not change after this loop.
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            pieces_.emplace_back(tokens_[i].text);
            if (isSignificant(tokens_[i])) {
                sig_.push_back(&tokens_[i]);
                sigIndex_.push_back(i);
            }
        }
    }

    Translation run()
    {
        std::size_t e = sig_.size();
        while (e > 0 && isSymbol(*sig_[e - 1], ";")) --e;
        if (e == 0) throw Error("empty statement", std::string(text_));
        rejectOuterJoinOperator(e);
        if (opensBlock(tok(0), e > 1 ? &tok(1) : nullptr)) {
            translateBlock(0, e);
        } else if (equalsWord(tok(0), "LOCK") && e > 1 && equalsWord(tok(1), "TABLE") && !target_.locksRows()) {
            // Nothing to run: the engine's write transaction holds the whole database already.
            rejectSecondStatement(0, e);
            result_.block = true;
        } else {
            rejectSecondStatement(0, e);
            // The whole text up to a trailing ';', so comments around the statement stay.
            const std::size_t last = e < sig_.size() ? sigIndex_[e] - 1 : tokens_.size() - 1;
            result_.statements.push_back(translateStatement(0, e, 0, last));
        }
        for (const std::string& statement : result_.statements)
            result_.sqliteText += (result_.sqliteText.empty() ? "" : ";\n") + statement;
        return std::move(result_);
    }

private:
    const Token& tok(std::size_t s) const { return *sig_[s]; }
    std::string& piece(std::size_t s) { return pieces_[sigIndex_[s]]; }

    // Being noreturn, it lets the matching helpers below end in a failure without returning a
    // value.
    [[noreturn]] void fail(const std::string& what, const Token& t) const { failAt(what, t, text_); }

    // Output text of tokens [first, last], blanks and comments included.
    std::string join(std::size_t first, std::size_t last) const
    {
        // Both bounds are raw token indexes and inclusive; pass sigIndex_ values, not significant
        // positions.
        std::string out;
        for (std::size_t i = first; i <= last; ++i) out += pieces_[i];
        return out;
    }

    void rejectOuterJoinOperator(std::size_t e) const
    {
        // Compares neighbouring significant tokens, so "( + )" with blanks inside is found too.
        // Writing the bound as s + 2 < e avoids an unsigned underflow on very short texts.
        for (std::size_t s = 0; s + 2 < e; ++s)
            if (isSymbol(tok(s), "(") && isSymbol(tok(s + 1), "+") && isSymbol(tok(s + 2), ")"))
                fail("the outer-join operator (+) is not supported; write the join with LEFT JOIN", tok(s));
    }

    void rejectSecondStatement(std::size_t b, std::size_t e) const
    {
        for (std::size_t s = b; s < e; ++s)
            if (isSymbol(tok(s), ";")) fail("only one statement is allowed; found a second one", tok(s));
    }

    std::string translateStatement(std::size_t b, std::size_t e, std::size_t firstToken, std::size_t lastToken)
    {
        // SET ROLE builds its whole text itself, so neither the pieces nor the join below are used
        // for it.
        if (equalsWord(tok(b), "SET") && b + 1 < e && equalsWord(tok(b + 1), "ROLE")) return translateSetRole(b, e);
        // The dialect allows DELETE without FROM, so DELETE t becomes DELETE FROM t. The leading
        // word is written here because rewriteRange() starts after it and would otherwise look it
        // up as a name.
        if (equalsWord(tok(b), "DELETE") && (b + 1 == e || !equalsWord(tok(b + 1), "FROM"))) piece(b) = "DELETE FROM";
        else if (tok(b).kind == TokenKind::Word) piece(b) = target_.word(tok(b).text);
        rewriteRange(b + 1, e);
        nameSubqueries(b, e);
        ExpressionTypes types(sig_, b, e, text_);
        rewriteExpressions(b, e, types);
        if (equalsWord(tok(b), "SELECT")) {
            markDateColumns(b, e, types);
            dropRowLockClause(b, e);
        }
        return join(firstToken, lastToken);
    }

    // FROM (SELECT ...) or JOIN (SELECT ...) without an alias gets one where the engine
    // demands it; the subquery's columns keep their names.
    void nameSubqueries(std::size_t b, std::size_t e)
    {
        if (!target_.needsSubqueryAlias()) return;
        // Restarts for each statement, which is enough to keep the generated aliases apart within
        // it.
        int count = 0;
        for (std::size_t s = b; s + 2 < e; ++s) {
            if (!(equalsWord(tok(s), "FROM") || equalsWord(tok(s), "JOIN")) || !isSymbol(tok(s + 1), "(")
                || !(equalsWord(tok(s + 2), "SELECT") || equalsWord(tok(s + 2), "WITH")))
                continue;
            const std::size_t close = matchClose(s + 1, e);
            if (close + 1 < e && (equalsWord(tok(close + 1), "AS") || isAlias(tok(close + 1)))) continue;
            // Added to the piece of the closing parenthesis: FROM (SELECT 1) WHERE becomes FROM
            // (SELECT 1) ZELTA_SUBQUERY_1 WHERE. The scan then goes on inside the parentheses, so
            // a nested subquery gets the next number.
            piece(close) += " ZELTA_SUBQUERY_" + std::to_string(++count);
        }
    }

    // A name after a FROM item that is its alias, not the clause that follows it.
    static bool isAlias(const Token& t)
    {
        if (t.kind == TokenKind::QuotedName) return true;
        if (t.kind != TokenKind::Word) return false;
        // A keyword that can follow a FROM item has to be listed here; otherwise it is taken for
        // an alias and the subquery before it stays unnamed.
        static const char* const clauses[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "MINUS", "INTERSECT",
                                              "EXCEPT", "JOIN", "LEFT", "RIGHT", "FULL", "INNER", "CROSS", "NATURAL",
                                              "ON", "USING", "CONNECT", "START", "FOR", "FETCH", "OFFSET", "LIMIT"};
        return std::none_of(std::begin(clauses), std::end(clauses), [&](const char* w) { return equalsWord(t, w); });
    }

    // SELECT ... FOR UPDATE: where the engine has no row locks, its write
    // transaction already holds the whole database, and the clause goes.
    void dropRowLockClause(std::size_t b, std::size_t e)
    {
        // Matches the clause only as the last two words of the statement. The length test keeps e
        // - 2 behind the leading SELECT.
        if (target_.locksRows() || e - b < 3 || !equalsWord(tok(e - 2), "FOR") || !equalsWord(tok(e - 1), "UPDATE"))
            return;
        piece(e - 2).clear();
        piece(e - 1).clear();
    }

    // The engine declares no type for an expression; these are dates whatever the row.
    void markDateColumns(std::size_t select, std::size_t e, ExpressionTypes& types)
    {
        // Columns count from 0 at top-level commas. In SELECT ID, SYSDATE FROM T the comma closes
        // column 0 and FROM closes column 1, which is recorded if it is typed as a date. The depth
        // count hides commas in calls and the FROM of a subquery.
        std::size_t itemStart = select + 1;
        if (itemStart < e && (equalsWord(tok(itemStart), "DISTINCT") || equalsWord(tok(itemStart), "ALL"))) ++itemStart;
        int depth = 0, column = 0;
        for (std::size_t s = itemStart; s < e; ++s) {
            if (isSymbol(tok(s), "(")) ++depth;
            else if (isSymbol(tok(s), ")")) --depth;
            else if (depth == 0 && (isSymbol(tok(s), ",") || equalsWord(tok(s), "FROM"))) {
                if (isDateItem(itemStart, s, types)) result_.dateColumns.push_back(column);
                ++column;
                itemStart = s + 1;
                if (equalsWord(tok(s), "FROM")) return;
            }
        }
    }

    // A date expression, with or without an alias.
    bool isDateItem(std::size_t b, std::size_t e, ExpressionTypes& types) const
    {
        const auto item = types.expressionAt(b);
        // The date expression has to end inside the item; what follows it may only be an alias.
        // For SYSDATE AS D, e is b + 3 and last is b, so rest is 2 and the AS form is checked.
        if (!item || item->kind != ValueKind::Date || item->last >= e) return false;
        const std::size_t last = item->last;
        const std::size_t rest = e - last - 1;
        return rest == 0 || (rest == 1 && isName(tok(last + 1)))
            || (rest == 2 && equalsWord(tok(last + 1), "AS") && isName(tok(last + 2)));
    }

    // SET ROLE name [IDENTIFIED BY password]: a call of the registered role procedure,
    // the password bound as a value the statement carries: it never appears in the text
    // the engine receives (nor in its log), in a message, or in the cache.
    std::string translateSetRole(std::size_t b, std::size_t e)
    {
        result_.hasSecret = true;
        if (b + 2 >= e || !isName(tok(b + 2))) fail("SET ROLE needs a role name", tok(b + 1));
        std::string password;
        if (b + 3 < e) {
            if (!equalsWord(tok(b + 3), "IDENTIFIED") || b + 4 >= e || !equalsWord(tok(b + 4), "BY"))
                fail("SET ROLE expects IDENTIFIED BY after the role", tok(b + 3));
            password = passwordText(b + 5, e);
        }
        requireRoutine(kSetRoleProcedure, tok(b), 2, RoutineKind::Procedure);
        std::string argument = "NULL";
        if (!password.empty()) {
            argument = std::string(":") + kRolePasswordParameter;
            result_.parameters.push_back(kRolePasswordParameter);
            result_.carriedValues.push_back(password);
        }
        return "SELECT " + target_.routine(kSetRoleProcedure) + "(" + singleQuoted(nameOf(tok(b + 2))) + ", " + argument
            + ")";
    }

    // One quoted name, or the unbroken text after BY (a password may start with a digit).
    std::string passwordText(std::size_t first, std::size_t e) const
    {
        // Thrown directly because position `first` may lie past the last token, so there is no
        // token to point at.
        if (first >= e) throw Error("SET ROLE needs a password after IDENTIFIED BY", std::string(text_));
        if (first + 1 == e && tok(first).kind == TokenKind::QuotedName) return nameOf(tok(first));
        // Cut from the source by offset because a word such as 1abc may be split into several
        // tokens. Blanks between tokens are then part of the range and fail the one-word test.
        const std::size_t from = tok(first).offset;
        const std::size_t to = tok(e - 1).offset + tok(e - 1).text.size();
        const std::string_view password = text_.substr(from, to - from);
        const bool oneWord = std::all_of(password.begin(), password.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_' || c == '#' || c == '$';
        });
        if (!oneWord) throw Error("SET ROLE needs one password word after IDENTIFIED BY", std::string(text_));
        return std::string(password);
    }

    // BEGIN call; DML; ... END; -> one SQLite statement per part, run as a whole.
    void translateBlock(std::size_t b, std::size_t e)
    {
        result_.block = true;
        if (!equalsWord(tok(e - 1), "END")) fail("a BEGIN block must finish with END", tok(e - 1));
        std::size_t partStart = b + 1;
        // Each ';' closes a part, and so does the final END. BEGIN A; B; END has A at 1 and B at
        // 3, giving the parts [1, 2), [3, 4) and an empty [5, 5) that is skipped.
        for (std::size_t s = b + 1; s < e; ++s) {
            if (s == e - 1 || isSymbol(tok(s), ";")) {
                translateBlockPart(partStart, s);
                partStart = s + 1;
            }
        }
    }

    void translateBlockPart(std::size_t b, std::size_t e)
    {
        // NULL alone is PL/SQL's statement that does nothing, so it yields no output, like an
        // empty part.
        if (b == e || (e == b + 1 && equalsWord(tok(b), "NULL"))) return;
        const Token& first = tok(b);
        if (equalsWord(first, "INSERT") || equalsWord(first, "UPDATE") || equalsWord(first, "DELETE")) {
            // Only the text between the part's first and last significant tokens is kept; comments
            // before, after or between parts are dropped.
            result_.statements.push_back(translateStatement(b, e, sigIndex_[b], sigIndex_[e - 1]));
            return;
        }
        const std::size_t nameEnd = chainEnd(b, e);
        const bool withArguments = nameEnd + 1 < e && isSymbol(tok(nameEnd + 1), "(");
        // The call must fill the whole part: either a bare name, or a name whose argument list
        // closes on the last token. Anything left over is refused.
        if (!isName(first) || (nameEnd + 1 != e && !(withArguments && matchClose(nameEnd + 1, e) == e - 1)))
            fail("a block may hold only procedure calls, INSERT, UPDATE and DELETE", first);
        // Checked here because rewriteNameChain() lets an unknown name without dots pass as an
        // ordinary function or column.
        if (!lookup_(chainName(b, nameEnd))) fail("unknown procedure " + chainName(b, nameEnd), first);
        // Tells rewriteNameChain() that the name at b must be a procedure, while names in its
        // arguments must be functions. Later parts start at higher positions, so a stale value
        // cannot match them.
        procedureCall_ = b;
        rewriteRange(b, e);
        ExpressionTypes types(sig_, b, e, text_);
        rewriteExpressions(b, e, types);
        // The target runs a procedure as a function call in a SELECT.
        result_.statements.push_back("SELECT " + join(sigIndex_[b], sigIndex_[e - 1]));
    }

    // Names and dots alternate, so A.B.C starting at 4 ends at 8, and loops over a chain step by
    // 2.
    std::size_t chainEnd(std::size_t s, std::size_t e) const
    {
        while (s + 2 < e && isSymbol(tok(s + 1), ".") && isName(tok(s + 2))) s += 2;
        return s;
    }

    // The mirror of chainEnd(), from the last name back to the first, never going before b.
    std::size_t chainStartBackward(std::size_t s, std::size_t b) const
    {
        while (s >= b + 2 && isSymbol(tok(s - 1), ".") && isName(tok(s - 2))) s -= 2;
        return s;
    }

    // Gives the normalized form used for lookups: zelta.f is looked up as ZELTA.F.
    std::string chainName(std::size_t first, std::size_t last) const
    {
        std::string name;
        for (std::size_t s = first; s <= last; s += 2) name += (s == first ? "" : ".") + nameOf(tok(s));
        return name;
    }

    // A procedure runs only as a statement of a block, a function only inside an expression.
    std::shared_ptr<const Routine> requireRoutine(const std::string& name, const Token& at, int arguments, RoutineKind kind)
    {
        auto routine = lookup_(name);
        if (!routine) fail("unknown routine " + name, at);
        if (routine->kind != kind)
            fail(name + (kind == RoutineKind::Procedure ? " is a function, not a procedure" : " is a procedure, not a function"),
                 at);
        // A negative arity accepts any number of arguments.
        if (routine->arity >= 0 && routine->arity != arguments)
            fail(name + " takes " + std::to_string(routine->arity) + " argument(s), not " + std::to_string(arguments), at);
        // Recorded once, under the name the lookup returned rather than the one written.
        if (std::find(result_.routines.begin(), result_.routines.end(), routine->name) == result_.routines.end())
            result_.routines.push_back(routine->name);
        return routine;
    }

    void rewriteRange(std::size_t b, std::size_t e)
    {
        // The order of the tests matters: '' becomes NULL before padding is considered. A name
        // right after a dot belongs to a chain already handled, and rewriteNameChain() returns the
        // chain's last position so that the loop goes on behind it, into any arguments.
        for (std::size_t s = b; s < e; ++s) {
            const Token& t = tok(s);
            if (t.kind == TokenKind::String && t.text == "''") piece(s) = "NULL";
            else if (t.kind == TokenKind::String && s + 2 < e && isComparison(tok(s + 1))) padComparedLiterals(s, b, e);
            else if (t.kind == TokenKind::Number && beyondInteger(t.text)) piece(s) = target_.wideInteger(t.text);
            else if (t.kind == TokenKind::Bind) rewriteBind(s);
            else if (isName(t) && (s == b || !isSymbol(tok(s - 1), "."))) s = rewriteNameChain(s, e);
        }
    }

    void rewriteBind(std::size_t s)
    {
        const std::string name = upperAscii(tok(s).text.substr(1));
        piece(s) = ":" + name;
        auto& names = result_.parameters;
        // The place in this list is the parameter's index when binding, so :a and :A share a
        // single entry.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }

    // a.b.c: a sequence value, a routine call, a pseudo-column, or a plain (column) name.
    std::size_t rewriteNameChain(std::size_t first, std::size_t e)
    {
        const std::size_t last = chainEnd(first, e);
        const bool called = last + 1 < e && isSymbol(tok(last + 1), "(");
        const bool dotted = last > first;
        const Token& lastToken = tok(last);

        if (dotted && !called && (equalsWord(lastToken, "NEXTVAL") || equalsWord(lastToken, "CURRVAL"))) {
            replaceChain(first, last, target_.sequenceValue(upperAscii(lastToken.text), chainName(first, last - 2)));
            return last;
        }
        if (!called && equalsWord(lastToken, "ROWID")) {
            rewriteRowId(first, last, e);
            return last;
        }
        if (dotted && isPrivateTable(chainName(first, first + 2))) {
            replaceChain(first, first + 2, target_.privateTable(nameOf(tok(first + 2))));
            if (last > first + 2) upperCaseChain(first + 4, last);
            return last;
        }
        const std::string name = chainName(first, last);
        const RoutineKind kind = first == procedureCall_ ? RoutineKind::Procedure : RoutineKind::Function;
        if (called && !namesATable(first)) {
            if (lookup_(name)) {
                requireRoutine(name, tok(first), argumentCount(last + 1, e), kind);
                replaceChain(first, last, target_.routine(lookup_(name)->name));
            } else if (dotted) {
                fail("unknown routine " + name, tok(first));
            } else if (tok(first).kind == TokenKind::Word) {
                piece(first) = target_.function(tok(first).text, {argumentCount(last + 1, e), firstArgumentIsNull(last + 1, e)});
            } else {
                upperCaseChain(first, last);
            }
            return last;
        }
        if (lookup_(name)) {
            requireRoutine(name, tok(first), 0, kind);
            replaceChain(first, last, target_.routine(lookup_(name)->name) + "()");
        } else if (!dotted && equalsWord(tok(first), "SYSDATE")) {
            piece(first) = target_.sysdate();
        } else if (!dotted && equalsWord(tok(first), "USER")) {
            piece(first) = target_.user();
        } else if (!dotted && equalsWord(tok(first), "MINUS")) {
            piece(first) = "EXCEPT";
        } else {
            upperCaseChain(first, last);
        }
        return last;
    }

    // ROWID or T.ROWID. As a select item of its own it keeps its name, which the lookups
    // look for to hide the column.
    void rewriteRowId(std::size_t first, std::size_t last, std::size_t e)
    {
        // Writes the pieces first so that the qualifier is built in the target's spelling; T.ROWID
        // gives the qualifier "T.".
        upperCaseChain(first, last);
        std::string qualifier;
        for (std::size_t s = first; s < last; s += 2) qualifier += piece(s) + ".";
        std::string rowId = target_.rowId(qualifier);
        // When the target leaves the plain column as it is, the result is already named ROWID and
        // needs no alias.
        if (rowId != qualifier + piece(last) && isWholeSelectItem(first, last, e)) rowId += " AS ROWID";
        replaceChain(first, last, std::move(rowId));
    }

    // Tokens [first, last] are one item of a select list, without an alias.
    bool isWholeSelectItem(std::size_t first, std::size_t last, std::size_t e) const
    {
        if (first == 0 || !(last + 1 == e || isSymbol(tok(last + 1), ",") || equalsWord(tok(last + 1), "FROM")))
            return false;
        static const char* const clauses[] = {"FROM", "WHERE", "BY", "HAVING", "ON", "SET", "VALUES", "INTO", "USING"};
        // Walks back towards the SELECT that owns the item. Meeting an opening parenthesis first
        // means ROWID is an argument or sits in a nested expression; meeting another clause first
        // means it is not in a select list.
        for (std::size_t s = first; s-- > 0;) {
            const Token& t = tok(s);
            if (equalsWord(t, "SELECT")) return true;
            if (isSymbol(t, "(") || std::any_of(std::begin(clauses), std::end(clauses), [&](const char* w) { return equalsWord(t, w); }))
                return false;
            // The token directly before must start an item. In A || ROWID it is an operator, so an
            // alias would land in the middle of an expression.
            if (s + 1 == first && !isSymbol(t, ",") && !equalsWord(t, "DISTINCT") && !equalsWord(t, "ALL"))
                return false;
            // Jumps over a parenthesized group to its opening; the loop's own decrement then steps
            // past it.
            if (isSymbol(t, ")")) s = matchOpen(s, 0);
        }
        return false;
    }

    // INSERT INTO t(a, b), CREATE TABLE t(...), REFERENCES t(id): a column list, not a call.
    bool namesATable(std::size_t first) const
    {
        if (first == 0) return false;
        const Token& before = tok(first - 1);
        // EXISTS stands for CREATE TABLE IF NOT EXISTS t(...), and ON for CREATE INDEX i ON t(a).
        return equalsWord(before, "INTO") || equalsWord(before, "TABLE") || equalsWord(before, "EXISTS")
            || equalsWord(before, "ON") || equalsWord(before, "REFERENCES") || equalsWord(before, "VIEW");
    }

    void replaceChain(std::size_t first, std::size_t last, std::string replacement)
    {
        // The whole replacement sits in the first piece and the others, dots included, become
        // empty. Wraps added later at `first` or `last` still land before and after it.
        for (std::size_t s = first + 1; s <= last; ++s) piece(s).clear();
        piece(first) = std::move(replacement);
    }

    void upperCaseChain(std::size_t first, std::size_t last)
    {
        for (std::size_t s = first; s <= last; s += 2)
            if (tok(s).kind == TokenKind::Word) piece(s) = target_.word(tok(s).text);
            else piece(s) = target_.quotedName(tok(s).text);
    }

    // The call opened at `open` starts with the literal NULL (or '', which is NULL).
    bool firstArgumentIsNull(std::size_t open, std::size_t e) const
    {
        if (open + 2 >= e || !(isSymbol(tok(open + 2), ",") || isSymbol(tok(open + 2), ")"))) return false;
        const Token& first = tok(open + 1);
        return equalsWord(first, "NULL") || (first.kind == TokenKind::String && first.text == "''");
    }

    int argumentCount(std::size_t open, std::size_t e) const
    {
        const std::size_t close = matchClose(open, e);
        // An empty list is told apart here because the count below starts at 1. F(A, G(B, C))
        // counts 2, since the inner comma lies at depth 1.
        if (close == open + 1) return 0;
        int count = 1, depth = 0;
        for (std::size_t s = open + 1; s < close; ++s) {
            if (isSymbol(tok(s), "(")) ++depth;
            else if (isSymbol(tok(s), ")")) --depth;
            else if (depth == 0 && isSymbol(tok(s), ",")) ++count;
        }
        return count;
    }

    std::size_t matchClose(std::size_t open, std::size_t e) const
    {
        // `open` must stand on the parenthesis itself: it raises the depth to 1, and the token
        // that brings it back to 0 is the match.
        int depth = 0;
        for (std::size_t s = open; s < e; ++s) {
            if (isSymbol(tok(s), "(")) ++depth;
            else if (isSymbol(tok(s), ")") && --depth == 0) return s;
        }
        fail("unbalanced parenthesis", tok(open));
    }

    std::size_t matchOpen(std::size_t close, std::size_t b) const
    {
        int depth = 0;
        // Starting at close + 1 makes the first token visited `close` itself, and testing before
        // the decrement keeps the unsigned index from passing b.
        for (std::size_t s = close + 1; s-- > b;) {
            if (isSymbol(tok(s), ")")) ++depth;
            else if (isSymbol(tok(s), "(") && --depth == 0) return s;
        }
        fail("unbalanced parenthesis", tok(close));
    }

    std::size_t matchEnd(std::size_t caseAt, std::size_t e) const
    {
        // Counts nested CASE expressions, so the END of an inner one is not taken for the outer
        // one's.
        int depth = 0;
        for (std::size_t s = caseAt; s < e; ++s) {
            if (equalsWord(tok(s), "CASE")) ++depth;
            else if (equalsWord(tok(s), "END") && --depth == 0) return s;
        }
        fail("CASE without END", tok(caseAt));
    }

    std::size_t matchCase(std::size_t endAt, std::size_t b) const
    {
        int depth = 0;
        for (std::size_t s = endAt + 1; s-- > b;) {
            if (equalsWord(tok(s), "END")) ++depth;
            else if (equalsWord(tok(s), "CASE") && --depth == 0) return s;
        }
        fail("END without CASE", tok(endAt));
    }

    // `a || b || c` becomes CONCAT(a, b, c), which reads NULL as empty text. An operand
    // is what binds tighter than `||` in the original dialect: primaries joined by * and /.
    void rewriteConcatenations(std::size_t b, std::size_t e, ExpressionTypes& types)
    {
        // Marks bars already taken into an earlier chain. A || inside an operand's parentheses is
        // not marked, so the outer scan reaches it and gives it a call of its own.
        std::vector<bool> done(e, false);
        for (std::size_t s = b; s < e; ++s) {
            if (!isSymbol(tok(s), "||") || done[s]) continue;
            if (s == b) fail("missing operand before ||", tok(s));
            const std::size_t start = termStart(s - 1, b, s);
            writeDateAsText(start, s - 1, types);
            std::size_t bar = s, end = s;
            // Follows the chain to the right so that it ends up as one flat call: for A || B * 2
            // || C both bars become commas, and a single wrap runs from A to C.
            for (;;) {
                done[bar] = true;
                piece(bar) = ",";
                if (bar + 1 >= e) fail("missing operand after ||", tok(bar));
                end = termEnd(bar + 1, e, bar);
                writeDateAsText(bar + 1, end, types);
                if (end + 1 >= e || !isSymbol(tok(end + 1), "||")) break;
                bar = end + 1;
            }
            wraps_.push_back({start, end, target_.concatOpen(), target_.concatClose()});
        }
    }

    // A date operand of || in the session's format, where the engine would not use it.
    void writeDateAsText(std::size_t first, std::size_t last, ExpressionTypes& types)
    {
        const std::string mask = target_.dateMaskWhereNoneIsGiven();
        if (mask.empty()) return;
        const auto operand = types.termAt(first);
        // The date has to cover the operand exactly; a date that is only its first factor is left
        // alone.
        if (operand && operand->last == last && operand->kind == ValueKind::Date) wrapDateAsText(first, last);
    }

    // Tokens [first, last], a date, written as text in the session's format.
    void wrapDateAsText(std::size_t first, std::size_t last)
    {
        wraps_.push_back({first, last, target_.function("TO_CHAR", {2}) + "(", ", " + target_.dateMaskWhereNoneIsGiven() + ")"});
    }

    // TO_CHAR(date) without a mask: the session's format, where the engine would not use it.
    void addMissingDateMasks(std::size_t b, std::size_t e, ExpressionTypes& types)
    {
        const std::string mask = target_.dateMaskWhereNoneIsGiven();
        if (mask.empty()) return;
        for (std::size_t s = b; s + 2 < e; ++s) {
            // A TO_CHAR after a dot is somebody else's routine, not the built-in function.
            if (!equalsWord(tok(s), "TO_CHAR") || !isSymbol(tok(s + 1), "(") || (s > b && isSymbol(tok(s - 1), ".")))
                continue;
            const std::size_t close = matchClose(s + 1, e);
            const auto argument = types.expressionAt(s + 2);
            // TO_CHAR(D, 'YYYY') is left alone because its first argument does not end right
            // before the parenthesis. Otherwise the mask goes in front of the ")" in the same
            // piece, behind whatever is added to the argument.
            if (argument && argument->last + 1 == close && argument->kind == ValueKind::Date)
                piece(close) = ", " + mask + piece(close);
        }
    }

    // `x LIKE pattern`, UPPER(x) and LOWER(x) read a number or a date as text on the
    // original engine; where the engine takes texts only, x is written as text first.
    void convertTextOperands(std::size_t b, std::size_t e, ExpressionTypes& types)
    {
        if (target_.textOperationsReadAnyValue()) return;
        for (std::size_t s = b + 1; s < e; ++s) {
            if (equalsWord(tok(s), "LIKE")) {
                // In X NOT LIKE P the left operand ends before NOT, one token further back.
                const bool negated = equalsWord(tok(s - 1), "NOT");
                if (negated && s - 1 == b) continue;
                const std::size_t last = negated ? s - 2 : s - 1;
                // Without an operand in front, operandStart() would fail; here the text is left as
                // it is.
                if (endsOperand(tok(last))) writeAsText(operandStart(last, b), last, types);
            } else if ((equalsWord(tok(s), "UPPER") || equalsWord(tok(s), "LOWER")) && !isSymbol(tok(s - 1), ".")
                       && s + 2 < e && isSymbol(tok(s + 1), "(")) {
                writeAsText(s + 2, matchClose(s + 1, e) - 1, types);
            }
        }
    }

    // Tokens [first, last], when they are one expression that is not text, as text (a
    // date in the session's format, a number as TO_CHAR writes it).
    void writeAsText(std::size_t first, std::size_t last, ExpressionTypes& types)
    {
        const auto operand = types.expressionAt(first);
        if (!operand || operand->last != last || operand->kind == ValueKind::Text) return;
        if (operand->kind == ValueKind::Date)
            wrapDateAsText(first, last);
        else
            wraps_.push_back({first, last, target_.function("TO_CHAR", {1}) + "(", ")"});
    }

    // The results of text functions where the engine's may be the empty text, which
    // is NULL on the original engine.
    void readEmptyTextAsNull(std::size_t b, std::size_t e)
    {
        if (!target_.textFunctionsGiveEmptyText()) return;
        static const char* const functions[] = {"LPAD", "RPAD", "TRIM", "LTRIM", "RTRIM", "REPLACE", "INITCAP",
                                                "CHR", "TRANSLATE", "CONCAT", "REGEXP_REPLACE", "REGEXP_SUBSTR"};
        for (std::size_t s = b; s + 1 < e; ++s) {
            if (!isSymbol(tok(s + 1), "(") || (s > b && isSymbol(tok(s - 1), "."))
                || std::none_of(std::begin(functions), std::end(functions), [&](const char* f) { return equalsWord(tok(s), f); }))
                continue;
            wraps_.push_back({s, matchClose(s + 1, e), "NULLIF(", ", '')"});
        }
    }

    // DECODE calls the engine writes otherwise, from the last (innermost) on, once every
    // other rewrite has been written into their arguments.
    void rewriteDecodes(std::size_t b, std::size_t e)
    {
        for (std::size_t s = e; s-- > b;) {
            if (!equalsWord(tok(s), "DECODE") || s + 1 >= e || !isSymbol(tok(s + 1), "(")
                || (s > b && isSymbol(tok(s - 1), ".")))
                continue;
            const std::size_t close = matchClose(s + 1, e);
            std::vector<std::string> arguments;
            std::size_t start = s + 2;
            for (std::size_t t = s + 2; t <= close; ++t) {
                if (t < close && isSymbol(tok(t), "(")) {
                    t = matchClose(t, e);
                } else if (t == close || isSymbol(tok(t), ",")) {
                    if (t == start) fail("DECODE needs an expression here", tok(t));
                    arguments.push_back(join(sigIndex_[start], sigIndex_[t - 1]));
                    start = t + 1;
                }
            }
            const std::string written = target_.decode(arguments);
            const std::string name = target_.function(tok(s).text, {static_cast<int>(arguments.size())});
            if (written.empty() || !piece(s).ends_with(name)) continue;
            const std::string before = piece(s).substr(0, piece(s).size() - name.size()); // outer calls that open here
            const std::string after = piece(close).substr(1);                             // and close here
            for (std::size_t i = sigIndex_[s] + 1; i < sigIndex_[close]; ++i) pieces_[i].clear();
            piece(s) = before + written;
            piece(close) = after;
        }
    }

    // Where the operand of + - * / || that ends at token `last` starts.
    std::size_t operandStart(std::size_t last, std::size_t b) const
    {
        std::size_t start = primaryStart(last, b, last);
        // Goes on across + and -, unlike termStart(), because LIKE binds more loosely than all of
        // these operators. For A + B * C the start moves from C to B to A. A + or - with no
        // operand before it is a sign and ends the walk.
        while (start >= b + 2 && isBinaryOperator(tok(start - 1)) && endsOperand(tok(start - 2)))
            start = primaryStart(start - 2, b, start - 1);
        return start;
    }

    static bool isBinaryOperator(const Token& t)
    {
        return isSymbol(t, "||") || isSymbol(t, "+") || isSymbol(t, "-") || isSymbol(t, "*") || isSymbol(t, "/");
    }

    void rewriteArithmetic(ExpressionTypes& types)
    {
        for (const Arithmetic& a : types.arithmetic()) {
            // With an opening "F(", a comma as separator and a closing ")", the operation A + B
            // turns into the call F(A, B).
            TranslationTarget::Operation written = target_.arithmetic(a);
            piece(a.at) = std::move(written.separator);
            wraps_.push_back({a.first, a.last, std::move(written.open), std::move(written.close)});
        }
    }

    void rewriteExpressions(std::size_t b, std::size_t e, ExpressionTypes& types)
    {
        rewriteArithmetic(types); // first: innermost of the rewrites that enclose the same tokens
        rewriteConcatenations(b, e, types);
        addMissingDateMasks(b, e, types);
        convertTextOperands(b, e, types);
        readEmptyTextAsNull(b, e);
        // Inner calls first, so an outer one opens before them and closes after them.
        std::stable_sort(wraps_.begin(), wraps_.end(),
                         [](const Wrap& x, const Wrap& y) { return x.last - x.first < y.last - y.first; });
        for (const Wrap& w : wraps_) {
            piece(w.first) = w.open + piece(w.first);
            piece(w.last) += w.close;
        }
        wraps_.clear();
        rewriteDecodes(b, e);
    }

    static bool isComparison(const Token& t)
    {
        return isSymbol(t, "=") || isSymbol(t, "<>") || isSymbol(t, "!=") || isSymbol(t, "<") || isSymbol(t, ">")
            || isSymbol(t, "<=") || isSymbol(t, ">=");
    }

    // Two text literals compare as the original engine compares fixed-length texts:
    // the shorter padded with blanks, so trailing blanks do not count.
    void padComparedLiterals(std::size_t left, std::size_t b, std::size_t e)
    {
        // The comparison sign stands between the two; the caller has checked that this position is
        // in range.
        const std::size_t right = left + 2;
        auto bindsTighter = [&](std::size_t s) {
            return s >= b && s < e
                && (isSymbol(tok(s), "||") || isSymbol(tok(s), "+") || isSymbol(tok(s), "-") || isSymbol(tok(s), "*")
                    || isSymbol(tok(s), "/"));
        };
        // A literal next to a tighter operator is only a piece of a longer operand, as in 'A' =
        // 'B' || X, and padding it would change that value. The range test inside bindsTighter
        // covers literals at either edge.
        if (tok(right).kind != TokenKind::String || tok(right).text == "''" || bindsTighter(left - 1)
            || bindsTighter(right + 1))
            return;
        const std::string a = unquoted(tok(left).text), c = unquoted(tok(right).text);
        // For 'A' = 'A  ' the width is 3, so the left side becomes 'A  ' and the two compare
        // equal.
        const std::size_t width = std::max(a.size(), c.size());
        piece(left) = singleQuoted(a + std::string(width - a.size(), ' '));
        piece(right) = singleQuoted(c + std::string(width - c.size(), ' '));
    }

    // An integer beyond 64 bits, which the embedded engine would read as an inexact REAL.
    static bool beyondInteger(std::string_view number)
    {
        // The largest signed 64-bit integer, kept as text because a longer literal would not fit a
        // number.
        constexpr std::string_view kMax = "9223372036854775807";
        if (number.find_first_not_of("0123456789") != std::string_view::npos) return false;
        // Leading zeros would spoil the comparison by length. A literal of zeros only becomes
        // empty and counts as small.
        number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
        // With equal length, text order is numeric order: 9223372036854775808 has the same 19
        // digits but is greater, so it is beyond the range.
        return number.size() > kMax.size() || (number.size() == kMax.size() && number > kMax);
    }

    // Finds the start of the single operand whose last token is s; `bar` only tells the error
    // where to point.
    std::size_t primaryStart(std::size_t s, std::size_t b, std::size_t bar) const
    {
        const Token& t = tok(s);
        if (isSymbol(t, ")")) {
            const std::size_t open = matchOpen(s, b);
            // A name before the parenthesis makes it a call, and the operand then starts with the
            // name's whole chain: S.F(X) starts at S.
            return open > b && isName(tok(open - 1)) ? chainStartBackward(open - 1, b) : open;
        }
        if (equalsWord(t, "END")) return matchCase(s, b);
        if (isName(t) && !isOperatorKeyword(t)) return chainStartBackward(s, b);
        if (t.kind == TokenKind::String || t.kind == TokenKind::Number || t.kind == TokenKind::Bind) return s;
        fail("missing operand before ||", tok(bar));
    }

    std::size_t termStart(std::size_t s, std::size_t b, std::size_t bar) const
    {
        std::size_t start = primaryStart(s, b, bar);
        // Takes in factors to the left: in A * B || C the operand starts at A.
        while (start >= b + 2 && (isSymbol(tok(start - 1), "*") || isSymbol(tok(start - 1), "/")))
            start = primaryStart(start - 2, b, bar);
        if (start > b && (isSymbol(tok(start - 1), "+") || isSymbol(tok(start - 1), "-"))) {
            // An operand before the sign makes it a binary operator, so A - B || C is refused. In
            // -B || C the sign belongs to the operand, and start moves onto it.
            if (start - 1 > b && endsOperand(tok(start - 2)))
                fail("|| after + or - is ambiguous; add parentheses", tok(start - 1));
            --start;
        }
        return start;
    }

    // Finds the last token of the operand starting at s, including leading signs, and the
    // arguments when it is a call.
    std::size_t primaryEnd(std::size_t s, std::size_t e, std::size_t bar) const
    {
        while (s < e && (isSymbol(tok(s), "+") || isSymbol(tok(s), "-"))) ++s; // signs
        if (s >= e) fail("missing operand after ||", tok(bar));
        const Token& t = tok(s);
        if (isSymbol(t, "(")) return matchClose(s, e);
        if (equalsWord(t, "CASE")) return matchEnd(s, e);
        if (isName(t) && !isOperatorKeyword(t)) {
            const std::size_t last = chainEnd(s, e);
            return last + 1 < e && isSymbol(tok(last + 1), "(") ? matchClose(last + 1, e) : last;
        }
        if (t.kind == TokenKind::String || t.kind == TokenKind::Number || t.kind == TokenKind::Bind) return s;
        fail("missing operand after ||", tok(bar));
    }

    std::size_t termEnd(std::size_t s, std::size_t e, std::size_t bar) const
    {
        std::size_t end = primaryEnd(s, e, bar);
        // Stops at + and -, so in A || B + 1 the concatenation ends at B and the addition applies
        // to its result.
        while (end + 1 < e && (isSymbol(tok(end + 1), "*") || isSymbol(tok(end + 1), "/")))
            end = primaryEnd(end + 2, e, bar);
        return end;
    }

    std::string_view text_;
    const RoutineLookup& lookup_;
    const TranslationTarget& target_;
    std::vector<Token> tokens_;
    std::vector<std::string> pieces_;
    std::vector<const Token*> sig_;
    std::vector<std::size_t> sigIndex_;
    Translation result_;
    std::size_t procedureCall_ = std::string::npos; // where the block's current procedure name starts
    struct Wrap {
        std::size_t first, last;  // tokens the call or cast encloses
        std::string open, close;  // "NAME(" and ")"
    };
    std::vector<Wrap> wraps_;
};

} // namespace

// Keeps only the target's address, so the target must outlive the Translator.
Translator::Translator(RoutineLookup lookup, const TranslationTarget& target) : lookup_(std::move(lookup)), target_(&target) {}

Translation Translator::translate(std::string_view text) const { return Rewriter(text, lookup_, *target_).run(); }

// Copies token by token, so comments stay and each statement keeps its closing ';'.
std::vector<std::string> Translator::splitScript(std::string_view text) const
{
    const std::vector<Token> tokens = tokenize(text);
    std::vector<std::string> statements;
    std::string current;
    bool inBlock = false, atStart = true;
    int caseDepth = 0;
    auto flush = [&] {
        // Drops the blank rest that usually follows the last ';'.
        if (std::any_of(current.begin(), current.end(), [](unsigned char c) { return !std::isspace(c); }))
            statements.push_back(current);
        current.clear();
        atStart = true;
        inBlock = false;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        current += t.text;
        if (!isSignificant(t)) continue;
        if (atStart) {
            atStart = false;
            // Looks ahead to the next significant token, since BEGIN alone does not tell a block
            // from a transaction.
            auto next = std::find_if(tokens.begin() + i + 1, tokens.end(), isSignificant);
            inBlock = opensBlock(t, next == tokens.end() ? nullptr : &*next);
            continue;
        }
        // The END of a CASE must not close the block. In BEGIN UPDATE T SET A = CASE WHEN B = 1
        // THEN 2 END; END; the first END only lowers caseDepth to 0, the ';' after it is kept
        // inside the block, the second END closes the block and the last ';' cuts.
        if (equalsWord(t, "CASE")) ++caseDepth;
        else if (equalsWord(t, "END") && caseDepth > 0) --caseDepth;
        else if (equalsWord(t, "END") && inBlock) inBlock = false; // the block closes; its ';' ends it
        else if (isSymbol(t, ";") && !inBlock) flush();
    }
    // The last statement may come without a ';'.
    flush();
    return statements;
}

bool drawsSequenceValues(const Translation& translation)
{
    for (const std::string& statement : translation.statements)
        if (upperAscii(statement).find("NEXTVAL(") != std::string::npos) return true;
    return false;
}

} // namespace sql
