#pragma once

#include "platform/sql/ExpressionTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace sql {

// How the translator writes the few things the engines spell differently. Names
// reach it as the original engine sees them: unquoted ones upper-cased.
class TranslationTarget {
public:
    virtual ~TranslationTarget() = default;

    // An unquoted word (name or keyword) as written in the statement.
    virtual std::string word(std::string_view written) const = 0;
    // A quoted name token, quotes included.
    virtual std::string quotedName(std::string_view written) const = 0;
    // A qualified routine ("ZELTA.PKG_ZELTA.GET_EMPRESA"), ready to be called.
    virtual std::string routine(const std::string& qualifiedName) const = 0;
    // `sequence`.NEXTVAL or .CURRVAL; `pseudoColumn` is "NEXTVAL" or "CURRVAL".
    virtual std::string sequenceValue(const std::string& pseudoColumn, const std::string& sequence) const = 0;
    // A session-private table (see PrivateTables.h), in the connection's own temp schema.
    virtual std::string privateTable(const std::string& name) const = 0;
    virtual std::string sysdate() const = 0;
    virtual std::string user() const = 0;
    // The original engine's ROWID pseudo-column of `qualifier` ("" or "T."): the engine's
    // own row address, read as text where it is not a plain column.
    virtual std::string rowId(const std::string& qualifier) const = 0;
    // Whether LIKE (on its left), UPPER and LOWER read a number or a date as text, as the
    // original engine does.
    virtual bool textOperationsReadAnyValue() const = 0;
    // Whether a subquery in FROM must have an alias (the original engine needs none).
    virtual bool needsSubqueryAlias() const = 0;
    // Whether SELECT ... FOR UPDATE locks the rows read until the transaction ends.
    virtual bool locksRows() const = 0;
    // How a binary + - * / is written: `open` before its left operand, `separator` for
    // the operator, `close` after its right operand. The original engine adds days to
    // dates, subtracts dates into days and divides exactly.
    struct Operation {
        std::string open, separator, close;
    };
    virtual Operation arithmetic(const Arithmetic& a) const = 0;
    // The mask of a date written as text without one (in ||, TO_CHAR(date)), the
    // session's; empty where the engine's own functions write it in the session's format.
    virtual std::string dateMaskWhereNoneIsGiven() const = 0;
    // A call of a function of the dialect (TO_CHAR, NVL, ...): how many arguments it has,
    // and whether the first is the bare NULL literal, which has no type of its own.
    struct Call {
        int arguments;
        bool firstIsNull = false;
    };
    // The function as the engine calls it; `written` is the name as the statement spells it.
    virtual std::string function(std::string_view written, Call call) const = 0;
    // Whether the engine's text functions (LPAD, REPLACE, TRIM, ...) may give the empty
    // text, which is NULL on the original engine: their results are then read through NULLIF.
    virtual bool textFunctionsGiveEmptyText() const = 0;
    // DECODE(subject, search, result, ..., default) written from its arguments' texts;
    // empty where the engine runs DECODE as it is written.
    virtual std::string decode(const std::vector<std::string>& arguments) const = 0;
    // An integer literal wider than 64 bits, digits only.
    virtual std::string wideInteger(std::string_view digits) const = 0;
    // `a || b || c` becomes concatOpen() + "a, b, c" + concatClose(): NULL as empty, empty as NULL.
    virtual std::string concatOpen() const = 0;
    virtual std::string concatClose() const = 0;
};

// The embedded engine, whose functions (CONCAT, SYSDATE, NEXTVAL, the routines) the driver installs.
const TranslationTarget& sqliteTarget();
// A PostgreSQL server with orafce's `oracle` schema first in the search path.
const TranslationTarget& postgresTarget();

} // namespace sql
